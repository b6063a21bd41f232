#include "sales/ImpuestosLineaVenta.h"

#include "products/CDPaquetesImpuestos.h"
#include "products/LNPaquetes.h"
#include "sales/AjustesCaptura.h"
#include "sales/CalculoImpuestosLinea.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/EstadoVenta.h"
#include "sales/VentaEnCurso.h"

double CalcularDesgloseImpuestosProducto(TVentaEnCurso& Venta, int IdProducto, double Cantidad,
    double Importe, double PrecioUnitario, double CantidadBase, double TipoCambioPrecio)
{
    Venta.PrecioConImpuestosActual = 0;
    if (Importe <= 0)
        return 0;
    const TProducto& p = ProductoCaptura(IdProducto);
    const TLineaImpuestos linea { Venta.ClienteActual.DesglosarImpuestos, p.DesglosarImpuestos,
        p.CantidadFiscal, p.DescuentoProducto, Cantidad, Importe, PrecioUnitario, CantidadBase,
        TipoCambioPrecio, Venta.ValorTipoCambioVenta, {} };
    if (AjustesCaptura().TodosConIVA) {
        Venta.PrecioConImpuestosActual = PrecioUnitario;
        return 0;
    }
    const AProductoImpuesto& lineas = ImpuestosCaptura(IdProducto, Venta.ClienteActual.RFC);
    return CalcularImpuestosLinea(
        lineas, linea,
        [&Venta](const QString& Clave, const QString& Impuesto, const QString& TipoFactor,
            const QString& Tipo, double Tasa, double Importe) {
            DesglosarImpuestos(Venta, Clave, Impuesto, Importe, Tasa, Tipo, TipoFactor);
        },
        Venta.PrecioConImpuestosActual);
}

bool EsLineaPaquete(const TPedidoDetalle& Detalle)
{
    return Detalle.IdProducto == 0 && Detalle.IdPaquete > 0;
}

double CalcularDesgloseImpuestosLinea(TVentaEnCurso& Venta, const TPedidoDetalle& d, double Importe)
{
    if (!EsLineaPaquete(d))
        return CalcularDesgloseImpuestosProducto(Venta, d.IdProducto, d.Cantidad, Importe,
            d.PrecioUnitarioOriginal, d.CantidadBase, d.ValorTipoCambioPrecio);
    const TAjustesCaptura& ajustes = AjustesCaptura();
    return CDPaquetesImpuestos::CalcularImpuestosPaquete(Venta,
        LNPaquetes::ObtenerPaquetePorIdPaquete(d.IdPaquete), ajustes.ClaveRegimenFiscal,
        ajustes.BuscarImpuestosEn, d.Cantidad, Importe, d.PrecioUnitarioOriginal, d.CantidadBase,
        d.ValorTipoCambioPrecio);
}
