/*
 * Translates a stored sale into calls to the central service: header, global discount and lines.
 * The header call passes the sale's values almost as stored, while the discount and line calls
 * need the id that the central service gave that header. The real calculation is the line price,
 * from which taxes may have to be taken out before sending. Nothing is stored here; each sending
 * function returns the service's answer for its caller to examine.
 */
#include "sales/EnvioVenta.h"

#include "core/Sesion.h"
#include "core/settings/CDConfiguraciones.h"
#include "masterdata/CDClientes.h"
#include "masterdata/CDEmpresas.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Fechas.h"
#include "products/CDProductos.h"
#include "products/CDProductosImpuestos.h"
#include "products/CDProductosPrecios.h"
#include "services/wsComercial.h"
#include "services/wsPedidos.h"

#include <cmath>

namespace {

// Scales, rounds to the nearest integer and scales back: 33.333 becomes 3333.3, then 3333, then
// 33.33.
double DosDecimales(double valor)
{
    return std::round(valor * 100) / 100;
}

}

namespace EnvioVenta {

// The trip through text and back drops the part of the time that the text form does not carry.
QDateTime FechaTerminoEnvio(const TPedido& Pedido)
{
    return StrToDateTimeSqlLite(DateTimeToTexto(Pedido.FechaTermino));
}

respuesta EnviarEncabezado(
    const TPedido& Pedido, double Importe, int Modalidad, const QString& Dispositivo)
{
    const QDateTime termino = FechaTerminoEnvio(Pedido);
    // The completion time fills both date parameters. The folio is stored as text and converted
    // after trimming, so " 15 " is sent as 15 and a text that is not an integer as 0.
    return wsComercial::GetwsComercialSoap().AgregarPedidoIntegrado2(termino, Pedido.IdCliente,
        Pedido.FotoAntes, Pedido.FotoDespues, float(Pedido.LatA), float(Pedido.LonA),
        float(Pedido.LatD), float(Pedido.LonD), termino, Pedido.ObservacionesPedido, Dispositivo,
        Pedido.IdEstatus, Pedido.Serie, Pedido.Folio.trimmed().toInt(), Pedido.IdCaja,
        Pedido.CorteCajaRealizado, Pedido.NumeroOrden, QString::number(Modalidad),
        soap::Decimal(Importe), Pedido.IdAlmacen, Pedido.IdVendedor, Pedido.ClaveMoneda,
        soap::Decimal(Pedido.ValorTipoCambio), Pedido.ClaveMonedaBase);
}

respuesta EnviarDescuento(int IdPedidoWeb, double PorcDescuentoGlobal)
{
    return wsPedidos::GetwsPedidosSoap().ActualizarPorcDescuento(
        IdPedidoWeb, soap::Decimal(PorcDescuentoGlobal));
}

// Takes the taxes out of the original unit price, then adds back whatever is lost when the taxes
// are applied again. The company setting decides whether any of this happens.
double PrecioEnvio(const TPedido& Pedido, const TPedidoDetalle& Detalle, bool Redondear)
{
    // With the setting off, the stored price goes out unchanged and Redondear has no effect.
    if (!CDConfiguraciones::ObtenerTodosLosProductosEnCONTPAQiTienenIVA(Pedido.IdEmpresa))
        return Detalle.PrecioUnitarioOriginal;
    const double conImpuestos = Detalle.PrecioUnitarioOriginal;
    const TCliente cliente = CDClientes::ObtenerClientePorIdCliente(Pedido.IdCliente);
    const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(Detalle.IdProducto);
    const TEmpresa empresa = CDEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual());
    const AProductoImpuesto impuestos = CDProductosImpuestos::ObtenerProductosImpuestosGeneral(
        producto.IdProducto, Pedido.IdEmpresa, empresa.ClaveRegimenFiscal, cliente.RFC,
        Sesion().EmpresaExtra().BuscarImpuestosEn);
    // Works backwards from the price with taxes. Both discount percentages are cut to two decimals
    // first, so 33.333 enters as 33.33.
    double sinImpuestos = CDProductos::CalcularPrecioUnitario(Detalle.IdProducto, impuestos,
        conImpuestos, DosDecimales(Detalle.PorcentajeDescuento), producto.CantidadFiscal,
        DosDecimales(cliente.DescuentoCliente));
    // Applies the same taxes to the result, to learn which price the net figure leads back to.
    double recalculado = CDProductos::CalcularPrecioConImpuestos(impuestos, 0, sinImpuestos, 0,
        producto.CantidadFiscal, Pedido.ValorTipoCambio, Detalle.ValorTipoCambioPrecio);
    // Both figures are rounded before they are compared, so the difference below includes what
    // rounding the net price changed.
    if (Redondear) {
        sinImpuestos = RedondearDecimalesEmpresa(sinImpuestos);
        recalculado = RedondearDecimalesEmpresa(recalculado);
    }
    // With an original price of 100, a net price of 86.21 and a recalculated price of 99.99, the
    // result is 0.01 + 86.21 = 86.22. When the recalculation returns exactly 100, the net price
    // goes as it is.
    return (conImpuestos - recalculado) + sinImpuestos;
}

// The price is worked out anew for each line, so with the tax setting on, every call looks up the
// customer, the product, the company and the taxes again.
respuesta EnviarDetalle(
    int IdPedidoWeb, const TPedido& Pedido, const TPedidoDetalle& Detalle, bool Redondear)
{
    return wsComercial::GetwsComercialSoap().AgregarDetallePedidoConDescuento(IdPedidoWeb,
        Detalle.IdProducto, soap::Decimal(Detalle.Cantidad),
        soap::Decimal(PrecioEnvio(Pedido, Detalle, Redondear)),
        soap::Decimal(Detalle.PorcentajeDescuento), soap::Decimal(0.0), Detalle.Observaciones,
        Pedido.IdAlmacen, Detalle.IdPaquete, Detalle.IdProdCapa, Detalle.IdProdCaracteristica,
        soap::Decimal(Detalle.CantidadBase), soap::Decimal(Detalle.FactorConversion),
        Detalle.ClaveUnidad, Detalle.ClaveUnidadBase, soap::Decimal(Detalle.ValorTipoCambioPrecio));
}

}
