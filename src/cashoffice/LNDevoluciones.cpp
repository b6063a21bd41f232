/*
 * Keeps a customer return from its first line to its confirmation or cancellation. The writing
 * operations run inside Atomico, where a step that fails throws through Exigir and the stored work
 * is undone as a whole. Adding, deleting, confirming and cancelling from the screen share one
 * TDevolucionEnCurso, which is reread from the stored rows only after the transaction has
 * succeeded. The status drives the flow: 1 is open, 2 confirmed with its goods back in stock, 3
 * cancelled with its lines gone. The Validar and Pregunta functions store nothing; they answer
 * with a refusal or with the text to show.
 */
#include "cashoffice/LNDevoluciones.h"

#include "cashoffice/DevolucionesCanceladasCorte.h"
#include "cashoffice/DevolucionesPorCancelar.h"
#include "cashoffice/FormatosDevolucion.h"
#include "cashoffice/LNDetalleDevolucion.h"
#include "cashoffice/PasosGuardadoDevolucion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/TransaccionBD.h"
#include "core/registers/LNCajas.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "products/CDExistenciaCapas.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "sales/LNPedidos.h"
#include "sales/LNPedidosDetalle.h"

#include <stdexcept>

namespace LNDevoluciones {

namespace {

    // Ends a transaction with the answer that stopped it.
    struct ERespuestaFallida : std::runtime_error {
        // The base class is built before the member, so the message is read from `r` before `r` is
        // moved into `respuesta`.
        explicit ERespuestaFallida(TRespuesta r)
            : std::runtime_error(r.MensajeRespuesta.toStdString())
            , respuesta(std::move(r))
        {
        }
        // The whole answer travels with the exception, so Atomico can hand the caller the code and
        // text of the very step that refused.
        TRespuesta respuesta;
    };

    // Any id other than 0 counts as a refusal. It is meant for code running under Atomico, which
    // catches the exception and turns it back into an answer.
    void Exigir(const TRespuesta& r)
    {
        if (r.IdRespuesta != 0)
            throw ERespuestaFallida(r);
    }

    // For steps that only tell success or failure: the answer is built here with id -1 and the
    // given text.
    void Exigir(bool hecho, const QString& mensaje)
    {
        if (!hecho)
            throw ERespuestaFallida({ -1, mensaje, {} });
    }

    // Encabezado, Folio, Detalle and Totales are announced from inside the transaction, so an
    // exception thrown by the hook there undoes the work. Confirmado is announced after the
    // commit, when nothing can be rolled back.
    void AvisarPasoDevolucion(TPasoDevolucion paso)
    {
        GanchosGuardadoDevolucion().AlTerminarPasoDevolucion(paso);
    }

    // Runs `trabajo` in one transaction; a refusal or error rolls all of it back and answers
    // the refusal (or `mensajeError` for an unexpected error, logged).
    template <class F> TRespuesta Atomico(F&& trabajo, const QString& mensajeError)
    {
        // ERespuestaFallida is itself a std::exception, so its handler has to come first. In the
        // other order every refusal would be logged as an error and its own message replaced by
        // `mensajeError`.
        try {
            EnTransaccion(trabajo);
            return { 0, QStringLiteral("Éxito"), {} };
        } catch (const ERespuestaFallida& e) {
            return e.respuesta;
        } catch (const std::exception& e) {
            EscribirLogExcepciones(NombreClase(e) + u' ' + mensajeError + u' ' + MensajeDe(e));
            return { -1, mensajeError, {} };
        }
    }

    // Header opened inside the caller's transaction, folio advanced; its local id.
    TDevolucion AbrirDevolucion(const TAperturaDevolucion& apertura)
    {
        // The register is looked up again by id instead of using the session's copy, and this same
        // `caja` gives the header its folio and is then advanced. An id of 0 means it was not
        // found, and the return is not opened.
        const TCaja caja = LNCajas::ObtenerCajaPorIdCaja(
            Sesion().CajaDevolucion().IdCaja, Sesion().CajaDevolucion().IdEmpresa);
        Exigir(caja.IdCaja != 0, QStringLiteral("Ocurrió un error al agregar la devolución."));
        TDevolucion encabezado = EncabezadoDevolucion(apertura, caja);
        const TRespuesta alta = LNDevoluciones::AgregarDevolucionRetornaId(encabezado);
        Exigir(alta);
        // The new id comes back as text. The first line and the totals are stored under it, so it
        // must be set before this header is returned.
        encabezado.IdDevolucionLocal = alta.ValorRespuesta.toInt();
        AvisarPasoDevolucion(TPasoDevolucion::Encabezado);
        // The header already carries the folio as it stood before this step. Because both happen
        // in one transaction, a failure here leaves neither a header without its folio advanced
        // nor a folio spent without a header.
        Exigir(LNCajas::IncrementarFolioDevolucionCaja(caja, apertura.TipoPago).IdRespuesta == 0,
            QStringLiteral("Ocurrió un error al agregar la devolución."));
        AvisarPasoDevolucion(TPasoDevolucion::Folio);
        return encabezado;
    }

    // Sums the lines as stored, so it has to run after the insert or delete it accounts for, and
    // in the same transaction.
    void GuardarTotales(int idDevolucion)
    {
        Exigir(RecalcularTotalesDevolucion(
                   LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(idDevolucion),
                   idDevolucion),
            QStringLiteral("Ocurrió un error al actualizar los totales de la devolución"));
        AvisarPasoDevolucion(TPasoDevolucion::Totales);
    }

    // The return's state after a committed change of it.
    void ReleerDevolucionActual(TDevolucionEnCurso& d)
    {
        // Call it only after the transaction succeeded: after a refusal the state on screen must
        // stay as it was.
        d.DevolucionActual
            = CDDevoluciones::ObtenerDevolucionPorId(d.DevolucionActual.IdDevolucionLocal);
        d.DetallesDevolucionActual = LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(
            d.DevolucionActual.IdDevolucionLocal);
    }

    // The warehouse the sale was made in; the current one for a sale that names none.
    int AlmacenDeVenta(int idPedido)
    {
        const int almacen = LNPedidos::ObtenerPedidoPorIdPedidoLocal(idPedido).IdAlmacen;
        return almacen > 0 ? almacen : Sesion().IdAlmacenActual();
    }

    // Moves each returned line's base quantity (`signo` 1 back in, -1 out again) to the layer
    // (series, lot, customs paper) or variant its sale line was sold from, in that sale's
    // warehouse; a product kept by neither moves nothing. Inside the caller's transaction.
    void MoverExistenciasDevueltas(const ADetalleDevolucion& detalles, double signo)
    {
        for (const TDetalleDevolucion& d : detalles) {
            const TPedidoDetalle venta
                = LNPedidosDetalle::ObtenerDetallePedidoPorIdDetalle(d.IdDetallePedido);
            // A sale line that names both a layer and a variant moves only the layer. The quantity
            // is the one in base units: a line with CantidadBase 6 moves 6 when confirmed and -6
            // when cancelled.
            if (venta.IdProdCapa > 0)
                CDExistenciaCapas::MoverExistenciaCapa(
                    venta.IdProdCapa, signo * d.CantidadBase, AlmacenDeVenta(venta.IdPedido));
            else if (venta.IdProdCaracteristica > 0)
                CDExistenciaCaracteristicas::MoverExistenciaCaracteristica(
                    venta.IdProdCaracteristica, signo * d.CantidadBase,
                    AlmacenDeVenta(venta.IdPedido));
        }
    }

    QString ClaveMonedaBaseEmpresa(int idEmpresa)
    {
        return LNMonedas::ObtenerMonedaPorIdMoneda(
            LNEmpresas::ObtenerEmpresaPorIdEmpresa(idEmpresa).IdMoneda)
            .Clave;
    }

}

// Warehouse, seller and folio come from the register, customer and discount from the sale, and the
// company from the session. The sums of the lines are not known yet; GuardarTotales stores them
// once the first line is in.
TDevolucion EncabezadoDevolucion(const TAperturaDevolucion& Apertura, const TCaja& Caja)
{
    TDevolucion d;
    d.IdAlmacen = Caja.IdAlmacen;
    d.IdCliente = Apertura.Venta.IdCliente;
    d.IdVendedor = Caja.IdInfoVendedor;
    d.IdEstatusDevolucion = 1;
    d.Referencia = Apertura.Referencia.trimmed();
    d.PorcDescuento = Apertura.Venta.PorcDescuentoGlobal;
    d.ImporteDescuento = Apertura.Venta.DescuentoTotal;
    d.Observaciones = Apertura.Observaciones;
    d.IdRazonDevolucion = Apertura.IdRazonDevolucion;
    d.IdEmpresa = Sesion().IdEmpresaActual();
    d.FechaHoraAlta = Ahora();
    d.ClaveMonedaExtranjera = Apertura.Venta.ClaveMonedaBase.isEmpty()
        ? ClaveMonedaBaseEmpresa(Sesion().IdEmpresaActual())
        : Apertura.Venta.ClaveMonedaBase;
    d.ValorTipocambio = 1;
    d.IdCaja = Caja.IdCaja;
    // Series and folio are picked by the same payment type that AbrirDevolucion passes when it
    // advances the folio. If they differed, one pair would be used and the other advanced.
    d.Serie = LNCajas::ObtenerSerieDevolucionCaja(Caja, Apertura.TipoPago);
    d.Folio = LNCajas::ObtenerFolioDevolucionCaja(Caja, Apertura.TipoPago);
    return d;
}

TRespuesta ValidarVentaElegible(const TDevolucion& Devolucion, const TVentaCandidata& Candidata,
    int TipoPagoRecordado, const QString& RazonSocialCliente)
{
    const TPedido& venta = Candidata.Venta;
    // With 1 remembered, a sale of type 2 is refused as "Contado"; any type other than 1 is worded
    // that way. A remembered 0 skips the check.
    if (TipoPagoRecordado > 0 && Candidata.TipoPago != TipoPagoRecordado)
        return { -1,
            "No es posible seleccionar la venta debido a que es venta a "
                + (Candidata.TipoPago == 1 ? QStringLiteral("Crédito") : QStringLiteral("Contado"))
                + " y no corresponde al tipo de venta agregada con anterioridad.",
            {} };
    // Before the header exists the return has no customer of its own to compare with, so the first
    // sale sets it.
    if (Devolucion.IdDevolucionLocal > 0 && venta.IdCliente != Devolucion.IdCliente)
        return { -1,
            "La venta " + venta.NumeroOrden + " no pertenece al cliente " + RazonSocialCliente,
            {} };
    if (venta.IdEstatus == 1 || venta.IdEstatus == 3)
        return { -1,
            "No se puede devolver un producto de una venta con estatus " + Candidata.Estatus, {} };
    return ValidarVentaParaDevolucion(Devolucion, venta);
}

TRespuesta ValidarCantidadRestante(
    double Vendida, const ADetalleDevolucion& Devueltas, double Pedida, const QString& ClaveUnidad)
{
    // Quantities summed in binary may be a hair off their decimal text.
    constexpr double holgura = 1e-6;
    // Sold 0.3 with 0.1 and 0.1 returned leaves 0.09999999999999998 in binary, a little under a
    // further 0.1. The tolerance lets that last 0.1 through. With 5 sold and 2 and 1.5 returned,
    // 1.5 is left, so 2 is refused.
    double restante = Vendida;
    for (const TDetalleDevolucion& d : Devueltas)
        restante -= d.Cantidad;
    // A weight keeps its grams: 1.294 kg sold come back whole.
    if (Pedida > 0 && Pedida <= restante + holgura)
        return { 0, QStringLiteral("Éxito"), {} };
    // A remainder within the tolerance counts as nothing left. A request of 0 or less also ends in
    // a refusal, and while units remain it gets the message naming them.
    if (restante <= holgura)
        return { -1, QStringLiteral("No quedan unidades por devolver"), {} };
    const QString unidad = ClaveUnidad.isEmpty() ? QStringLiteral("unidades") : ClaveUnidad;
    return { -1, "No puede devolver mas de " + TextoCantidadDevolucion(restante) + unidad, {} };
}

QString UnidadLineaVendida(const TPedidoDetalle& Vendida, const QString& UnidadProducto)
{
    return !Vendida.ClaveUnidad.isEmpty()    ? Vendida.ClaveUnidad
        : !Vendida.ClaveUnidadBase.isEmpty() ? Vendida.ClaveUnidadBase
                                             : UnidadProducto;
}

TRespuesta AgregarDetalleDevolucion(TDevolucionEnCurso& Devolucion,
    const TAperturaDevolucion& Apertura, const LNDetalleDevolucion::TDetalleCapturado& Capturado,
    const QString& Unidad)
{
    // The transaction works on copies of the line and the header. `Devolucion` is not written
    // until it has succeeded, so a refusal leaves the caller's state untouched.
    TDetalleDevolucion Detalle = Capturado.Detalle;
    const bool nueva = Devolucion.DevolucionActual.IdDevolucionLocal <= 0;
    TDevolucion encabezado = Devolucion.DevolucionActual;
    int idDetalle = 0;
    const TRespuesta r = Atomico(
        [&] {
            if (nueva)
                encabezado = AbrirDevolucion(Apertura);
            // Read before the insert, or the new line would count against itself. The quantity
            // check and the price adjustment use this same list, so both see the same earlier
            // returns.
            const ADetalleDevolucion anteriores
                = LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDetallePedido(
                    Detalle.IdDetallePedido);
            Exigir(ValidarCantidadRestante(
                Capturado.Vendida.Cantidad, anteriores, Detalle.Cantidad, Unidad));
            Detalle = LNDetalleDevolucion::DetalleAjustadoAlCobro(Capturado, anteriores);
            // Set after the adjustment because that call replaces the whole of `Detalle`. The ids
            // come from `encabezado`, which AbrirDevolucion has just filled in when the return is
            // new.
            Detalle.IdDevolucion = encabezado.IdDevolucionLocal;
            Detalle.IdAlmacen = encabezado.IdAlmacen;
            const TRespuesta alta = LNDetalleDevolucion::AgregarDetalleDevolucionRetornaId(Detalle);
            Exigir(alta);
            idDetalle = alta.ValorRespuesta.toInt();
            AvisarPasoDevolucion(TPasoDevolucion::Detalle);
            GuardarTotales(encabezado.IdDevolucionLocal);
        },
        QStringLiteral("Ocurrió un error al agregar el detalle a la devolución."));
    if (r.IdRespuesta != 0)
        return r;
    AvisarPasoDevolucion(TPasoDevolucion::Confirmado);
    // Only the first line fixes the payment type and advances the folio, so only then is the
    // session's register reloaded; otherwise it would keep the folio just used.
    if (nueva) {
        Devolucion.TipoPagoDevolucion = Apertura.TipoPago;
        const TCaja& caja = Sesion().CajaDevolucion();
        CambiarSesion().ElegirCajaDevolucion(
            LNCajas::ObtenerCajaPorIdCaja(caja.IdCaja, caja.IdEmpresa));
    }
    // The reread looks the return up by this id, which for a new return is still unset in
    // `Devolucion`.
    Devolucion.DevolucionActual.IdDevolucionLocal = encabezado.IdDevolucionLocal;
    ReleerDevolucionActual(Devolucion);
    return { 0, r.MensajeRespuesta, QString::number(idDetalle) };
}

// The totals are taken from the lines that remain. Deleting the last one leaves the header stored
// with its status unchanged and its sums at zero.
TRespuesta EliminarDetalleDevolucion(TDevolucionEnCurso& Devolucion, int IdDetalle)
{
    const int id = Devolucion.DevolucionActual.IdDevolucionLocal;
    const TRespuesta r = Atomico(
        [&] {
            Exigir(LNDetalleDevolucion::EliminarDetallePorIdDetalle(IdDetalle));
            GuardarTotales(id);
        },
        QStringLiteral("Ocurrió un error al eliminar el detalle"));
    if (r.IdRespuesta == 0)
        ReleerDevolucionActual(Devolucion);
    return r;
}

TRespuesta CancelarDevolucion(int IdDevolucion)
{
    const QString error = QStringLiteral("Ocurrió un error al cancelar la devolución");
    return Atomico(
        [&] {
            // The stored status decides, not the one on screen. Only status 2 has put goods into
            // stock, so cancelling an open or already cancelled return moves none.
            const TDevolucion devolucion = CDDevoluciones::ObtenerDevolucionPorId(IdDevolucion);
            // The goods of a confirmed return had come back; they leave again. Its header may
            // have reached the central service unacknowledged, so the upload looks for it there.
            if (devolucion.IdEstatusDevolucion == 2) {
                // The lines say what to take out, so this must come before they are deleted below.
                MoverExistenciasDevueltas(
                    LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(IdDevolucion),
                    -1);
                if (devolucion.IdDevolucionWeb <= 0)
                    DevolucionesPorCancelar::Anotar(IdDevolucion);
                // A refund a cut counted comes back into the drawer of the next one.
                CDCorteCaja::GuardarReembolsoContado(IdDevolucion);
            }
            Exigir(
                LNDevoluciones::CambiarEstatusDevolucion(3, IdDevolucion).IdRespuesta == 0, error);
            Exigir(LNDetalleDevolucion::EliminarDetallesPorIdDevolucion(IdDevolucion), error);
            // An empty list gives a count of 0 and sums of zero, in keeping with the deleted
            // lines.
            Exigir(RecalcularTotalesDevolucion({}, IdDevolucion), error);
        },
        error);
}

TRespuesta PreguntaCierreDevolucion(const TDevolucionEnCurso& Devolucion, bool Confirmar)
{
    const TDevolucion& actual = Devolucion.DevolucionActual;
    if (actual.IdEstatusDevolucion != 1)
        return { -1, QStringLiteral("La devolución se encuentra confirmada, terminada o cancelada"),
            {} };
    // Cancelling is allowed without lines, so an opened return whose lines were all deleted can
    // still be closed.
    if (Confirmar && Devolucion.DetallesDevolucionActual.empty())
        return { -1, QStringLiteral("Agregue un producto para devolución"), {} };
    const QString devolucion = actual.Serie + u' ' + QString::number(actual.Folio) + u'?';
    return { 0,
        (Confirmar ? QStringLiteral("¿Esta seguro de confirmar la devolución ")
                   : QStringLiteral("¿Está seguro de cancelar la devolución "))
            + devolucion,
        {} };
}

QString PreguntaNuevaDevolucion(const TDevolucionEnCurso& Devolucion)
{
    const TDevolucion& actual = Devolucion.DevolucionActual;
    if (actual.IdDevolucionLocal <= 0 || actual.IdEstatusDevolucion != 1)
        return {};
    return QStringLiteral("La devolución %1 %2 sigue abierta, sin confirmar. ¿Desea dejarla "
                          "abierta e iniciar una nueva devolución?")
        .arg(actual.Serie)
        .arg(actual.Folio);
}

TRespuesta ConfirmarDevolucionActual(TDevolucionEnCurso& Devolucion)
{
    const int id = Devolucion.DevolucionActual.IdDevolucionLocal;
    const TRespuesta r = Atomico(
        [&] {
            // Only an open return is confirmed, so its goods come back once.
            Exigir(CDDevoluciones::ObtenerDevolucionPorId(id).IdEstatusDevolucion == 1,
                QStringLiteral("La devolución se encuentra confirmada, terminada o cancelada"));
            // The status changes before the goods move, but in the same transaction: if a stock
            // movement fails, the return stays open and can be confirmed again.
            Exigir(ConfirmarDevolucion(id));
            MoverExistenciasDevueltas(
                LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(id), 1);
        },
        QStringLiteral("Ocurrió un error al confirmar la devolución"));
    if (r.IdRespuesta == 0)
        ReleerDevolucionActual(Devolucion);
    return r;
}

TRespuesta CancelarDevolucionActual(TDevolucionEnCurso& Devolucion)
{
    // The work is done by id alone. The reread afterwards brings status 3 and the empty line list
    // to the screen.
    const TRespuesta r = CancelarDevolucion(Devolucion.DevolucionActual.IdDevolucionLocal);
    if (r.IdRespuesta == 0)
        ReleerDevolucionActual(Devolucion);
    return r;
}

bool RecalcularTotalesDevolucion(const ADetalleDevolucion& Detalles, int IdDevolucion)
{
    CDDevoluciones::TTotalesDevolucion t;
    // Counts lines, not units: two lines of 5 pieces give 2.
    t.CantidadProductos = double(Detalles.size());
    for (const TDetalleDevolucion& d : Detalles) {
        t.ImporteDescuento += d.ImporteDescuento;
        t.ImporteTotal += d.Importe;
        t.SubTotal += d.SubTotal;
        t.ImporteImpuestos += d.ImporteImpuestos;
        t.ImporteImpuestosEspeciales += d.ImporteImpuestosEspeciales;
    }
    // Rounded once, after adding, to drop binary residue: 0.1 + 0.2 adds up to 0.30000000000000004
    // and becomes 0.3 with two decimals. The pointers change the fields of `t` in place, so a new
    // amount must be added to this list as well as to the loop above.
    for (double* suma : { &t.ImporteDescuento, &t.ImporteTotal, &t.SubTotal, &t.ImporteImpuestos,
             &t.ImporteImpuestosEspeciales })
        *suma = RedondearDecimalesEmpresa(*suma);
    return LNDevoluciones::ActualizarTotalesDevolucion(IdDevolucion, t);
}

void ObtenerDiasPoliticaDevolucion(TDevolucionEnCurso& Devolucion)
{
    // Written whatever the return holds, so a value left from before is cleared.
    Devolucion.DiasPoliticaDevolucion = 0;
}

}
