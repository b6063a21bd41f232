// The returns page: deleting a line, confirming or cancelling, loading a stored return.
#include "core/Sesion.h"
#include "screens/PaginaDevoluciones.h"

#include "cashoffice/FormatosDevolucion.h"
#include "cashoffice/LNDetalleDevolucion.h"
#include "cashoffice/LNDevoluciones.h"
#include "core/AvisoErrores.h"
#include "core/Logs.h"
#include "documents/TicketDevolucionReimpresion.h"
#include "masterdata/LNClientes.h"
#include "masterdata/LNEstatusDevolucion.h"
#include "masterdata/LNRazonDevoluciones.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "sales/LNMovtos.h"
#include "sales/LNPedidosDetalle.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "screens/VentanaPrincipal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// The panel's title doubles as the record of which question is open:
// spdbtnAceptarConfirmacionesDevClick compares the title text with these constants to pick the
// action. The four texts must stay different from each other, and a question must be asked with
// one of them, or accepting it matches no branch and only hides the panel.
const QString TituloEliminar = QStringLiteral("Eliminar Producto");
const QString TituloConfirmar = QStringLiteral("Confirmar Devolución");
const QString TituloCancelar = QStringLiteral("Cancelar Devolución");
const QString TituloNueva = QStringLiteral("Nueva Devolución");

QString EstatusDevolucion(int IdEstatus)
{
    return LNEstatusDevolucion::ObtenerEstatusDevolucionPorId(IdEstatus);
}

}

// Only asks. The line is deleted when the panel is accepted, and the row is not stored in between:
// the accept handler reads the grid's current row again.
void TPaginaDevoluciones::btnEliminarDetalleDevolucionClick()
{
    Protegido(QStringLiteral(" Error al eliminar el detalle devolución : "), [this] {
        const int fila = strgrddevoluciones->currentRow();
        // currentRow is -1 when the grid has no current cell. Stopping here also keeps item(fila,
        // 0) below from being read for a row that does not exist.
        if (fila < 0)
            return;
        EscribirLogOperaciones(QStringLiteral(
            "Se abrió el modal de confirmación de eliminación de detalle devolución."));
        recFondoConfirmacionesDevolucion->Preguntar(TituloEliminar,
            "¿Está seguro de eliminar el producto " + strgrddevoluciones->item(fila, 0)->text()
                + "?",
            false);
    });
}

void TPaginaDevoluciones::btnConfirmarDevolucionClick()
{
    Protegido(QStringLiteral(" Error al confirmar la devolución : "), [this] {
        EscribirLogOperaciones(QStringLiteral("Se abrió el modal de confirmación de devolución."));
        // The same reply carries two kinds of text: with IdRespuesta 0 the message is the question
        // to put to the user, with any other value it is the reason the return cannot be closed.
        // The true asks about confirming; btnCancelarDevolucionClick passes false to ask about
        // cancelling.
        const TRespuesta r = LNDevoluciones::PreguntaCierreDevolucion(devolucion_, true);
        if (r.IdRespuesta != 0)
            ShowMessage(r.MensajeRespuesta);
        else
            recFondoConfirmacionesDevolucion->Preguntar(TituloConfirmar, r.MensajeRespuesta);
    });
}

void TPaginaDevoluciones::btnCancelarDevolucionClick()
{
    Protegido(QStringLiteral(" Error al cancelar la devolución : "), [this] {
        EscribirLogOperaciones(
            QStringLiteral("Se abrió el modal de confirmación de cancelación de devolución."));
        const TRespuesta r = LNDevoluciones::PreguntaCierreDevolucion(devolucion_, false);
        if (r.IdRespuesta != 0)
            ShowMessage(r.MensajeRespuesta);
        else
            recFondoConfirmacionesDevolucion->Preguntar(TituloCancelar, r.MensajeRespuesta, false);
    });
}

// Runs the action of whichever question is open, told apart by the panel's title. A refused
// deletion or confirmation shows its message and returns early, which leaves the panel open with
// the same question.
void TPaginaDevoluciones::spdbtnAceptarConfirmacionesDevClick()
{
    const QString titulo = recFondoConfirmacionesDevolucion->lblTituloConfirmacionesDev->text();
    if (titulo == TituloEliminar) {
        // The grid row is used as an index into DetallesDevolucionActual, so both ends are
        // checked: with three lines, rows 0 to 2 pass, while -1 or 3 just closes the panel.
        const int fila = strgrddevoluciones->currentRow();
        if (fila < 0 || fila >= int(devolucion_.DetallesDevolucionActual.size()))
            return recFondoConfirmacionesDevolucion->Ocultar();
        const TRespuesta r = LNDevoluciones::EliminarDetalleDevolucion(
            devolucion_, devolucion_.DetallesDevolucionActual[fila].IdDetalleDevolucion);
        if (r.IdRespuesta != 0)
            return ShowMessage(r.MensajeRespuesta);
        // The grid is drawn again from the same list that row numbers index, so that row and line
        // keep matching for the next deletion.
        MostrarDetallesDevolucion(devolucion_.DetallesDevolucionActual);
    } else if (titulo == TituloConfirmar) {
        const TRespuesta r = LNDevoluciones::ConfirmarDevolucionActual(devolucion_);
        if (r.IdRespuesta != 0)
            return ShowMessage(r.MensajeRespuesta);
        edtEstatusDevolucion->setText(QStringLiteral("TERMINADA"));
        // Must be set before the ticket is printed below, which takes this id. The reprint button
        // uses it too, so the return just confirmed becomes the one to reprint.
        devolucion_.IdUltimaDevolucion = devolucion_.DevolucionActual.IdDevolucionLocal;
        HabilitarCapturaDevolucion();
        OcultarConfirmacionCerrada();
        ImprimirTicketDevolucionLocal(devolucion_.IdUltimaDevolucion);
        return;
    } else if (titulo == TituloNueva) {
        // Hidden before the new return starts, so that the focus IniciarNuevaDevolucion puts on
        // the sale's series is the last one set.
        recFondoConfirmacionesDevolucion->Ocultar();
        return IniciarNuevaDevolucion();
    } else if (titulo == TituloCancelar) {
        const TRespuesta r = LNDevoluciones::CancelarDevolucionActual(devolucion_);
        if (r.IdRespuesta != 0)
            ShowMessage(r.MensajeRespuesta);
        else {
            MostrarDetallesDevolucion(devolucion_.DetallesDevolucionActual);
            edtEstatusDevolucion->setText(QStringLiteral("CANCELADA"));
            HabilitarCapturaDevolucion();
            return OcultarConfirmacionCerrada();
        }
    }
    // Reached after a successful deletion, a refused cancellation or a title that matches none of
    // the four. The other branches hide the panel themselves or leave it open.
    recFondoConfirmacionesDevolucion->Ocultar();
}

void TPaginaDevoluciones::spdbtnNuevaDevolucionClick()
{
    // An empty text means there is nothing to ask, and the page is cleared at once. Otherwise the
    // clearing waits for the accept handler's TituloNueva branch.
    const QString pregunta = LNDevoluciones::PreguntaNuevaDevolucion(devolucion_);
    if (pregunta.isEmpty())
        return IniciarNuevaDevolucion();
    // The folio's clear button keeps the folio until the answer.
    {
        // setText emits textChanged; blocking the field's signals until the end of this scope puts
        // the folio back without running what is connected to it.
        const QSignalBlocker sinNueva(edtFolioDevolucion);
        edtFolioDevolucion->setText(QString::number(devolucion_.DevolucionActual.Folio));
    }
    // Leaving an open return behind is never the answer a stray key gives.
    recFondoConfirmacionesDevolucion->Preguntar(TituloNueva, pregunta, false);
}

void TPaginaDevoluciones::IniciarNuevaDevolucion()
{
    LimpiarCamposDevoluciones();
    edtSerieVentaDevolucion->setFocus();
    EscribirLogOperaciones(QStringLiteral("Se limpió pantalla para nueva devolución"));
}

// A closed return takes no more input: the focus goes to starting the next one.
void TPaginaDevoluciones::OcultarConfirmacionCerrada()
{
    recFondoConfirmacionesDevolucion->Ocultar();
    spdbtnNuevaDevolucion->setFocus();
}

void TPaginaDevoluciones::spdbtnMuestraDevolucionesCargarClick()
{
    EscribirLogOperaciones(QStringLiteral(
        "Se abrió modal para consulta de devoluciones existentes en pantalla devoluciones"));
    // Grid and list are emptied together because the accept handler uses the grid row as an index
    // into the list.
    strgrdDevolucionesObtenidas->setRowCount(0);
    devolucionesObtenidas_.clear();
    deFIConcultaDevoluciones->setDate(Hoy());
    deFFConcultaDevoluciones->setDate(Hoy());
    frmTovanel->MostrarModal(recfondoDevoluciones, deFIConcultaDevoluciones);
}

void TPaginaDevoluciones::spdbtnConsultaDevolucionesClick()
{
    Protegido(QStringLiteral(" Error al consultar devoluciones : "), [this] {
        EscribirLogOperaciones(
            QStringLiteral("Se consultaron registros de devoluciones en pantalla devoluciones"));
        // Equal dates pass, so a single day can be queried; that is also the range the dialog
        // opens with.
        if (deFFConcultaDevoluciones->date() < deFIConcultaDevoluciones->date()) {
            ShowMessage(QStringLiteral("La fecha inicial no puede ser mayor a la fecha final"));
            return;
        }
        // Kept in a member, in the order of the rows, because spdbtnFondoAceptarDevolucionClick
        // takes the chosen return from it by row number.
        devolucionesObtenidas_ = LNDevoluciones::ConsultarDevolucionesPorRangoFechas(
            deFIConcultaDevoluciones->date(), deFFConcultaDevoluciones->date());
        QTableWidget* grid = strgrdDevolucionesObtenidas;
        grid->setRowCount(0);
        grid->setRowCount(int(devolucionesObtenidas_.size()));
        for (int i = 0; i < int(devolucionesObtenidas_.size()); ++i) {
            const TDevolucion& d = devolucionesObtenidas_[i];
            // The column order is relied on elsewhere: spdbtnFondoAceptarDevolucionClick reads
            // back the date from column 0, the customer from 3 and the status from 5. The loop
            // below writes exactly these seven texts, so a new column means changing its limit as
            // well.
            const QString textos[] = { d.FechaHoraAlta.toString(QStringLiteral("dd/MM/yyyy")),
                d.Serie, QString::number(d.Folio),
                LNClientes::ObtenerRazonSocialClientePorIdCliente(
                    d.IdCliente, Sesion().IdEmpresaActual()),
                TextoDecimalesEmpresa(d.CantidadProductos),
                EstatusDevolucion(d.IdEstatusDevolucion), d.Observaciones };
            // The table takes ownership of each item, and setRowCount(0) above deletes those of
            // the previous query.
            for (int c = 0; c < 7; ++c)
                grid->setItem(i, c, new QTableWidgetItem(textos[c]));
        }
    });
}

// A loaded open return takes the payment type of the sale of its first line, so that a sale
// of the other type cannot be added to it.
void TPaginaDevoluciones::RecordarTipoPagoDevolucionCargada()
{
    // Zero stays when the return is not open, has no lines, or its first line leads to no sale.
    devolucion_.TipoPagoDevolucion = 0;
    if (devolucion_.DevolucionActual.IdEstatusDevolucion != 1
        || devolucion_.DetallesDevolucionActual.empty())
        return;
    // Looking at the first line is enough as long as all lines of a return come from sales of one
    // payment type, the rule this value serves to keep.
    const TPedidoDetalle lineaVenta = LNPedidosDetalle::ObtenerDetallePedidoPorIdDetalle(
        devolucion_.DetallesDevolucionActual.front().IdDetallePedido);
    if (lineaVenta.IdPedido > 0)
        devolucion_.TipoPagoDevolucion = LNMovtos::ObtenerTipoPagoMovtoVenta(lineaVenta.IdPedido);
}

void TPaginaDevoluciones::spdbtnFondoAceptarDevolucionClick()
{
    Protegido(QStringLiteral(" Error al seleccionar la devolución : "), [this] {
        EscribirLogOperaciones(
            QStringLiteral("Se seleccionó y cargo una devolución en pantalla devoluciones"));
        const int fila = strgrdDevolucionesObtenidas->currentRow();
        if (fila < 0 || fila >= int(devolucionesObtenidas_.size())) {
            ShowMessage(QStringLiteral("Indique un registro de la tabla"));
            return;
        }
        // Copied, and the three cells below are read into strings, before the page is cleared, so
        // that nothing used afterwards depends on the list or the grid.
        const TDevolucion devolucion = devolucionesObtenidas_[fila];
        const auto celda
            = [&](int c) { return strgrdDevolucionesObtenidas->item(fila, c)->text(); };
        const QString cliente = celda(3);
        const QString estatus = celda(5);
        const QString fecha = celda(0);
        // Has to come before any field is filled, since it would wipe what was already loaded.
        LimpiarCamposDevoluciones();
        devolucion_.DevolucionActual = devolucion;
        // Makes the loaded return the one the reprint button prints.
        devolucion_.IdUltimaDevolucion = devolucion.IdDevolucionLocal;
        lblClienteVentaDevolucion->setText(cliente);
        edtEstatusDevolucion->setText(estatus);
        {
            // Series and folio are written with the folio's signals blocked, as in
            // spdbtnNuevaDevolucionClick, so that loading does not set off what a change of folio
            // by the user would.
            const QSignalBlocker sinNueva(edtFolioDevolucion);
            edtSerieDevolucion->setText(devolucion.Serie);
            edtFolioDevolucion->setText(QString::number(devolucion.Folio));
        }
        lblFechaDevolucion->setText(fecha);
        edtReferenciaDevolucion->setText(devolucion.Referencia);
        edtObservacionesDevolucion->setText(devolucion.Observaciones);
        cbRazonDevolucionEncabezado->setCurrentText(
            LNRazonDevoluciones::ObtenerDescripicionPorId(devolucion.IdRazonDevolucion));
        devolucion_.DetallesDevolucionActual
            = LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(
                devolucion.IdDevolucionLocal);
        MostrarDetallesDevolucion(devolucion_.DetallesDevolucionActual);
        // Needs both DevolucionActual and its lines in place, as it reads the status from one and
        // the first line from the other.
        RecordarTipoPagoDevolucionCargada();
        // The amount in words, quantity, subtotal and total come from the stored return, not from
        // adding up its lines, and are written after the lines are shown so that these values are
        // the ones that remain.
        lblImporteLetraDevolucion->setText(ImporteLetraDevolucion(devolucion.ImporteTotal));
        lblCantidadProductoDevolucion->setText(
            FormatoNumeroDevolucion(devolucion.CantidadProductos));
        lblSubtotalDevolucion->setText(FormatoNumeroDevolucion(devolucion.SubTotal));
        lblTotalDevolucion->setText(FormatoNumeroDevolucion(devolucion.ImporteTotal));
        HabilitarCapturaDevolucion();
        frmTovanel->OcultarModal(recfondoDevoluciones);
    });
}

void TPaginaDevoluciones::spdbtnReimprimirTicketDevolucionPantallaPrincipalClick()
{
    // Checked before the id, so without a connection the notice appears even when there is no
    // return to reprint.
    if (!CheckInternet()) {
        ShowMessage(QStringLiteral(
            "Es necesario contar con una conexión a internet para realizar esta acción"));
        return;
    }
    // Zero or less means no return has been confirmed or loaded to reprint, and the click does
    // nothing.
    if (devolucion_.IdUltimaDevolucion <= 0)
        return;
    // The call answers with the reason it could not print; an empty text means there is nothing to
    // tell the user.
    if (const QString motivo = ReimprimirTicketDevolucion(devolucion_.IdUltimaDevolucion);
        !motivo.isEmpty())
        ShowMessage(motivo);
}
