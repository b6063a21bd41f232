/*
 * Puts a stored sale back into the sale being captured and gathers the texts the page shows for
 * it, in two flows: one reloads an open sale to go on with it, the other shows a finished one.
 * Both note the sale's id, read the stored values through LeerVentaCargada, then fill the shared
 * TVentaEnCurso in a fixed order: customer, currency and rate, lines. The order matters because
 * the customer step also writes a currency, which the stored sale must override, and the line step
 * reads the currency and the discounts set before it.
 */
#include "sales/CargaVentaPantalla.h"

#include "core/Sesion.h"
#include "masterdata/LNCategoriaPrecios.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "sales/DescuentosLinea.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/ImporteConLetraVenta.h"
#include "sales/MonedaVenta.h"
#include "sales/VentaEnCurso.h"

namespace {

// The sale's currency and rate, after the customer's currency took the sale (last write).
QString TomarMoneda(TVentaEnCurso& Venta, const TPedido& p)
{
    Venta.ValorTipoCambioVenta = p.ValorTipoCambio;
    // The id is looked up from the key kept in the order, so the sale stays in the currency it was
    // made in even when the customer's is another by now.
    Venta.MonedaVenta.IdMoneda = LNMonedas::ObtenerIdMonedaPorClave(p.ClaveMoneda);
    return TextoDecimalesEmpresa(p.ValorTipoCambio);
}

// The customer of a sale on view: he becomes the sale's without the customer record.
TClienteVentaMostrado TomarClienteVista(TVentaEnCurso& Venta, const TClienteCargado& c)
{
    Venta.IdClienteVenta = c.IdCliente;
    TClienteVentaMostrado mostrado;
    mostrado.NumeroCliente = c.NumeroCliente;
    mostrado.RazonSocial = c.RazonSocial;
    // Price lists count from 1 to 10 but the shown index starts at 0: list 3 gives 2, while 0 or
    // 11 falls back to index 0.
    const bool listaValida = c.PrecioProducto >= 1 && c.PrecioProducto <= 10;
    mostrado.ListaPrecios = listaValida ? c.PrecioProducto - 1 : 0;
    mostrado.ClaveLista = CDClientes::EstablecerMonedaListaPrecios(Venta, c.PrecioProducto);
    mostrado.Descuento = MonedaVenta::ObtenerPorcDescCliente(Venta, c.IdCliente);
    // Holds just until TomarMoneda, which CargarVentaConsultada runs next, replaces it with the id
    // of the order's own currency.
    Venta.MonedaVenta.IdMoneda = c.IdMoneda;
    mostrado.TipoCambio = MonedaVenta::ObtenerDatosMonedaCliente(Venta, c.IdMoneda);
    return mostrado;
}

// The lines go on the grid with their tax panel; the labels show the stored figures.
TTotalesVenta TomarLineas(TCapturaVenta& Captura, const TVentaCargada& v)
{
    // The lines go in before Totales() is asked for; the stored figures then replace its texts,
    // and what is not overwritten below stays as the capture gave it.
    Captura.MostrarLineasGuardadas(v.Lineas, v.Encabezado.IdPedido);
    TTotalesVenta totales = Captura.Totales();
    // Counts lines, not pieces: three lines of 5 units each show 3.
    const double cuenta = double(v.Lineas.size());
    totales.CantidadProductos = v.Abierta ? FormatFloat(Sesion().MascaraNumero(), cuenta)
                                          : QString::number(v.Lineas.size());
    totales.TextoSubTotal = FormatFloat(Sesion().MascaraNumero(), v.SubTotal);
    totales.MostrarDescuento = v.Descuento > 0;
    if (v.Descuento > 0)
        totales.TextoDescuento = FormatFloat(Sesion().MascaraNumero(), v.Descuento);
    totales.TextoTotal = FormatFloat(Sesion().MascaraNumero(), v.Total);
    // The amount in words reads the sale's currency, so TomarMoneda must have run. A total of 0
    // keeps the text that Totales() gave.
    if (v.Total > 0)
        totales.ImporteConLetra = NumeroALetraVenta(
            Captura.Venta().MonedaVenta, v.Abierta ? RedondearDecimalesEmpresa(v.Total) : v.Total);
    return totales;
}

}

// Takes the lines by value, so the percentages adjusted here leave the TVentaCargada the page
// receives as it was read. The sale's customer and global discounts must already be set, since
// they are taken out of the stored amounts to find each line's own percentage.
void TCapturaVenta::MostrarLineasGuardadas(ALineaVenta Lineas, int IdVenta)
{
    // A line stores its percentage with two decimals: it is priced again, when the sale goes
    // on, with the one its stored amounts were priced with (a promotion's 4.50 off 35.00 is
    // 12.857...%, stored 12.86, which would take 27.01 off 210.00 where 27.00 was).
    for (TLineaVenta& l : Lineas)
        if (!l.SinCatalogo)
            l.Detalle.PorcentajeDescuento = PorcentajeLineaGuardada(l.Detalle.PorcentajeDescuento,
                l.Detalle.SubTotal, l.Detalle.ImporteDescuento,
                PorcentajeClienteLinea(l, venta_.PorcDescuentoCliente),
                venta_.DescuentoGlobalActual);
    // Emptied first so that no tax row of an earlier load stays in the panel beside the ones
    // worked out next.
    LimpiarDesgloseImpuestos(venta_);
    CalcularImpuestosVentaCargada(venta_, Lineas, IdVenta);
    Publicar(std::move(Lineas));
}

// IdVentaEnEspera is set before the read, so it also stays set when the sale is no longer stored;
// the answer then carries just the empty header, and the seller, customer and lines are left
// alone.
TVentaMostrada CargarVentaPorId(TCapturaVenta& Captura, int IdVenta)
{
    TVentaEnCurso& venta = Captura.Venta();
    venta.IdVentaEnEspera = IdVenta;
    TVentaMostrada mostrada { LeerVentaCargada(IdVenta, true), {}, {}, {} };
    const TVentaCargada& v = mostrada.Venta;
    if (v.Encabezado.IdPedido == 0)
        return mostrada;
    const TPedido& p = v.Encabezado;
    CambiarSesion().ElegirVendedor(p.IdVendedor);
    // Must come before TomarLineas, which needs the global discount to recover the lines'
    // percentages.
    venta.DescuentoGlobalActual = StrToFloat(v.DescuentoGlobal);
    if (v.Cliente) {
        const TClienteCargado& c = *v.Cliente;
        mostrada.Cliente = CDClientes::MostrarClienteVenta(venta, c.IdCliente, c.NumeroCliente,
            c.RazonSocial, c.PrecioProducto, c.IdMoneda);
    }
    mostrada.TextoTipoCambio = TomarMoneda(venta, p);
    mostrada.Totales = TomarLineas(Captura, v);
    // Written after the lines so that the sale ends with the stored figures, whatever laying the
    // lines left in these fields. The amount to collect starts as the whole total.
    venta.DescuentoTotalVenta = v.Descuento;
    venta.SubTotalVenta = v.SubTotal;
    venta.TotalVenta = v.Total;
    venta.ImporteCobrarVenta = v.Total;
    return mostrada;
}

TVentaMostrada CargarVentaConsultada(TCapturaVenta& Captura, int IdVenta)
{
    TVentaEnCurso& venta = Captura.Venta();
    venta.IdVentaMostrada = IdVenta;
    TVentaMostrada mostrada { LeerVentaCargada(IdVenta, false), {}, {}, {} };
    const TVentaCargada& v = mostrada.Venta;
    if (v.Encabezado.IdPedido != 0) {
        const TPedido& p = v.Encabezado;
        // TomarMoneda fills in just the id and the rate, so the key and the plural name are taken
        // from the order here, before TomarLineas hands the currency over for the amount in words.
        venta.MonedaVenta.Clave = p.ClaveMoneda;
        venta.MonedaVenta.DescripcionPlural
            = LNMonedas::ObtenerDescripcionPluralPorClave(p.ClaveMoneda);
        if (v.Cliente)
            mostrada.Cliente = TomarClienteVista(venta, *v.Cliente);
        mostrada.TextoTipoCambio = TomarMoneda(venta, p);
        mostrada.Totales = TomarLineas(Captura, v);
    }
    // Set even when the sale is no longer stored, but not when a read throws.
    venta.VentaCargada = true;
    return mostrada;
}
