/*
 * Works out the taxes of one sale line and its unit price with taxes. The shorter overload only
 * supplies the exchange rate of the product's currency from Venta and hands over to the longer
 * one, which reads the product's tax lines and passes them to the line calculation. The result is
 * the return value, while the price with taxes and the tax totals are kept in Venta.
 */
#include "core/Sesion.h"
#include "products/CDProductosImpuestos.h"

#include "core/settings/LNConfiguraciones.h"
#include "masterdata/RedondeoEmpresa.h"
#include "sales/CalculoImpuestosLinea.h"
#include "sales/VentaEnCurso.h"

namespace CDProductosImpuestos {

double CalcularImpuestosProducto(TVentaEnCurso& Venta, const TProducto& AProducto,
    const TCliente& ACliente, const TDatosMoneda& ADatosMoneda, double Cantidad, double Importe,
    double PrecioUnitario, double CantidadBase, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn)
{
    return CalcularImpuestosProducto(Venta, AProducto, ACliente, ADatosMoneda, Cantidad, Importe,
        PrecioUnitario, CantidadBase, ClaveRegimenFiscal, BuscarImpuestosEn,
        Venta.DatosMonedaProducto.ValorTipoCambio);
}

double CalcularImpuestosProducto(TVentaEnCurso& Venta, const TProducto& AProducto,
    const TCliente& ACliente, const TDatosMoneda& ADatosMoneda, double Cantidad, double Importe,
    double PrecioUnitario, double CantidadBase, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn, double TipoCambioPrecio)
{
    // Cleared before the first exit, so a line without a positive amount does not keep the price
    // of the line before.
    Venta.PrecioConImpuestosActual = 0;
    if (Importe <= 0)
        return 0;
    const TLineaImpuestos linea { ACliente.DesglosarImpuestos, AProducto.DesglosarImpuestos,
        AProducto.CantidadFiscal, AProducto.DescuentoProducto, Cantidad, Importe, PrecioUnitario,
        CantidadBase, TipoCambioPrecio, ADatosMoneda.ValorTipoCambio, {}, false };
    // Set before the exits below, so a product without tax lines still ends with its rounded plain
    // price.
    Venta.PrecioConImpuestosActual = RedondearDecimalesEmpresa(PrecioUnitario);
    if (LNConfiguraciones::ObtenerTodosLosProductosEnCONTPAQiTienenIVA(Sesion().IdEmpresaActual()))
        return 0;
    const AProductoImpuesto lineas = ObtenerProductosImpuestosGeneral(AProducto.IdProducto,
        AProducto.IdEmpresa, ClaveRegimenFiscal, ACliente.RFC, BuscarImpuestosEn);
    if (lineas.empty())
        return 0;
    return CalcularImpuestosLinea(lineas, linea, AcumularImpuesto(Venta.TotalesImpuestosVenta),
        Venta.PrecioConImpuestosActual);
}

}
