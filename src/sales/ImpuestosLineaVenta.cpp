#include "sales/ImpuestosLineaVenta.h"

#include "products/CDPaquetesImpuestos.h"
#include "products/LNPaquetes.h"
#include "sales/AjustesCaptura.h"
#include "sales/CalculoImpuestosLinea.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/EstadoVenta.h"
#include "sales/VentaEnCurso.h"

double CalcularDesgloseImpuestosProducto(int IdProducto, double Cantidad, double Importe,
    double PrecioUnitario, double CantidadBase, double TipoCambioPrecio)
{
    VentaActiva().PrecioConImpuestosActual = 0;
    if (Importe <= 0)
        return 0;
    const TProducto& p = ProductoCaptura(IdProducto);
    const TLineaImpuestos linea { VentaActiva().ClienteActual.DesglosarImpuestos,
        p.DesglosarImpuestos, p.CantidadFiscal, p.DescuentoProducto, Cantidad, Importe,
        PrecioUnitario, CantidadBase, TipoCambioPrecio, VentaActiva().ValorTipoCambioVenta, {} };
    if (AjustesCaptura().TodosConIVA) {
        VentaActiva().PrecioConImpuestosActual = PrecioUnitario;
        return 0;
    }
    const AProductoImpuesto& lineas = ImpuestosCaptura(IdProducto, VentaActiva().ClienteActual.RFC);
    return CalcularImpuestosLinea(lineas, linea,
        [](const QString& Clave, const QString& Impuesto, const QString& TipoFactor,
            const QString& Tipo, double Tasa, double Importe) {
            DesglosarImpuestos(Clave, Impuesto, Importe, Tasa, Tipo, TipoFactor);
        });
}

bool EsLineaPaquete(const TPedidoDetalle& Detalle)
{
    return Detalle.IdProducto == 0 && Detalle.IdPaquete > 0;
}

double CalcularDesgloseImpuestosLinea(const TPedidoDetalle& d, double Importe)
{
    if (!EsLineaPaquete(d))
        return CalcularDesgloseImpuestosProducto(d.IdProducto, d.Cantidad, Importe,
            d.PrecioUnitarioOriginal, d.CantidadBase, d.ValorTipoCambioPrecio);
    const TAjustesCaptura& ajustes = AjustesCaptura();
    return CDPaquetesImpuestos::CalcularImpuestosPaquete(
        LNPaquetes::ObtenerPaquetePorIdPaquete(d.IdPaquete), ajustes.ClaveRegimenFiscal,
        ajustes.BuscarImpuestosEn, d.Cantidad, Importe, d.PrecioUnitarioOriginal, d.CantidadBase,
        d.ValorTipoCambioPrecio);
}
