/*
 * Keeps the sale held in TVentaEnCurso and its database rows in step while products are added,
 * merged, repriced or removed. Each new line is first compared with the lines already there; a
 * match is repriced with the joint quantity, otherwise a row is inserted. Both roads, and a
 * removal, end in RecalcularTotalesVentaAgil, which derives the header's amounts and the tax rows
 * from the lines. Removed lines stay in the vector with Baja set, so loops over the lines must
 * skip them and positions stay stable. Agregar creates the header row, and a line needs that
 * header's IdPedido in the sale before it can be stored.
 */
#include "sales/CDVentaAgil.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/database/UltimoIdInsertado.h"
#include "core/registers/CDCajas.h"
#include "masterdata/CDClientes.h"
#include "masterdata/CDMonedas.h"
#include "masterdata/CDTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Reloj.h"
#include "products/CDProductos.h"
#include "sales/CDImpuestosDetalles.h"
#include "sales/CDPedidos.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/DesgloseImpuestosGuardados.h"
#include "sales/FormasPagoVentaAgil.h"
#include "sales/FotoVenta.h"
#include "sales/ImpuestosLineaVenta.h"
#include "sales/PedidosVentaAgil.h"
#include "sales/VentaEnCurso.h"

#include <QMap>

namespace {

// The register refused the folio advance (it logged why).
struct TFolioRechazado { };

// Inserts the header and returns its new row id. It opens no transaction of its own; Agregar wraps
// it in one together with the folio advance.
int InsertarEncabezado(const TPedido& p, const TCaja& Caja)
{
    TConsulta c(DatosBrivalaVR(),
        "Insert into IdsPedidos (Fecha, IdAlmacen, IdCliente, IdEstatus, IdVendedor, IdEmpresa, "
        "IdCaja, Serie, FolioVenta, NumeroOrden, CorteCajaRealizado, ClaveMoneda, "
        "ValorTipoCambio, ClaveMonedaBase, Enviado, ObservacionesPedido, Pendiente, FotoAntes, "
        "LatA, LonA, FotoDespues, LatD, LonD, PorcDescuentoGlobal, DescuentoTotal, Referencia) "
        "Values (:PFecha, :PIdAlmacen, :PIdCliente, :PIdEstatus, :PIdVendedor, :PIdEmpresa, "
        ":PIdCaja, :PSerie, :PFolioVenta, :PNumeroOrden, :PCorteCajaRealizado, :PClaveMoneda, "
        ":PValorTipoCambio, :PClaveMonedaBase, :PEnviado, :PObservacionesPedido, :PPendiente, "
        ":PFotoAntes, :PLatA, :PLonA, :PFotoDespues, :PLatD, :PLonD, :PPorcDescuentoGlobal, "
        ":PDescuentoTotal, :PReferencia)");
    c.ParamByName("PFecha").SetAsString(p.Fecha);
    c.ParamByName("PIdAlmacen").SetAsInteger(p.IdAlmacen);
    c.ParamByName("PIdCliente").SetAsInteger(p.IdCliente);
    c.ParamByName("PIdEstatus").SetAsInteger(p.IdEstatus);
    c.ParamByName("PIdVendedor").SetAsInteger(p.IdVendedor);
    c.ParamByName("PIdEmpresa").SetAsInteger(p.IdEmpresa);
    c.ParamByName("PIdCaja").SetAsInteger(Caja.IdCaja);
    c.ParamByName("PSerie").SetAsString(p.Serie);
    c.ParamByName("PFolioVenta").SetAsString(p.Folio);
    c.ParamByName("PNumeroOrden").SetAsString(p.NumeroOrden);
    c.ParamByName("PCorteCajaRealizado").SetAsInteger(p.CorteCajaRealizado ? 1 : 0);
    c.ParamByName("PClaveMoneda").SetAsString(p.ClaveMoneda);
    c.ParamByName("PValorTipoCambio").SetAsFloat(p.ValorTipoCambio);
    c.ParamByName("PClaveMonedaBase").SetAsString(p.ClaveMonedaBase);
    c.ParamByName("PEnviado").SetAsInteger(0);
    c.ParamByName("PObservacionesPedido").SetAsString(QString());
    c.ParamByName("PPendiente").SetAsString(QStringLiteral("0"));
    c.ParamByName("PFotoAntes").SetAsBytes(p.FotoAntes);
    c.ParamByName("PFotoDespues").SetAsBytes(p.FotoDespues);
    // These columns have no value yet when a sale is opened, so they start at 0 rather than being
    // left unbound.
    for (const char* cero :
        { "PLatA", "PLonA", "PLatD", "PLonD", "PPorcDescuentoGlobal", "PDescuentoTotal" })
        c.ParamByName(cero).SetAsFloat(0);
    c.ParamByName("PReferencia").SetAsString(p.Referencia);
    c.ExecSQL();
    // Must directly follow the insert: another insert in between would change which id is the last
    // one.
    return UltimoIdInsertado();
}

// The last line not removed that the new line N is the same as.
int IndiceIgual(const TVentaEnCurso& Venta, const TPedidoDetalle& n)
{
    for (int i = int(Venta.DetallesVentaAgil.size()) - 1; i >= 0; --i) {
        const TPedidoDetalle& e = Venta.DetallesVentaAgil[i];
        if (!e.Baja && e.IdProducto == n.IdProducto
            && e.PrecioUnitarioOriginal == n.PrecioUnitarioOriginal && e.IdPaquete == n.IdPaquete
            && e.IdProdCaracteristica == n.IdProdCaracteristica && e.IdProdCapa == n.IdProdCapa
            && e.ClaveUnidad == n.ClaveUnidad && e.ClaveUnidadBase == n.ClaveUnidadBase
            && e.FactorConversion == n.FactorConversion
            && e.ValorTipoCambioPrecio == n.ValorTipoCambioPrecio
            && e.Observaciones == n.Observaciones)
            return i;
    }
    return -1;
}

// A factor of 0 or below counts as 1, so the result can be used as a divisor: a line without a
// conversion keeps its quantity and price as they are.
double Factor(const TPedidoDetalle& d)
{
    return d.FactorConversion > 0 ? d.FactorConversion : 1;
}

TRespuesta Exito(const QString& Mensaje = QStringLiteral("Éxito"))
{
    return { 0, Mensaje, {} };
}

}

namespace CDVentaAgil {

// Builds the header in memory, then inserts it and advances the folio as one unit. It does not
// touch a TVentaEnCurso, so placing the returned header in the sale is left to the caller.
TPedido Agregar(int IdAlmacen, int IdCliente, int IdEstatus, const QString& ClaveMonedaBase,
    double ValorTipoCambio, const QString& ClaveMoneda, bool CorteCajaRealizado, int Folio,
    const QString& Serie, const TCaja& Caja, const TEmpresa& Empresa, int IdVendedor,
    const QString& Referencia)
{
    TPedido p;
    p.Fecha = MarcaTiempoATexto(Ahora());
    p.IdAlmacen = IdAlmacen;
    p.IdCliente = IdCliente;
    p.IdEstatus = IdEstatus;
    p.IdVendedor = IdVendedor;
    p.IdEmpresa = Empresa.IdEmpresa;
    p.IdCaja = Caja.IdCaja;
    p.Serie = Serie;
    p.Folio = QString::number(Folio);
    // The series and the folio are joined without a separator: series "A" and folio 15 give "A15".
    p.NumeroOrden = Serie + p.Folio;
    p.CorteCajaRealizado = CorteCajaRealizado;
    p.ClaveMoneda = ClaveMoneda;
    p.ValorTipoCambio = ValorTipoCambio;
    p.ClaveMonedaBase = ClaveMonedaBase;
    p.Referencia = Referencia.trimmed();
    p.FotoAntes = FotoSinFoto();
    p.FotoDespues = p.FotoAntes;
    try {
        EnTransaccion([&] {
            p.IdPedido = InsertarEncabezado(p, Caja);
            // A refusal comes back as an answer, not as an exception. It has to be thrown here so
            // that the transaction is undone and the header just inserted does not stay without
            // its folio advance.
            if (CDCajas::IncrementarFolioVentaCaja(Caja, Empresa).IdRespuesta != 0)
                throw TFolioRechazado();
        });
        return p;
    } catch (const TFolioRechazado&) {
        // TFolioRechazado does not derive from std::exception, so it needs its own handler. An
        // empty header is returned instead of p, because p may already carry the id of the row
        // that was undone.
        return {};
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al crear el encabezado de la venta LNVentaAgil.Agregar: " + MensajeDe(e));
        return {};
    }
}

namespace {

    // Adds the quantity of the new line N to an equal line not removed, or stores N; then the
    // header's totals.
    TResultadoProductoAgil AgruparOGuardar(
        TVentaEnCurso& Venta, TPedidoDetalle n, const TEntradaDetalleAgil& Entrada)
    {
        TResultadoProductoAgil r;
        // The line gets its sale's id here, before it can be inserted; whatever the builder left
        // in this field is replaced.
        n.IdPedido = Venta.PedidoVentaAgil.IdPedido;
        const int igual = IndiceIgual(Venta, n);
        if (igual >= 0) {
            // Works on a copy. The line in the vector is replaced by ActualizarDetalleVentaAgil as
            // its last step, after the new quantity has been priced.
            TPedidoDetalle e = Venta.DetallesVentaAgil[igual];
            e.Cantidad += n.Cantidad;
            // The base quantity is derived again from the joint quantity rather than added up: 12
            // plus 12 at factor 12 gives 24 / 12 = 2.
            e.CantidadBase = e.Cantidad / Factor(e);
            ActualizarDetalleVentaAgil(Venta, e, igual, Entrada.ClaveRegimenFiscal,
                Entrada.BuscarImpuestosEn, Entrada.ObservacionesDetalle);
            RecalcularTotalesVentaAgil(Venta);
            return { Exito(), igual, true };
        }
        // The row goes into the database before the line enters the vector, so a refused insert
        // leaves the sale in memory and its totals as they were.
        const TRespuesta a = CDPedidosDetalle::AgregarPedidoDetalleConRespuesta(n);
        if (a.IdRespuesta != 0) {
            r.Respuesta.MensajeRespuesta = a.MensajeRespuesta;
            return r;
        }
        // The line needs its row id before it is kept, since QuitarDetalleVentaAgil later uses
        // IdDetalleLocal to find the row to mark as removed.
        n.IdDetalleLocal = a.ValorRespuesta.toInt();
        Venta.DetallesVentaAgil.push_back(n);
        RecalcularTotalesVentaAgil(Venta);
        return { Exito(), int(Venta.DetallesVentaAgil.size()) - 1, false };
    }

}

TResultadoProductoAgil AgregarProductoVentaAgil(
    TVentaEnCurso& Venta, const TEntradaDetalleAgil& Entrada)
{
    // AgregarDetalleAgil reports failure through a line whose IdProducto is below 1. Such a line
    // must not go on to AgruparOGuardar, which would try to match or store it.
    const TPedidoDetalle n = CDPedidosDetalle::AgregarDetalleAgil(Venta, Entrada);
    if (n.IdProducto < 1) {
        TResultadoProductoAgil r;
        r.Respuesta.MensajeRespuesta
            = QStringLiteral("Ocurrió un error al agregar el producto a la venta");
        return r;
    }
    return AgruparOGuardar(Venta, n, Entrada);
}

// Prices a line that already carries its package data, then hands it to the same merge-or-store
// step as a plain product. Since IdPaquete is part of the comparison there, a component does not
// merge with the same product sold outside the package.
TResultadoProductoAgil AgregarComponentePaqueteVentaAgil(
    TVentaEnCurso& Venta, TPedidoDetalle Linea, const TEntradaDetalleAgil& Entrada)
{
    try {
        const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(Linea.IdProducto);
        // Thrown inside the function's own try, so a missing product is logged and answered with
        // the same message as a pricing failure.
        if (producto.IdProducto < 1)
            throw EConvertError("No existe el producto " + QString::number(Linea.IdProducto));
        // Replaces any notes the line brought. The sale's notes come first and the line's notes
        // follow when present: "Regalo" and "Sin hielo" give "Regalo - Sin hielo", while a single
        // non-empty one stands alone without the dash.
        Linea.Observaciones = Entrada.ObservacionesVenta;
        if (!Entrada.ObservacionesDetalle.isEmpty())
            Linea.Observaciones = Linea.Observaciones.isEmpty()
                ? Entrada.ObservacionesDetalle
                : Linea.Observaciones + " - " + Entrada.ObservacionesDetalle;
        // Passes the line's own price and quantity, so the package's price is the starting point
        // and not the catalogue's.
        PreciarDetalleAgil(Venta, Linea, producto, Linea.PrecioUnitarioOriginal, Linea.Cantidad,
            Entrada.ClaveRegimenFiscal, Entrada.BuscarImpuestosEn);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al agregar el producto a la venta: . LNPedidosDetalle.AgregarDetalleAgil, "
            + MensajeDe(e));
        TResultadoProductoAgil r;
        r.Respuesta.MensajeRespuesta
            = QStringLiteral("Ocurrió un error al agregar el producto a la venta");
        return r;
    }
    return AgruparOGuardar(Venta, Linea, Entrada);
}

// Reprices a copy of the line, stores it and then puts it in the vector. The order matters: the
// promotion may change the price, the notes and the discount percentage, so it is evaluated before
// PreciarDetalleAgil works out the amounts.
TRespuesta ActualizarDetalleVentaAgil(TVentaEnCurso& Venta, TPedidoDetalle Detalle, int Indice,
    const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn,
    const QString& ObservacionesDetalle)
{
    try {
        // The index is checked first so that a bad one ends in the log and the -1 answer, before a
        // product is read or a row is written.
        if (Indice < 0 || Indice >= int(Venta.DetallesVentaAgil.size()))
            throw std::out_of_range("índice de detalle fuera de rango");
        const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(Detalle.IdProducto);
        const double f = Factor(Detalle);
        double precio = Detalle.PrecioUnitarioOriginal;
        QString notas = ObservacionesDetalle;
        // A package's lines keep the package's prices and discounts: no promotion applies to
        // them.
        Venta.PrecioPromocionActual = 0;
        // The promotion is evaluated on the quantity divided by the factor: 24 at factor 12 is
        // offered as 2.
        const PProductoPromocion promocion = Detalle.IdPaquete > 0
            ? PProductoPromocion {}
            : PromocionDetalleAgil(Venta, producto, precio, Detalle.Cantidad / f, f,
                Detalle.ValorTipoCambioPrecio, notas);
        // PrecioPromocionActual was set to 0 before the evaluation, so a value above 0 here
        // belongs to this line and is not left over from an earlier one.
        if (Venta.PrecioPromocionActual > 0) {
            // The promotion's price is divided by the factor to match the line's unit: 120 at
            // factor 12 becomes 10, rounded to the company's decimals. It then takes the place of
            // the line's original price.
            precio = RedondearDecimalesEmpresa(Venta.PrecioPromocionActual / f);
            Detalle.PrecioUnitarioOriginal = precio;
        }
        // New notes replace the old ones instead of being appended. If the line already contains
        // the text it is left alone, so repricing with the same notes does not cut down a longer
        // text such as "Regalo - Sin hielo".
        if (!notas.isEmpty() && !Detalle.Observaciones.contains(notas))
            Detalle.Observaciones = notas;
        // A promotion without a percentage leaves the discount the line already had.
        if (promocion.PorcDescuento > 0)
            Detalle.PorcentajeDescuento = promocion.PorcDescuento;
        PreciarDetalleAgil(Venta, Detalle, producto, precio, Detalle.Cantidad, ClaveRegimenFiscal,
            BuscarImpuestosEn);
        CDPedidosDetalle::ActualizarDatosVentaActualAgil(Detalle);
        CDPedidosDetalle::ActualizasrPrecioProductoOriginla(Detalle);
        CDPedidosDetalle::ActualizarCantidad(Detalle);
        CDPedidosDetalle::ActualizarObservacionesDetalle(Detalle);
        // Last on purpose: an exception in the pricing or in the stores above skips this
        // assignment, and the vector keeps the former line.
        Venta.DetallesVentaAgil[Indice] = Detalle;
        return Exito();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al actualizar el detalle de la venta: . "
                               "LNPedidosDetalle.ActualizarDetalleVentaAgil, "
            + MensajeDe(e));
        return { -1, QStringLiteral("Error al actualizar el detalle de la venta"), {} };
    }
}

namespace {

    // The sale's tax rows as its ticket prints them, worked out of its lines while their
    // products are still in the catalogue, so that a later ticket reads what was charged.
    void GuardarImpuestosVentaAgil(const TVentaEnCurso& Venta)
    {
        const TPedido& venta = Venta.PedidoVentaAgil;
        // Without a stored header there is no id to attach the tax rows to.
        if (venta.IdPedido < 1)
            return;
        try {
            AImpuestoDesglosado filas;
            for (const TImpuestoTicket& f : DesgloseImpuestosLineas(venta, Venta.DetallesVentaAgil))
                filas.push_back({ f.Titulo, f.Importe, f.Clave });
            // The replacement runs in one transaction, so a failure halfway does not leave the
            // sale with part of its tax rows.
            EnTransaccion(
                [&] { CDImpuestosDetalles::ReemplazarImpuestosVenta(venta.IdPedido, filas); });
        } catch (const std::exception& e) {
            // A failure here is logged and goes no further: the header's totals, stored before
            // this call, stay, and the caller is not told.
            EscribirLogExcepciones(
                "Error al guardar los impuestos de la venta LNVentaAgil.RecalcularTotalesVentaAgil: "
                + MensajeDe(e));
        }
    }

}

// Sums the lines from scratch on each call instead of adjusting the former totals, so it can be
// repeated without drift. It must run after a change to the lines. The header is updated first
// because the tax breakdown is worked out from the header as well as from the lines.
void RecalcularTotalesVentaAgil(TVentaEnCurso& Venta)
{
    double total = 0;
    double descuento = 0;
    for (const TPedidoDetalle& d : Venta.DetallesVentaAgil) {
        if (d.Baja)
            continue;
        total += d.Total;
        descuento += d.ImporteDescuento;
    }
    // The sum is rounded once, at the end. With two decimals, two lines of 10.004 give 20.008 and
    // so 20.01, whereas rounding each line first would give 20.00.
    Venta.PedidoVentaAgil.ImporteTotal = RedondearDecimalesEmpresa(total);
    // The balance is set back to the full total on each recalculation; no payment is subtracted
    // here.
    Venta.PedidoVentaAgil.Saldo = Venta.PedidoVentaAgil.ImporteTotal;
    Venta.PedidoVentaAgil.DescuentoTotal = RedondearDecimalesEmpresa(descuento);
    CDPedidos::ActualizarDatosVentaActualAgil(Venta.PedidoVentaAgil);
    GuardarImpuestosVentaAgil(Venta);
}

TRespuesta QuitarDetalleVentaAgil(TVentaEnCurso& Venta, int Indice)
{
    if (Indice < 0 || Indice >= int(Venta.DetallesVentaAgil.size()))
        return { -1, QStringLiteral("Seleccione un detalle de la venta"), {} };
    // The database is changed first. If it refuses, its answer is returned as it is, and the line
    // and the totals in memory remain untouched.
    const TRespuesta r
        = CDPedidosDetalle::BajaDetalle(Venta.DetallesVentaAgil[Indice].IdDetalleLocal);
    if (r.IdRespuesta != 0)
        return r;
    // The line is flagged and not erased, so the positions of the other lines, which callers use
    // as Indice, do not shift.
    Venta.DetallesVentaAgil[Indice].Baja = true;
    RecalcularTotalesVentaAgil(Venta);
    return r;
}

// Empties the sale, gathers the header, lines, customer and currencies in local variables, and
// assigns them to the sale after the checks have passed. A failed check therefore cannot leave a
// half-loaded sale.
TCargaVentaAgil CargarVentaAgil(TVentaEnCurso& Venta, int IdPedido)
{
    LimpiarVentaAgil(Venta);
    TCargaVentaAgil r;
    try {
        TPedido venta = CDPedidos::ObtenerPedidoPorIdPedidoLocal(IdPedido);
        if (venta.IdPedido < 1)
            throw EConvertError("No existe la venta " + QString::number(IdPedido));
        const std::optional<APedidoDetalle> detalles
            = CDPedidosDetalle::ObtenerDetallesPorIdPedido(IdPedido);
        // No value means the lines could not be read, which stops the load. An empty list is
        // different: it is a sale without lines, and it loads.
        if (!detalles)
            throw EConvertError("No se pudieron leer los detalles de la venta");
        const TCliente cliente = CDClientes::ObtenerClientePorIdCliente(venta.IdCliente);
        if (cliente.IdCliente < 1)
            throw EConvertError("No existe el cliente " + QString::number(venta.IdCliente));
        TDatosMoneda moneda;
        moneda.Moneda = CDMonedas::ObtenerMonedaPorIdMoneda(cliente.IdMoneda);
        if (moneda.Moneda.IdMoneda < 1)
            throw EConvertError("El cliente no tiene moneda");
        // The currency comes from the customer's record, but the rate is the one saved in the
        // header, so the sale keeps the rate it was made at.
        moneda.ValorTipoCambio = venta.ValorTipoCambio;
        TDatosMoneda lista;
        lista.Moneda = CDMonedas::ObtenerMonedaPrecioProducto(
            Sesion().EmpresaExtra(), cliente.PrecioProducto);
        if (lista.Moneda.IdMoneda < 1)
            throw EConvertError("La lista de precios del cliente no tiene moneda");
        // Today's rate of the price list's currency (1 for the base currency), so that lines
        // added to the loaded sale are priced.
        lista.ValorTipoCambio = CDTiposCambios::ObtenerValorTipoCambioMonedaEmpresa(
            lista.Moneda, Sesion().IdEmpresaActual());
        double suma = 0;
        for (const TPedidoDetalle& d : *detalles)
            if (!d.Baja)
                suma += d.Total;
        // Applies to a header in status 1 whose total is still 0. With a line of 50 and a removed
        // line of 30, the total and the balance become 50. This changes the header in memory;
        // nothing is stored at this point.
        if (venta.ImporteTotal == 0 && venta.IdEstatus == 1) {
            venta.ImporteTotal = RedondearDecimalesEmpresa(suma);
            venta.Saldo = venta.ImporteTotal;
        }
        Venta.PedidoVentaAgil = venta;
        Venta.DetallesVentaAgil = *detalles;
        Venta.ClienteVenta = cliente;
        Venta.MonedaClienteVentaAgil = moneda;
        Venta.MonedaListaPreciosVentaAgil = lista;
        r.Respuesta = Exito(QStringLiteral("Éxito!"));
        // The currency counts as foreign when the customer's currency differs from the session's
        // base currency.
        r.MonedaExtranjera = moneda.Moneda.IdMoneda != Sesion().MonedaBase().IdMoneda;
        r.ClaveMoneda = moneda.Moneda.Clave;
        r.TipoCambio = TextoDecimalesEmpresa(moneda.ValorTipoCambio);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al cargar la venta LNVentaAgil.CargarVentaAgil: " + MensajeDe(e));
        r.Respuesta = { -1, QStringLiteral("Ocurrió un erro al cargar la venta"), {} };
    }
    return r;
}

// ClienteVenta and both currencies are not reset, so after a failed CargarVentaAgil they are still
// those of the sale before.
void LimpiarVentaAgil(TVentaEnCurso& Venta)
{
    Venta.DetallesVentaAgil.clear();
    Venta.PedidoVentaAgil = PedidoVacio();
    // Units short of a promotion's group do not carry into the next sale.
    Venta.PromocionesContadasVenta.clear();
    Venta.CantidadesPromocionVenta.clear();
    Venta.PaqueteEnCaptura.Olvidar();
    LimpiarDesgloseImpuestos(Venta);
    CDFormasPago::LimpiarFormasPagoVentaAgil(Venta);
}

// Counts lines and adds up quantities. The overall quantity mixes units: lines of 1 PZA, 2 PZA and
// 0.5 KGM give 3 lines and a total of 3.5, with 0.5 KGM and 3 PZA listed apart in the hint.
TCantidadArticulosAgil ActualizarCantidadArticulosVentaAgil(const TVentaEnCurso& Venta)
{
    int lineas = 0;
    double suma = 0;
    QMap<QString, double> porUnidad;
    for (const TPedidoDetalle& d : Venta.DetallesVentaAgil) {
        if (d.Baja)
            continue;
        ++lineas;
        suma += d.Cantidad;
        // QMap creates a missing key with 0, so the first line of a unit needs no special case.
        // The map is ordered by key, which puts KGM before PZA in the hint whatever the order of
        // the lines.
        porUnidad[d.ClaveUnidad] += d.Cantidad;
    }
    TCantidadArticulosAgil r;
    r.Articulos = QString::number(lineas);
    r.CantidadTotal = TextoDecimalesEmpresa(suma);
    r.Sugerencia = "Cantidad Total: " + r.CantidadTotal + "\r\n";
    for (auto u = porUnidad.cbegin(); u != porUnidad.cend(); ++u)
        r.Sugerencia += TextoDecimalesEmpresa(u.value()) + u.key() + "\r\n";
    return r;
}

QString TextoTotalVentaAgil(const TVentaEnCurso& Venta)
{
    // Reads the total kept in the header, so RecalcularTotalesVentaAgil must have run since the
    // last change to the lines.
    return TextoDinero(Sesion().MascaraMoneda(), Venta.PedidoVentaAgil.ImporteTotal) + " "
        + Venta.MonedaClienteVentaAgil.Moneda.Clave;
}

bool ValidarComboMonedasModuloPago(bool ComboConFoco, int ElementosCombo)
{
    return !ComboConFoco && ElementosCombo > 0;
}

}
