/*
 * Turns a scanned, typed or picked product code into a line of the sale in progress. Scans enter
 * through EntradaCodigo, typed codes through InsertaProducto or BuscarProductoManual, and the add
 * button through AgregarProductoVenta; a line is then built by AgregarEscaneado or AgregarManual
 * and passed to AgregarLinea. Between calls the object remembers the chosen product, the code
 * waiting for a choice, the decoded label, the package flag and the chosen layer, so each path has
 * to clear what must not reach the next entry. Results tell the screen what to do, and hooks that
 * are not set are skipped.
 */
#include "sales/CapturaVenta.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "masterdata/CDConversionesUnidadesMedida.h"
#include "masterdata/CDUnidadesMedida.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Redondeo.h"
#include "products/CDProductos.h"
#include "products/CDProductosPrecios.h"
#include "sales/AjustesCaptura.h"
#include "sales/ConsultasProductosVenta.h"
#include "sales/SeparacionCodigo.h"
#include "sales/VentaEnCurso.h"

#include <cmath>
#include <optional>

namespace {

TResultadoCaptura Aviso(const QString& Mensaje, TDestinoMensaje Destino)
{
    return { TAccionCaptura::Mensaje, Mensaje, Destino };
}

TResultadoCaptura Accion(TAccionCaptura Accion)
{
    return { Accion };
}

// An input refused by the add button: its text below the entry and the focus on its edit.
TResultadoCaptura Rechazo(const char* Mensaje, TEditCaptura Edit)
{
    TResultadoCaptura r = Aviso(QString::fromUtf8(Mensaje), TDestinoMensaje::InfoProducto);
    r.Enfocar = Edit;
    return r;
}

// edtBascula as a quantity: a weight above 0; none for "Error...", 0 or any other text.
std::optional<double> PesoLeido(const QString& Lectura)
{
    try {
        const double peso = StrToFloat(Lectura);
        // Infinity is also above 0, so the finite check is what keeps it from becoming a quantity.
        return std::isfinite(peso) && peso > 0 ? std::optional(peso) : std::nullopt;
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// The scale's weight in the sale unit of that key, when that unit is weighed: the weight over
// the unit's own factor (the weight per unit), rounded to the company's decimals.
std::optional<double> CantidadPesada(const QString& ClaveUnidad, const TEntradaVenta& Entrada)
{
    const TUnidadMedida unidad = CDUnidadesMedida::ObtenerUnidadMedidaConClave(ClaveUnidad);
    if (!unidad.UsaBascula)
        return std::nullopt;
    const std::optional<double> peso = PesoLeido(Entrada.LecturaBascula);
    if (!peso)
        return std::nullopt;
    // A missing factor counts as 1. A weight of 2.5 in a unit that weighs 0.5 gives a quantity of
    // 5.
    const double factor = unidad.FactorConversion > 0 ? unidad.FactorConversion : 1;
    return RedondearDecimalesEmpresa(*peso / factor);
}

double Factor(const QString& Clave, const QString& Unidad)
{
    const double f = CDConversionesUnidadesMedida::ObtenerFactorConversion(Clave, Unidad);
    // The fallback to 1 keeps a missing conversion from becoming a division by 0, as callers
    // divide prices by this.
    return f > 0 ? f : 1;
}

double TipoCambioVenta(const TVentaEnCurso& Venta)
{
    // An unset sale rate counts as 1, because prices are divided by it.
    return Venta.ValorTipoCambioVenta > 0 ? Venta.ValorTipoCambioVenta : 1;
}

double PrecioLista(const TProducto& p, int Lista)
{
    return CDProductos::ObtenerPrecioProductoPorListaDePrecio(p, ListaPreciosValida(Lista));
}

// A product without a price to sell it at does not go on the sale at 0.00.
QString SinPrecio(int Lista)
{
    return "El producto no tiene precio en la lista de precios "
        + QString::number(ListaPreciosValida(Lista));
}

// "2*P0008": a quantity is only taken before a product's barcode, and the code after it is not
// one. Said under the code edit, where the next scan is not held up by a box.
QString CantidadSinCodigoBarras(const QString& Codigo)
{
    return Codigo
        + QStringLiteral(" no es un código de barras: la cantidad con * solo se indica antes del "
                         "código de barras del producto");
}

TProducto PorNumeroOCodigo(const QString& Codigo)
{
    // The product number wins over the barcode here, whereas the fallback lookups of
    // AgregarEscaneado try the barcode first.
    const TProducto p = ProductoPorNumeroCaptura(Codigo);
    return p.IdProducto > 0 ? p : ProductoPorCodigoCaptura(Codigo);
}

}

TCapturaVenta::TCapturaVenta(TVentaEnCurso& Venta)
    : TCapturaVenta(Venta, GanchosCaptura(Venta))
{
}

// The connection uses modelo_, a member, as both sender and context, so it ends with this object.
// The lambda captures this, which ties it to this very instance.
TCapturaVenta::TCapturaVenta(TVentaEnCurso& Venta, TGanchosCaptura Ganchos)
    : venta_(Venta)
    , ganchos_(std::move(Ganchos))
    , modelo_(Venta)
    , impuestos_(Venta)
{
    // The sale's accumulators follow the lines; the payment reads them.
    QObject::connect(&modelo_, &TModeloDatosVenta::LineasCambiadas, &modelo_, [this] {
        // The totals are computed once and then copied, so the sale's fields all come from the
        // same state of the lines.
        totales_ = Totales();
        const TTotalesVenta& t = totales_;
        venta_.SubTotalVenta = t.SubTotal;
        venta_.TotalVenta = t.Total;
        venta_.IVAVenta = t.IVA;
        venta_.IEPSVenta = t.IEPS;
        venta_.DescuentoTotalVenta = t.Descuento;
        venta_.ImporteCobrarVenta = t.Total;
    });
}

TResultadoCaptura TCapturaVenta::EntradaCodigo(const QString& Texto, const TEntradaVenta& Entrada)
{
    if (Texto.isEmpty())
        return Accion(TAccionCaptura::Ninguna);
    if (!Entrada.HayCliente)
        return Aviso(QStringLiteral("Indique un Cliente"), TDestinoMensaje::ErrorCodigo);
    try {
        // The label of an earlier scan would otherwise lend its price and unit to this product.
        codigoAlterno_ = CodigoAlternoVacio();
        lista_ = Entrada.ListaPrecios;
        // The choice is offered only while no product is held. ElegirProducto sets the product and
        // comes back here with the pending code, and without this test the same list would open
        // again.
        if (productoActual_.IdProducto == 0) {
            const AProducto mismos = ObtenerProductosPorNumeroPorCodigo(Texto);
            if (mismos.size() > 1) {
                codigoPendiente_ = Texto;
                TResultadoCaptura r = Accion(TAccionCaptura::ElegirProducto);
                r.Candidatos = mismos;
                return r;
            }
        }
        if (ganchos_.ValidarTipoCambioHoy && !ganchos_.ValidarTipoCambioHoy())
            return Accion(TAccionCaptura::Ninguna);
        EscribirLogOperaciones("Se agregó producto por código a la venta : " + Entrada.Folio);
        esPaquete_ = false;
        if (ganchos_.ValidarHorario) {
            const THorarioCategoria h = ganchos_.ValidarHorario(Texto, productoActual_.IdProducto);
            if (!h.Permitido) {
                // Forgetting the refused product lets the next scan look up its own instead of
                // taking this one for already chosen.
                productoActual_ = ProductoVacio();
                return Aviso(h.Mensaje, TDestinoMensaje::ErrorCodigo);
            }
        }
        // "2*barcode" of a product sold by layer or variant still opens its choice.
        const TCodigoSeparado separado = SepararCodigoProducto(Texto);
        const QString codigo = separado.Valido ? separado.Codigo : Texto;
        const double cantidad = separado.Valido ? separado.Cantidad : 1.0;
        // The hooks run in this order and the first that answers true ends the scan, as the line
        // is then left to the selection it opened. The package hook gets the text as scanned and a
        // quantity of 1, not the separated code.
        if ((ganchos_.MostrarCapas && ganchos_.MostrarCapas(codigo, cantidad))
            || (ganchos_.MostrarCaracteristicas
                && ganchos_.MostrarCaracteristicas(codigo, cantidad))
            || (ganchos_.AgregarPaquete
                && ganchos_.AgregarPaquete(Texto, venta_.IdClienteVenta, 1)))
            return Accion(TAccionCaptura::Seleccion);
        // Kept in the member rather than in a local because AgregarEscaneado reads the label's
        // unit and price from it.
        if (ganchos_.DecodificarBascula)
            codigoAlterno_ = ganchos_.DecodificarBascula(Texto);
        if (codigoAlterno_.Valido) {
            // The hours are those of the label's product, which the raw label does not name.
            if (ganchos_.ValidarHorario) {
                const THorarioCategoria h
                    = ganchos_.ValidarHorario(codigoAlterno_.CodigoProducto, 0);
                if (!h.Permitido)
                    return Aviso(h.Mensaje, TDestinoMensaje::ErrorCodigo);
            }
            const TProducto p = PorNumeroOCodigo(codigoAlterno_.CodigoProducto);
            if (p.IdProducto < 1)
                return Aviso(
                    QStringLiteral("No se encontró el producto"), TDestinoMensaje::InfoProducto);
            // A label without a weight counts as one unit. The quantity is passed on as indicated,
            // so the scale does not replace it.
            const double peso = codigoAlterno_.Peso > 0 ? codigoAlterno_.Peso : 1;
            return AgregarEscaneado(p, codigoAlterno_.CodigoProducto, peso, true, Entrada);
        }
        // A label that is not valid but brings a message ends the scan here; without a message the
        // text is treated as an ordinary code.
        if (!codigoAlterno_.Mensaje.isEmpty())
            return Aviso(codigoAlterno_.Mensaje, TDestinoMensaje::Caja);
        // Tested before Valido so that a quantity typed before something other than a barcode gets
        // its own text and empties the edit, instead of raising a box.
        if (separado.VaciarCodigo) {
            TResultadoCaptura r
                = Aviso(CantidadSinCodigoBarras(separado.Codigo), TDestinoMensaje::ErrorCodigo);
            r.VaciarCodigo = true;
            return r;
        }
        if (!separado.Valido)
            return Aviso(separado.Mensaje, TDestinoMensaje::Caja);
        return AgregarEscaneado(productoActual_, separado.Codigo, separado.Cantidad,
            separado.CantidadIndicada, Entrada);
    } catch (const std::exception& e) {
        // A product left over from the failed attempt would be taken as the choice for the next
        // code.
        productoActual_ = ProductoVacio();
        const QString texto = NombreClase(e) + " Error al agregar producto : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        return Aviso(texto, TDestinoMensaje::Caja);
    }
}

// Serves two flows. After a scan with several matches it resumes EntradaCodigo with the pending
// code, now with the product fixed; in manual entry it adds nothing and returns the code and price
// to show, keeping the product for AgregarManual.
TResultadoCaptura TCapturaVenta::ElegirProducto(
    int IdProducto, const TEntradaVenta& Entrada, bool Manual)
{
    productoActual_ = ProductoCaptura(IdProducto);
    if (productoActual_.IdProducto < 1)
        return Aviso(QStringLiteral("No se encontró el producto"), TDestinoMensaje::InfoProducto);
    if (!Manual)
        return EntradaCodigo(codigoPendiente_, Entrada);
    const TProducto& p = productoActual_;
    // The price shown is per sale unit: a list price of 120 with a factor of 12 shows as 10.
    const double factor = p.UsaUnidades ? Factor(p.ClaveUnidadVenta, p.Unidad) : 1;
    TResultadoCaptura r = Accion(TAccionCaptura::Preparada);
    r.Codigo = p.NumeroProducto;
    r.Precio = TextoDinero(Sesion().MascaraMoneda(), PrecioLista(p, Entrada.ListaPrecios) / factor);
    return r;
}

// Builds the line for a scanned product: product, unit and factor, exchange rate, price, then
// quantity. Producto is taken by value because EntradaCodigo passes productoActual_ itself, which
// the first statement clears.
TResultadoCaptura TCapturaVenta::AgregarEscaneado(TProducto Producto, const QString& Codigo,
    double Cantidad, bool CantidadIndicada, const TEntradaVenta& Entrada)
{
    productoActual_ = ProductoVacio();
    if (Producto.IdProducto < 1)
        Producto = ProductoPorCodigoCaptura(Codigo);
    if (Producto.IdProducto < 1)
        Producto = ProductoPorNumeroCaptura(Codigo);
    if (Producto.IdProducto < 1) {
        // When the code was taken for a package, a product that is not found is no error, so
        // nothing is said.
        if (esPaquete_)
            return Accion(TAccionCaptura::Ninguna);
        return Aviso(QStringLiteral("No se encontró el producto"), TDestinoMensaje::ErrorEInfo);
    }
    TNuevaLinea n;
    // The product is loaded again by its id; if that finds nothing, the one received is used.
    n.Producto = ProductoCaptura(Producto.IdProducto);
    if (n.Producto.IdProducto < 1)
        n.Producto = Producto;
    if (Producto.UsaUnidades) {
        n.ClaveUnidad
            = eleccion_.ClaveUnidad.isEmpty() ? Producto.ClaveUnidadVenta : eleccion_.ClaveUnidad;
        // The label's unit overrides both the chosen unit and the product's sale unit.
        if (codigoAlterno_.Valido && codigoAlterno_.IdUnidadMedida > 0)
            n.ClaveUnidad = codigoAlterno_.ClaveUnidad;
        n.Factor = Factor(n.ClaveUnidad, Producto.Unidad);
    }
    if (ganchos_.TipoCambioPrecio) {
        const TValorTipoCambio tc = ganchos_.TipoCambioPrecio();
        // Without an exchange rate the price cannot be converted, so nothing is added.
        if (!tc.Encontrado)
            return Accion(TAccionCaptura::Ninguna);
        n.TipoCambio = tc.Valor;
    }
    const bool precioEtiqueta = codigoAlterno_.Valido && codigoAlterno_.Precio > 0;
    const double precio
        = precioEtiqueta ? codigoAlterno_.Precio : PrecioLista(Producto, Entrada.ListaPrecios);
    // Written as a negation so that a price that is not a number is refused along with 0 and
    // negative ones.
    if (!(precio > 0)) {
        TResultadoCaptura r = Aviso(SinPrecio(Entrada.ListaPrecios), TDestinoMensaje::ErrorEInfo);
        r.VaciarCodigo = true;
        return r;
    }
    // The unit price is rounded before the currency conversion: with two decimals, 100 / 12
    // becomes 8.33, and at a price rate of 18 and a sale rate of 1 the line gets 149.94.
    n.Precio
        = RedondearDecimalesEmpresa(precio / n.Factor) * n.TipoCambio / TipoCambioVenta(venta_);
    n.PrecioDeEtiqueta = precioEtiqueta;
    n.PrecioEtiqueta = precioEtiqueta ? codigoAlterno_.Precio : 0;
    n.Cantidad = Cantidad;
    // The scale is consulted only when neither the code nor the label nor a choice gave a
    // quantity. If the unit is not weighed or the reading is unusable, the quantity received
    // stays.
    if (Producto.UsaUnidades && Entrada.UsarBascula && !CantidadIndicada)
        if (const std::optional<double> pesada = CantidadPesada(n.ClaveUnidad, Entrada))
            n.Cantidad = *pesada;
    n.Observaciones = Entrada.Observaciones;
    n.IdCapa = eleccion_.IdCapa;
    n.IdCaracteristica = eleccion_.IdCaracteristica;
    n.TextoSeleccion = eleccion_.Texto;
    TResultadoCaptura r = AgregarLinea(n, TDestinoMensaje::ErrorCodigo, Entrada.ListaPrecios);
    // The entry is emptied only when the line was added, so a refused code stays for the user to
    // see.
    if (r.Accion == TAccionCaptura::Agregada)
        r.VaciarCodigo = r.VaciarEntrada = true;
    return r;
}

TResultadoCaptura TCapturaVenta::AgregarConEleccion(const QString& Codigo, double Cantidad,
    const TEleccionCapa& Eleccion, const TEntradaVenta& Entrada)
{
    // The choice lives in the member only during this call, because AgregarEscaneado reads it from
    // there. Both ways out clear it; otherwise the next scan would inherit this layer, variant and
    // unit.
    eleccion_ = Eleccion;
    codigoAlterno_ = CodigoAlternoVacio();
    try {
        const TResultadoCaptura r
            = AgregarEscaneado(PorNumeroOCodigo(Codigo), Codigo, Cantidad, true, Entrada);
        eleccion_ = TEleccionCapa();
        return r;
    } catch (const std::exception& e) {
        eleccion_ = TEleccionCapa();
        const QString texto = NombreClase(e) + " Error al agregar producto : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        return Aviso(texto, TDestinoMensaje::Caja);
    }
}

// Tries the meanings of a typed code in a fixed order: several matches, a product number, a
// package of the customer, then a scale label. A product number only prepares the entry, while a
// label is added at once. If nothing fits, the result asks for the product search.
TResultadoCaptura TCapturaVenta::InsertaProducto(
    const QString& Codigo, const TEntradaVenta& Entrada)
{
    if (Codigo.isEmpty())
        return Accion(TAccionCaptura::Ninguna);
    if (!Entrada.HayCliente)
        return Aviso(QStringLiteral("Indique un Cliente"), TDestinoMensaje::InfoProducto);
    try {
        esPaquete_ = false;
        codigoAlterno_ = CodigoAlternoVacio();
        EscribirLogOperaciones("Se inserto un producto a la venta : " + Entrada.Folio);
        const AProducto mismos = ObtenerProductosPorNumeroPorCodigo(Codigo);
        if (mismos.size() > 1) {
            codigoPendiente_ = Codigo;
            TResultadoCaptura r = Accion(TAccionCaptura::ElegirProducto);
            r.Candidatos = mismos;
            return r;
        }
        const TProducto p = CDProductos::ObtenerProductoPorNumero(Codigo);
        if (p.IdProducto > 0)
            return ElegirProducto(p.IdProducto, Entrada, true);
        if (ExistePaqueteCliente(Codigo, venta_.IdClienteVenta)) {
            // The flag stays set after this returns; AgregarProductoVenta reads it when the user
            // confirms the quantity.
            esPaquete_ = true;
            return Accion(TAccionCaptura::Paquete);
        }
        if (ganchos_.DecodificarBascula)
            codigoAlterno_ = ganchos_.DecodificarBascula(Codigo);
        if (!codigoAlterno_.Valido && !codigoAlterno_.Mensaje.isEmpty())
            return Aviso(codigoAlterno_.Mensaje, TDestinoMensaje::Caja);
        if (codigoAlterno_.Valido
            && (!ganchos_.ValidarTipoCambioHoy || ganchos_.ValidarTipoCambioHoy())) {
            if (ganchos_.ValidarHorario) {
                const THorarioCategoria h
                    = ganchos_.ValidarHorario(codigoAlterno_.CodigoProducto, 0);
                if (!h.Permitido)
                    return Aviso(h.Mensaje, TDestinoMensaje::InfoProducto);
            }
            productoActual_ = PorNumeroOCodigo(codigoAlterno_.CodigoProducto);
            if (productoActual_.IdProducto > 0) {
                // The label is run through the manual path as if its data had been typed: the
                // shared part of the entry is copied whole, and code, quantity and price are
                // filled in from the label.
                TEntradaManual m;
                static_cast<TEntradaVenta&>(m) = Entrada;
                m.HayCliente = true;
                m.Codigo = productoActual_.NumeroProducto;
                m.Cantidad = FloatToStr(codigoAlterno_.Peso > 0 ? codigoAlterno_.Peso : 1);
                const double factor = codigoAlterno_.FactorConversionUnidad > 0
                    ? codigoAlterno_.FactorConversionUnidad
                    : 1;
                // The label's price goes in as it is; the list price is divided by the label's
                // unit factor first, since AgregarManual does not divide the typed price.
                m.Precio = FloatToStr(codigoAlterno_.Precio > 0
                        ? codigoAlterno_.Precio
                        : PrecioLista(productoActual_, Entrada.ListaPrecios) / factor);
                return AgregarManual(m, StrToFloat(m.Cantidad));
            }
        }
        TResultadoCaptura r
            = Aviso(QStringLiteral("No se encontró el producto"), TDestinoMensaje::InfoProducto);
        // The message is kept and only the action is replaced, so the screen gets both the text
        // and the request to open the search.
        r.Accion = TAccionCaptura::BuscarProducto;
        return r;
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al buscar el producto : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        return Aviso(texto, TDestinoMensaje::Caja);
    }
}

// Checks customer, code and quantity in that order, and each refusal sends the focus to its own
// edit. After that come the exchange rate, the selling hours, the layer or variant choice and the
// package, and only what passes them all reaches AgregarManual.
TResultadoCaptura TCapturaVenta::AgregarProductoVenta(const TEntradaManual& Entrada)
{
    EscribirLogOperaciones("Se agregó producto a la venta : " + Entrada.Folio);
    if (!Entrada.HayCliente)
        return Rechazo("Indique un Cliente", TEditCaptura::Cliente);
    if (Entrada.Codigo.isEmpty())
        return Rechazo("Indique un Producto", TEditCaptura::Producto);
    double cantidad = 0;
    try {
        // Parsed in a try of its own, so that a badly typed number becomes a hint beside the entry
        // instead of a logged error.
        cantidad = StrToFloat(Entrada.Cantidad);
    } catch (const EConvertError&) {
        return Rechazo("El formato de cantidad no es correcto", TEditCaptura::Cantidad);
    }
    if (cantidad <= 0)
        return Rechazo("Indique una Cantidad", TEditCaptura::Cantidad);
    try {
        lista_ = Entrada.ListaPrecios;
        if (ganchos_.ValidarTipoCambioHoy && !ganchos_.ValidarTipoCambioHoy())
            return Accion(TAccionCaptura::Ninguna);
        if (ganchos_.ValidarHorario) {
            const THorarioCategoria h
                = ganchos_.ValidarHorario(Entrada.Codigo, productoActual_.IdProducto);
            if (!h.Permitido)
                return Aviso(h.Mensaje, TDestinoMensaje::InfoProducto);
        }
        if ((ganchos_.MostrarCapas && ganchos_.MostrarCapas(Entrada.Codigo, cantidad))
            || (ganchos_.MostrarCaracteristicas
                && ganchos_.MostrarCaracteristicas(Entrada.Codigo, cantidad)))
            return Accion(TAccionCaptura::Seleccion);
        if (esPaquete_) {
            // Packages are sold whole, so 2.5 is refused. The throw comes before the flag is
            // cleared, and a corrected quantity is still taken as one for the package.
            if (cantidad != std::floor(cantidad))
                throw EConvertError("'" + Entrada.Cantidad + "' is not a valid integer value");
            // Cleared before the hook runs, so that a failure in it does not make the next product
            // count as a package.
            esPaquete_ = false;
            if (ganchos_.AgregarPaquete)
                ganchos_.AgregarPaquete(Entrada.Codigo, venta_.IdClienteVenta, int(cantidad));
            return Accion(TAccionCaptura::Seleccion);
        }
        return AgregarManual(Entrada, cantidad);
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al agregar el producto : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        return Aviso(texto, TDestinoMensaje::Caja);
    }
}

TResultadoCaptura TCapturaVenta::BuscarProductoManual(
    const QString& Codigo, const TEntradaVenta& Entrada)
{
    // With a product already held there is nothing to look up, and the price on screen is left
    // alone.
    if (productoActual_.IdProducto > 0)
        return Accion(TAccionCaptura::Ninguna);
    const TProducto p = CDProductos::ObtenerProductoPorNumero(Codigo);
    if (p.IdProducto < 1)
        return Accion(TAccionCaptura::BuscarProducto);
    TResultadoCaptura r = ElegirProducto(p.IdProducto, Entrada, true);
    // The text is added only when the product was really prepared; a message from a failed load
    // passes through unchanged.
    if (r.Accion == TAccionCaptura::Preparada) {
        r.Mensaje = QStringLiteral("Producto obtenido");
        r.Destino = TDestinoMensaje::Caja;
    }
    return r;
}

TResultadoCaptura TCapturaVenta::AgregarManual(const TEntradaManual& Entrada, double Cantidad)
{
    // Copied and then cleared at once, so that whatever way this method ends no product stays held
    // for the next entry.
    TProducto producto = productoActual_;
    productoActual_ = ProductoVacio();
    // The held product is reused only if its number is still the code in the edit, ignoring case.
    // Otherwise the user has changed the code since, and the product is looked up again.
    if (producto.IdProducto < 1
        || producto.NumeroProducto.compare(Entrada.Codigo, Qt::CaseInsensitive) != 0)
        producto = CDProductos::ObtenerProductoPorNumero(Entrada.Codigo);
    TNuevaLinea n;
    if (ganchos_.TipoCambioPrecio) {
        const TValorTipoCambio tc = ganchos_.TipoCambioPrecio();
        if (!tc.Encontrado)
            return Accion(TAccionCaptura::Ninguna);
        n.TipoCambio = tc.Valor;
    }
    if (producto.IdProducto < 1)
        return Aviso(QStringLiteral("Capture código de producto válido"), TDestinoMensaje::Caja);
    n.Producto = ProductoCaptura(producto.IdProducto);
    n.Cantidad = Cantidad;
    if (producto.UsaUnidades) {
        // With a label, the unit is the label's or none, and the one in the entry is ignored.
        // Without a label an empty unit falls back to the product's Unidad, not to
        // ClaveUnidadVenta as in AgregarEscaneado.
        if (codigoAlterno_.Valido)
            n.ClaveUnidad
                = codigoAlterno_.IdUnidadMedida > 0 ? codigoAlterno_.ClaveUnidad : QString();
        else
            n.ClaveUnidad = Entrada.ClaveUnidad.isEmpty() ? producto.Unidad : Entrada.ClaveUnidad;
        n.Factor = Factor(n.ClaveUnidad, producto.Unidad);
    }
    // The box holds money text, so "$1,234.50" is read as 1234.50 and an empty one as 0.
    const double tecleado = Entrada.Precio.isEmpty()
        ? 0
        : StrToFloat(QString(Entrada.Precio).remove(u'$').remove(u','));
    const bool precioEtiqueta = codigoAlterno_.Valido && codigoAlterno_.Precio > 0;
    // A price on the label is enough by itself; without one, the typed price has to be above 0.
    if (!(tecleado > 0) && !precioEtiqueta)
        return Aviso(SinPrecio(Entrada.ListaPrecios), TDestinoMensaje::Caja);
    // The factor is not applied here, because the price offered by ElegirProducto is already per
    // unit.
    n.Precio = tecleado * n.TipoCambio / TipoCambioVenta(venta_);
    // This covers a price edited by hand while the setting is off. The unit price is then worked
    // out from the typed amount with the product's taxes and both discounts, and replaces the one
    // set above. A price left as offered or taken from a label skips this.
    if (!AjustesCaptura().CambioPrecioProductoUnitario && Entrada.PrecioEditado
        && !precioEtiqueta) {
        // Both discounts are cut to two decimals, halves away from zero, before they enter the
        // calculation: 12.346 becomes 12.35.
        const auto r2
            = [](double v) { return Redondear(v, 2, ModoRedondeo::MitadAlejandoseDeCero); };
        n.Precio = RedondearDecimalesEmpresa(CDProductos::CalcularPrecioUnitario(
            producto.IdProducto, ImpuestosCaptura(producto.IdProducto, venta_.ClienteActual.RFC),
            tecleado, r2(producto.DescuentoProducto), producto.CantidadFiscal,
            r2(venta_.PorcDescuentoCliente)));
    }
    n.PrecioDeEtiqueta = precioEtiqueta;
    n.PrecioEtiqueta = precioEtiqueta ? codigoAlterno_.Precio : 0;
    n.Observaciones = Entrada.Observaciones;
    // Added or refused by the stock or the cost, the entry is done with.
    TResultadoCaptura r = AgregarLinea(n, TDestinoMensaje::Caja, Entrada.ListaPrecios);
    r.CerrarManual = true;
    return r;
}
