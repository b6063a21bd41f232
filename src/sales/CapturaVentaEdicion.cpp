/*
 * Handles changes to lines already on the sale: cell edits, the global discount, deletion, loading
 * stored lines, emptying the sale and adding up its totals. A change is made on a copy of the
 * model's lines, which then goes to Recalcular, or to Publicar when no lines remain, so a refusal
 * or a failed pricing leaves the grid's lines as they were. Expected refusals come back as
 * TResultadoCaptura values, while exceptions from pricing or storage are caught in the edit,
 * discount and delete methods and turned into messages. Once an edit, discount or deletion
 * succeeds, GuardarEnEspera runs last, so a held sale is written back with the recalculated lines.
 * Totales reads both the lines and the sale's tax map, so the two have to change together.
 */
#include "core/Sesion.h"
#include "sales/CapturaVenta.h"

#include "core/Logs.h"
#include "core/database/TransaccionBD.h"
#include "core/utilities/LNUtilerias.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Redondeo.h"
#include "sales/AjustesCaptura.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/DescuentosLinea.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/ImporteConLetraVenta.h"
#include "sales/ImpuestosLineaVenta.h"
#include "sales/VentaEnCurso.h"

#include <algorithm>
#include <optional>

namespace {

// The Rechazada action tells EditarCelda to skip the recalculation and redraw the row with its
// accepted values.
TResultadoCaptura Rechazo(const QString& Mensaje)
{
    return { TAccionCaptura::Rechazada, Mensaje, TDestinoMensaje::Caja };
}

// A number typed in a cell, without "$" and ","; nothing when it does not read.
std::optional<double> Numero(QString Texto)
{
    // Separators are dropped wherever they stand, so "$1,250.50" reads as 1250.5. A failed
    // conversion becomes an empty optional, which lets callers test for unreadable and
    // out-of-range input in one condition.
    Texto.remove(u'$').remove(u',');
    try {
        return StrToFloat(Texto);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// Halves move away from zero: 0.125 gives 0.13 and -0.125 gives -0.13.
double R2(double Valor)
{
    return Redondear(Valor, 2, ModoRedondeo::MitadAlejandoseDeCero);
}

}

// A manager may edit the quantity, price and discount columns; the product discount permission
// opens the discount column alone. A finished sale blocks both. EditarCelda asks again when the
// value arrives, so the page's own check before opening the cell is not the only one.
bool TCapturaVenta::PuedeEditar(int Columna, const TPermisosEdicion& Permisos)
{
    const bool editable = Columna == TModeloDatosVenta::ColCantidad
        || Columna == TModeloDatosVenta::ColPrecioU || Columna == TModeloDatosVenta::ColDescuento;
    return editable && !Permisos.VentaCargada
        && (Permisos.ModoGerente
            || (Columna == TModeloDatosVenta::ColDescuento && Permisos.DescuentoProducto));
}

// Works on the caller's copy of the line and writes to it only after the checks of that column
// pass. It does no pricing: amounts and taxes stay stale until Recalcular runs. An accepted value
// returns the default result, whose action is Ninguna, so callers must compare with Rechazada and
// not read Ninguna as a failure.
TResultadoCaptura TCapturaVenta::RevisarEdicion(TLineaVenta& l, int Columna, const QString& Texto)
{
    TPedidoDetalle& d = l.Detalle;
    if (Columna == TModeloDatosVenta::ColCantidad) {
        const QString filtrado
            = LNUtilerias::FiltrarNumeroDecimal(QString(Texto).remove(u','), DecimalesEmpresa());
        if (filtrado.isEmpty())
            return Rechazo(QStringLiteral("Indique una Cantidad de Producto Válida"));
        if (StrToFloat(filtrado) <= 0)
            return Rechazo(QStringLiteral("La cantidad ingresada debe ser mayor a 0"));
        // The hook runs before Cantidad is overwritten because it receives the line with its old
        // quantity next to the new one. Without a hook the quantity is accepted unchecked.
        if (ganchos_.ValidarExistenciaDetalle
            && !ganchos_.ValidarExistenciaDetalle(d, StrToFloat(filtrado)))
            return Rechazo(QStringLiteral("El producto no cuenta con existencia suficiente"));
        d.Cantidad = RedondearDecimalesEmpresa(StrToFloat(filtrado));
        return {};
    }
    if (Columna == TModeloDatosVenta::ColPrecioU) {
        const std::optional<double> tecleado = Numero(Texto);
        if (!tecleado || *tecleado < 0)
            return Rechazo(QStringLiteral("Indique un precio unitario válido"));
        const TAjustesCaptura& a = AjustesCaptura();
        const TProducto& p = ProductoCaptura(d.IdProducto);
        double precio = *tecleado;
        // With this setting off, the typed figure is not yet the unit price: it is converted using
        // the line and customer discounts, both rounded to two decimals, and the customer's and
        // company's tax data. With it on, the figure is taken as typed.
        if (!a.CambioPrecioProductoUnitario)
            precio = RedondearDecimalesEmpresa(
                PrecioUnitarioDeTecleado(d, precio, R2(d.PorcentajeDescuento),
                    R2(PorcentajeClienteLinea(l, venta_.PorcDescuentoCliente)),
                    venta_.ClienteActual.RFC, a.ClaveRegimenFiscal, a.BuscarImpuestosEn));
        // The product's cost is brought to the line's unit by dividing by the conversion factor; a
        // factor of zero or less counts as 1. For example, a cost of 120 with factor 12 gives 10,
        // and a 20% margin raises the floor to 12: a price of 11.99 is refused and 12 passes.
        const double costo = p.PrecioCosto / (d.FactorConversion > 0 ? d.FactorConversion : 1);
        const double margen = a.CostoPorMargen ? p.MargenUtilidad : a.MasPorcentajeCosto;
        if (a.ValidacionCosto && costo + costo * margen / 100 > precio)
            return Rechazo(QStringLiteral("El precio unitario del producto  es menor a su costo!"));
        // PrecioBase is what the next recalculation starts from, and PrecioUnitarioOriginal
        // carries the same value in the detail, from which CargarDetalles restores it.
        l.PrecioBase = RedondearDecimalesEmpresa(precio);
        d.PrecioUnitarioOriginal = l.PrecioBase;
        return {};
    }
    // PuedeEditar admits just three columns, so what reaches this point is the discount. Both 0
    // and 100 are accepted.
    const std::optional<double> pct = Numero(Texto);
    if (!pct || *pct < 0 || *pct > 100)
        return Rechazo(QStringLiteral("Indique un porcentaje válido entre 0 y 100"));
    d.PorcentajeDescuento = PorcentajeMostrado(*pct);
    l.DescuentoTecleado = d.PorcentajeDescuento;
    return {};
}

TResultadoCaptura TCapturaVenta::EditarCelda(
    int Fila, int Columna, const QString& Texto, const TPermisosEdicion& Permisos)
{
    EscribirLogOperaciones(
        QStringLiteral("Se editó col. %1 de grid en pantalla de ventas").arg(Columna));
    // The row test must come before the lines are indexed, since a negative row cast to size_t
    // would become a huge index.
    if (venta_.VentaCargada || !PuedeEditar(Columna, Permisos) || Fila < 0
        || Fila >= modelo_.rowCount())
        return { TAccionCaptura::Ninguna };
    ALineaVenta lineas = modelo_.Lineas();
    TResultadoCaptura rechazo;
    try {
        // The stock a quantity check moves goes back when the recalculation fails.
        EnTransaccion([&] {
            // A refusal is returned and not thrown, so the transaction ends normally and the
            // result is examined afterwards. An exception from the check or the recalculation
            // leaves through the catch below.
            rechazo = RevisarEdicion(lineas[std::size_t(Fila)], Columna, Texto);
            if (rechazo.Accion != TAccionCaptura::Rechazada)
                Recalcular(std::move(lineas), false, lista_);
        });
    } catch (const std::exception&) {
        modelo_.RefrescarFila(Fila);
        return Rechazo(QStringLiteral("Ingrese únicamente valores válidos"));
    }
    if (rechazo.Accion == TAccionCaptura::Rechazada) {
        modelo_.RefrescarFila(Fila);
        return rechazo;
    }
    GuardarEnEspera(3);
    return { TAccionCaptura::Agregada };
}

TResultadoCaptura TCapturaVenta::AplicarDescuentoGlobal(const QString& Texto)
{
    if (Texto.isEmpty())
        return { TAccionCaptura::Ninguna };
    const std::optional<double> pct = Numero(Texto);
    TResultadoCaptura r;
    if (!pct || *pct < 0 || *pct > 100) {
        r = { TAccionCaptura::Rechazada,
            QStringLiteral("El porcentaje debe ser mayor o igual que 0 y menor o igual a 100"),
            TDestinoMensaje::Caja };
        r.TextoEdicion = FormatFloat(QStringLiteral("###0.00"), venta_.DescuentoGlobalActual);
        return r;
    }
    const double anterior = venta_.DescuentoGlobalActual;
    // Recalcular takes no discount argument, so the new percentage has to be on the sale before it
    // runs; the catch puts the previous one back. On an empty grid the percentage is simply kept.
    venta_.DescuentoGlobalActual = *pct;
    try {
        if (!modelo_.Lineas().empty())
            Recalcular(modelo_.Lineas(), false, lista_);
    } catch (const std::exception& e) {
        venta_.DescuentoGlobalActual = anterior;
        const QString texto
            = "Error al actualizar precios en detalle venta. MetodoActualizaPreciosGrid : "
            + MensajeDe(e);
        EscribirLogExcepciones(texto);
        r = { TAccionCaptura::Rechazada, NombreClase(e) + " " + texto, TDestinoMensaje::Caja };
        r.TextoEdicion = FormatFloat(QStringLiteral("###0.00"), anterior);
        return r;
    }
    GuardarEnEspera(3);
    r.Accion = TAccionCaptura::Agregada;
    r.TextoEdicion = FormatFloat(QStringLiteral("###0.00"), venta_.DescuentoGlobalActual);
    return r;
}

TResultadoCaptura TCapturaVenta::Eliminar(int FilaSeleccionada, bool ModoGerente)
{
    // The key is requested only when a row is selected in a grid with lines. Otherwise the call
    // goes straight on, so the user gets the "no data" or "select a row" message without being
    // asked for a key first.
    if (modelo_.rowCount() > 0 && FilaSeleccionada >= 0 && !ModoGerente
        && AjustesCaptura().AutorizarEliminacion)
        return { TAccionCaptura::ClaveGerente };
    return EliminarDetallesSeleccionados(FilaSeleccionada);
}

TResultadoCaptura TCapturaVenta::EliminarDetallesSeleccionados(int FilaSeleccionada)
{
    EscribirLogOperaciones("Se eliminó producto de la pantalla de ventas");
    if (modelo_.rowCount() == 0)
        return { TAccionCaptura::Mensaje, QStringLiteral("No hay datos en la tabla"),
            TDestinoMensaje::Caja };
    if (FilaSeleccionada < 0 || FilaSeleccionada >= modelo_.rowCount())
        return { TAccionCaptura::Mensaje,
            QStringLiteral("Seleccione uno o más registros a eliminar"), TDestinoMensaje::Caja };
    try {
        ALineaVenta lineas = modelo_.Lineas();
        // Copied by value because the erase below destroys the line, while its ids and base
        // quantity are still needed to delete the stored row and return the stock.
        const TPedidoDetalle d = lineas[std::size_t(FilaSeleccionada)].Detalle;
        lineas.erase(lineas.begin() + FilaSeleccionada);
        // The others are priced first: a line that cannot be priced leaves the sale as it was.
        try {
            // Promotions are evaluated again because the removed line may have counted towards
            // one. With no lines left there is nothing to price, so the promotion counts and the
            // tax breakdown are cleared directly.
            if (lineas.empty()) {
                venta_.PromocionesContadasVenta.clear();
                venta_.CantidadesPromocionVenta.clear();
                LimpiarDesgloseImpuestos(venta_);
                Publicar({});
            } else
                Recalcular(std::move(lineas), true, lista_);
        } catch (const std::exception& e) {
            const QString texto = NombreClase(e)
                + " Error al actualizar precios en detalle venta. RecalcularPromociones : "
                + MensajeDe(e);
            EscribirLogExcepciones(texto);
            return { TAccionCaptura::Mensaje, texto, TDestinoMensaje::Caja };
        }
        EnTransaccion([&] {
            // An id of zero means there is no stored row, layer or variant to act on. The row
            // deletion and the stock returns share one transaction, so they take effect together
            // or not at all.
            if (d.IdDetalleLocal > 0)
                CDPedidosDetalle::EliminarDetalleVenta(d.IdDetalleLocal);
            if (d.IdProdCapa > 0 && ganchos_.AumentarExistenciaCapa)
                ganchos_.AumentarExistenciaCapa(d.IdProdCapa, d.CantidadBase);
            if (d.IdProdCaracteristica > 0 && ganchos_.AumentarExistenciaCaracteristica)
                ganchos_.AumentarExistenciaCaracteristica(d.IdProdCaracteristica, d.CantidadBase);
        });
        GuardarEnEspera(3);
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al eliminar detalle venta : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        return { TAccionCaptura::Mensaje, texto, TDestinoMensaje::Caja };
    }
    return { TAccionCaptura::Agregada };
}

// Product data comes from the product record, while quantities, prices and notes come from the
// stored detail. The original unit price becomes the base price, and promotions are not evaluated
// again.
void TCapturaVenta::CargarDetalles(const APedidoDetalle& Detalles)
{
    ALineaVenta lineas;
    for (const TPedidoDetalle& d : Detalles) {
        const TProducto& p = ProductoCaptura(d.IdProducto);
        TLineaVenta l;
        l.Detalle = d;
        l.NumeroProducto = p.NumeroProducto;
        l.Descripcion = p.Descripcion;
        l.IdLocal = p.IdLocal;
        l.IdCategoria = p.IdCategoria;
        l.UsaUnidades = p.UsaUnidades;
        l.DescuentoProducto = p.DescuentoProducto;
        l.PrecioBase = d.PrecioUnitarioOriginal;
        l.ObservacionesCapturadas = d.Observaciones;
        lineas.push_back(l);
    }
    Recalcular(std::move(lineas), false, lista_);
}

void TCapturaVenta::LimpiarParaNuevaVenta()
{
    productoActual_ = ProductoVacio();
    codigoAlterno_ = CodigoAlternoVacio();
    esPaquete_ = false;
    venta_.IdVentaEnEspera = 0;
    venta_.LimpiarGuardado();
    venta_.VentaCargada = false;
    venta_.DescuentoGlobalActual = 0;
    venta_.PorcDescuentoCliente = 0;
    venta_.PromocionesContadasVenta.clear();
    venta_.CantidadesPromocionVenta.clear();
    venta_.PrecioPromocionActual = 0;
    venta_.PaqueteEnCaptura.Olvidar();
    LimpiarDesgloseImpuestos(venta_);
    // Each sale starts from the settings, products and tax lines as stored now.
    InvalidarCacheCaptura();
    // Published last, after the tax breakdown and discounts are reset, because the totals are
    // worked out on a change of lines and Totales also reads the sale's tax map.
    Publicar({});
}

TTotalesVenta TCapturaVenta::Totales() const
{
    TTotalesVenta t;
    for (const TLineaVenta& l : modelo_.Lineas()) {
        t.SubTotal += l.Detalle.SubTotal;
        t.Total += l.Detalle.Total;
        t.Descuento += l.Detalle.ImporteDescuento;
    }
    for (auto it = venta_.TotalesImpuestosVenta.cbegin(); it != venta_.TotalesImpuestosVenta.cend();
         ++it) {
        // Keys that match neither group are left out of both figures, though they remain in the
        // sale's map.
        if (it.key().startsWith(u"TrasladadoIVA"))
            t.IVA += it.value();
        else if (it.key() == u"IEPS" || it.key().startsWith(u"TrasladadoIEPS"))
            t.IEPS += it.value();
    }
    const bool vacia = modelo_.Lineas().empty();
    const auto texto = [vacia](double v) {
        return vacia ? QStringLiteral("$0") : FormatFloat(Sesion().MascaraNumero(), v);
    };
    t.TextoSubTotal = texto(t.SubTotal);
    t.TextoIVA = texto(t.IVA);
    t.TextoIEPS = texto(t.IEPS);
    t.TextoTotal = texto(t.Total);
    t.TextoDescuento = FormatFloat(Sesion().MascaraNumero(), t.Descuento);
    t.MostrarDescuento = t.Descuento > 0;
    if (t.Total > 0)
        t.ImporteConLetra
            = NumeroALetraVenta(venta_.MonedaVenta, RedondearDecimalesEmpresa(t.Total));
    t.CantidadProductos = FormatFloat(Sesion().MascaraNumero(), double(modelo_.rowCount()));
    double cantidad = 0;
    QMap<QString, double> porUnidad;
    // Withdrawn lines are skipped here, unlike in the amounts and the row count above. Lines of 2
    // and 3 in one unit and 1.5 in another give 6.5 in all, with 5 and 1.5 in the hint, listed in
    // unit key order.
    for (const TLineaVenta& l : modelo_.Lineas())
        if (!l.Detalle.Baja) {
            cantidad += l.Detalle.Cantidad;
            porUnidad[l.Detalle.ClaveUnidad] += l.Detalle.Cantidad;
        }
    t.CantidadUnidades = TextoDecimalesEmpresa(cantidad);
    t.SugerenciaCantidadUnidades = "Cantidad Total: " + t.CantidadUnidades + "\r\n";
    for (auto it = porUnidad.cbegin(); it != porUnidad.cend(); ++it)
        t.SugerenciaCantidadUnidades += TextoDecimalesEmpresa(it.value()) + " " + it.key() + "\r\n";
    return t;
}

bool TCapturaVenta::ExisteDetalleImporteCero() const
{
    const ALineaVenta& lineas = modelo_.Lineas();
    // Rounding comes first, so an amount too small for the company's decimals counts as zero; with
    // two decimals, 0.004 does. A sale without lines gives false.
    return std::any_of(lineas.begin(), lineas.end(),
        [](const TLineaVenta& l) { return RedondearDecimalesEmpresa(l.Detalle.Total) == 0; });
}
