/*
 * Builds the sale lines of a package and its components, and works out what a line is worth after
 * discounts and taxes. Both line builders choose the price, discount and unit, then hand them to
 * one shared routine that converts them to the sale's unit and currency. The amounts routine
 * stands apart from them and exchanges the unit price with the caller's tax function through the
 * sale object.
 */
#include "sales/ImportesPaquete.h"

#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Redondeo.h"
#include "products/CDPaquetes.h"
#include "sales/VentaEnCurso.h"

TImportesPaquete CalcularImportesConDescuentos(TVentaEnCurso& Venta, double SubTotal,
    double Cantidad, double PrecioUnitario, const std::array<double, 3>& Porcentajes,
    const std::function<double(double Base)>& Impuestos)
{
    TImportesPaquete r;
    double neto = SubTotal;
    // Each percentage works on what the previous one left: 200 with 10, 5 and 0 gives 20, then 9
    // on 180, so 171 remains and the discount is 29, not 30.
    for (const double p : Porcentajes) {
        if (Redondear(p, 2, ModoRedondeo::MitadAlejandoseDeCero) <= 0)
            continue;
        const double d = RedondearDecimalesEmpresa(neto * p / 100);
        neto = RedondearDecimalesEmpresa(neto - d);
        r.ImporteDescuento += d;
    }
    // The tax computation leaves the unit price it worked with; start it from the rounded one.
    Venta.PrecioConImpuestosActual = RedondearDecimalesEmpresa(PrecioUnitario);
    r.Impuestos = Impuestos(neto);
    r.PrecioUnitario = PrecioUnitario;
    // A price with more decimals than the company keeps already differs from its rounded seed, so
    // the subtotal becomes price x quantity even if the tax function leaves the seed alone.
    if (Venta.PrecioConImpuestosActual != PrecioUnitario) {
        r.PrecioUnitario = Venta.PrecioConImpuestosActual;
        neto = r.PrecioUnitario * Cantidad;
    }
    r.SubTotal = neto;
    return r;
}

TPedidoDetalle LineaPaqueteSinImportes(int IdPaquete, int IdProducto, double PrecioLista,
    double PorcDescuento, double Cantidad, const TUnidadProducto& Unidad, double TipoCambioPrecio,
    double TipoCambioVenta)
{
    const double f = Unidad.FactorConversion > 0 ? Unidad.FactorConversion : 1;
    const double t = TipoCambioVenta > 0 ? TipoCambioVenta : 1;
    TPedidoDetalle d;
    d.IdProducto = IdProducto;
    d.IdPaquete = IdPaquete;
    d.Cantidad = RedondearDecimalesEmpresa(Cantidad);
    // Rounding comes before the exchange: with two decimals, 100 at factor 3 and rates 18 and 1
    // gives 33.33 x 18 = 599.94, not 600.
    d.PrecioUnitarioOriginal = RedondearDecimalesEmpresa(PrecioLista / f) * TipoCambioPrecio / t;
    d.PorcentajeDescuento = Redondear(PorcDescuento, 2, ModoRedondeo::MitadAlejandoseDeCero);
    d.CantidadBase = d.Cantidad / f;
    d.ClaveUnidad = Unidad.UnidadVenta.ClaveUnidad;
    d.ClaveUnidadBase = Unidad.UnidadBase.ClaveUnidad;
    d.FactorConversion = f;
    d.ValorTipoCambioPrecio = TipoCambioPrecio;
    return d;
}

TPedidoDetalle LineaPropiaPaquete(
    const TPaquete& Paquete, int ListaPrecios, double TipoCambioPrecio, double TipoCambioVenta)
{
    // Product 0 together with a package id is what EsLineaPaquete recognises later.
    TPedidoDetalle d = LineaPaqueteSinImportes(Paquete.IdPaquete, 0,
        CDPaquetes::ObtenerPrecioPaquetePorListaPrecios(ListaPrecios, Paquete),
        Paquete.PorcentajeDescuento, Paquete.CantidadSurtido,
        CDPaquetes::ObtenerUnidadProductoPaquete(Paquete), TipoCambioPrecio, TipoCambioVenta);
    d.NumeroProducto = Paquete.Codigo;
    d.DescripcionProducto = Paquete.Descripcion;
    return d;
}

TPedidoDetalle LineaComponentePaquete(const TPaquete& Paquete, const TPaqueteDetalle& Componente,
    const TProducto& Producto, double Cantidad, double TipoCambioPrecio, double TipoCambioVenta)
{
    TPedidoDetalle d = LineaPaqueteSinImportes(Paquete.IdPaquete, Componente.IdProducto,
        Componente.PrecioUnitario, Componente.PorcDescuento, Cantidad,
        CDPaquetes::ObtenerUnidadProductoPaqueteDetalle(Componente), TipoCambioPrecio,
        TipoCambioVenta);
    d.NumeroProducto = Producto.NumeroProducto;
    d.DescripcionProducto = Producto.Descripcion;
    return d;
}
