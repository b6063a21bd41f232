/*
 * Routes the tax work of a sale line to either the product's tax lines or the package's, for the
 * general sale, the agile sale and prices typed by hand. One test on the line's ids decides the
 * route. Besides the returned tax, the calculations leave a unit price in the sale's
 * PrecioConImpuestosActual, which each new calculation overwrites, so it has to be read before the
 * next line is computed.
 */
#include "sales/ImpuestosLineaVenta.h"

#include "core/Sesion.h"
#include "products/CDProductos.h"
#include "products/CDProductosImpuestos.h"
#include "products/CDProductosPrecios.h"
#include "products/LNPaquetes.h"
#include "sales/AjustesCaptura.h"
#include "sales/CDPaquetesImpuestosCalculo.h"
#include "sales/CDPaquetesImpuestosLectura.h"
#include "sales/CalculoImpuestosLinea.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/VentaEnCurso.h"

double CalcularDesgloseImpuestosProducto(TVentaEnCurso& Venta, int IdProducto, double Cantidad,
    double Importe, double PrecioUnitario, double CantidadBase, double TipoCambioPrecio)
{
    // Cleared before the early return, so a line without amount does not keep the price of the
    // line computed before it.
    Venta.PrecioConImpuestosActual = 0;
    if (Importe <= 0)
        return 0;
    const TProducto& p = ProductoCaptura(IdProducto);
    // The values are matched by position, and quantity, amount, price and base quantity are
    // neighbouring doubles: a swap would still compile.
    const TLineaImpuestos linea { Venta.ClienteActual.DesglosarImpuestos, p.DesglosarImpuestos,
        p.CantidadFiscal, p.DescuentoProducto, Cantidad, Importe, PrecioUnitario, CantidadBase,
        TipoCambioPrecio, Venta.ValorTipoCambioVenta, {} };
    // With this setting the price stands as given, the tax is 0 and neither the product's tax
    // lines nor the tax panel are touched.
    if (AjustesCaptura().TodosConIVA) {
        Venta.PrecioConImpuestosActual = PrecioUnitario;
        return 0;
    }
    const AProductoImpuesto& lineas = ImpuestosCaptura(IdProducto, Venta.ClienteActual.RFC);
    return CalcularImpuestosLinea(
        lineas, linea,
        [&Venta](const QString& Clave, const QString& Impuesto, const QString& TipoFactor,
            const QString& Tipo, double Tasa, double Importe) {
            // The argument order differs from the callback's: amount and rate change places, and
            // so do Tipo and TipoFactor. The compiler cannot catch a mix-up between values of the
            // same type.
            DesglosarImpuestos(Venta, Clave, Impuesto, Importe, Tasa, Tipo, TipoFactor);
        },
        Venta.PrecioConImpuestosActual);
}

// A component line carries both ids, so product 15 in package 3 is false here and is taxed as a
// product.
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

double CalcularImpuestosLineaAgil(TVentaEnCurso& Venta, const TPedidoDetalle& Detalle,
    const TProducto& Producto, double Cantidad, double Importe, double PrecioUnitario,
    const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn)
{
    // Quantity and unit price come from the arguments but the base quantity from Detalle, so the
    // caller has to keep them in step.
    if (!EsLineaPaquete(Detalle))
        return CDProductosImpuestos::CalcularImpuestosProducto(Venta, Producto, Venta.ClienteVenta,
            Venta.MonedaClienteVentaAgil, Cantidad, Importe, PrecioUnitario, Detalle.CantidadBase,
            ClaveRegimenFiscal, BuscarImpuestosEn, Detalle.ValorTipoCambioPrecio);
    // The package road leaves the unit price in place when the line has no amount.
    Venta.PrecioConImpuestosActual = 0;
    return CDPaquetesImpuestos::CalcularImpuestosPaqueteCliente(Venta,
        LNPaquetes::ObtenerPaquetePorIdPaquete(Detalle.IdPaquete), Venta.ClienteVenta,
        Venta.MonedaClienteVentaAgil, Cantidad, Importe, PrecioUnitario, Detalle.CantidadBase,
        ClaveRegimenFiscal, BuscarImpuestosEn);
}

double PrecioUnitarioDeTecleado(const TPedidoDetalle& Detalle, double Tecleado, double PorcLinea,
    double PorcCliente, const QString& RFC, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn)
{
    AProductoImpuesto lineas;
    double cantidadFiscal = 0;
    // The tax lines and the fiscal quantity must come from the same owner. A package is looked up
    // under its own company, a product under the session's.
    if (EsLineaPaquete(Detalle)) {
        const TPaquete paquete = LNPaquetes::ObtenerPaquetePorIdPaquete(Detalle.IdPaquete);
        lineas = CDPaquetesImpuestos::ObtenerPaquetesImpuestosGeneral(
            paquete.IdPaquete, paquete.IdEmpresa, ClaveRegimenFiscal, RFC, BuscarImpuestosEn);
        cantidadFiscal = paquete.CantidadFiscal;
    } else {
        lineas = CDProductosImpuestos::ObtenerProductosImpuestosGeneral(Detalle.IdProducto,
            Sesion().IdEmpresaActual(), ClaveRegimenFiscal, RFC, BuscarImpuestosEn);
        cantidadFiscal
            = CDProductos::ObtenerProductoPorIdProducto(Detalle.IdProducto).CantidadFiscal;
    }
    return CDProductos::CalcularPrecioUnitario(
        Detalle.IdProducto, lineas, Tecleado, PorcLinea, cantidadFiscal, PorcCliente);
}
