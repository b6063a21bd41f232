/*
 * Works out what one unit costs the agile sale's customer, taxes included, and answers it as text.
 * The list price is brought to the sale unit and to the customer's currency, then loses the
 * product's discount and after it the customer's, and the taxes are added last. Prices are rounded
 * between steps as the number mask shows them, so changing the order of the steps can change the
 * cents.
 */
#include "sales/ConsultaPrecioProducto.h"

#include "core/Sesion.h"
#include "masterdata/CDMonedas.h"
#include "masterdata/CDUnidadesMedida.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Redondeo.h"
#include "products/CDProductos.h"
#include "products/CDProductosImpuestos.h"
#include "sales/ResguardoCalculoVenta.h"
#include "sales/VentaEnCurso.h"

namespace {

// Rounded as the number mask shows it.
double R(double Valor)
{
    return FormatFloat(Sesion().MascaraNumero(), Valor).remove(u',').toDouble();
}

// A factor or rate of 0 or less reads as 1, which keeps the divisions below from dividing by zero.
double Positivo(double Valor)
{
    return Valor > 0 ? Valor : 1;
}

double MenosPorcentaje(double Precio, double Porcentaje)
{
    // The discount is rounded before it is taken off: with a two-decimal mask, 15 % of 99.99 is
    // 15.00 and leaves 84.99.
    return Porcentaje > 0 ? R(Precio - R(Precio * Porcentaje / 100)) : Precio;
}

TProducto ProductoConsultado(const QString& Codigo, int IdProductoBusqueda)
{
    if (IdProductoBusqueda >= 1)
        return CDProductos::ObtenerProductoPorIdProducto(IdProductoBusqueda);
    const TProducto porNumero = CDProductos::ObtenerProductoPorNumero(Codigo);
    return porNumero.IdProducto >= 1 ? porNumero : CDProductos::ObtenerProductoPorCodigo(Codigo);
}

}

namespace CDProductos {

TPrecioConsultado ConsultarProductoPorCodigo(TVentaEnCurso& Venta, const QString& Codigo,
    int IdProductoBusqueda, const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn)
{
    TPrecioConsultado consulta;
    const TProducto producto = ProductoConsultado(Codigo, IdProductoBusqueda);
    if (producto.IdProducto < 1)
        return consulta;
    // Held until the return because the tax calculation takes the sale by non-const reference, and
    // a price check must leave it as it was.
    const TResguardoCalculoVenta resguardo(Venta);
    const double factor
        = Positivo(CDUnidadesMedida::ObtenerUnidadProducto(producto).FactorConversion);
    const double tasaLista = Positivo(Venta.MonedaListaPreciosVentaAgil.ValorTipoCambio);
    const double p0
        = R(ObtenerPrecioProductoPorListaDePrecio(producto, Venta.ClienteVenta.PrecioProducto)
            / factor);
    // Left unrounded for the tax call, while the discounts start from its rounded value. A list
    // price of 10 at rate 18 is 180 for a customer at rate 1.
    const double p1 = p0 * tasaLista / Positivo(Venta.MonedaClienteVentaAgil.ValorTipoCambio);
    const double p2 = MenosPorcentaje(R(p1), producto.DescuentoProducto);
    const double descuentoCliente
        = Redondear(Venta.ClienteVenta.DescuentoCliente, 2, ModoRedondeo::MitadAlejandoseDeCero);
    const double p3 = MenosPorcentaje(p2, descuentoCliente);
    const double impuestos = CDProductosImpuestos::CalcularImpuestosProducto(Venta, producto,
        Venta.ClienteVenta, Venta.MonedaClienteVentaAgil, 1, p3, p1, 1 / factor, ClaveRegimenFiscal,
        BuscarImpuestosEn, tasaLista);
    consulta.Respuesta.IdRespuesta = 0;
    consulta.Respuesta.MensajeRespuesta = QStringLiteral("Éxito");
    consulta.Respuesta.ValorRespuesta = TextoDinero(Sesion().MascaraMoneda(), p3 + impuestos)
        + CDMonedas::ObtenerMonedaPorIdMoneda(Venta.ClienteVenta.IdMoneda).Clave;
    consulta.Descripcion = producto.Descripcion;
    return consulta;
}

}
