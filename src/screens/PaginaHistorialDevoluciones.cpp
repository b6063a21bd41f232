/*
 * Runs the returns history page: it lists the returns of a date range, cancels the selected one
 * and reprints its ticket. A query fills filas_ and then the grid from it, row for row, and
 * cancelling and reprinting find their return by using the grid's current row as an index into
 * filas_. Cancelling takes two steps, a confirmation panel and then its accept button. A return
 * without a web id is cancelled directly, while one that has it goes through a worker thread, and
 * both paths end by running the query again.
 */
#include "screens/PaginaHistorialDevoluciones.h"

#include "cashoffice/LNDevoluciones.h"
#include "core/AvisoErrores.h"
#include "core/Logs.h"
#include "documents/TicketDevolucionReimpresion.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/CeldaMarca.h"
#include "platform/ui/Foco.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "screens/UnidadEstilos.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString TituloCancelar = QStringLiteral("Cancelar Devolución");

}

TPaginaHistorialDevoluciones::TPaginaHistorialDevoluciones(QWidget* padre)
    : TPagina("tbHistorialDevoluciones", padre)
{
    deFechaInicialDevoluciones = CrearControl<QDateEdit>(this, "deFechaInicialDevoluciones");
    deFechaFinalDevoluciones = CrearControl<QDateEdit>(this, "deFechaFinalDevoluciones");
    for (QDateEdit* fecha : { deFechaInicialDevoluciones, deFechaFinalDevoluciones }) {
        fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        fecha->setCalendarPopup(true);
    }
    spdbtnConsultarDevoluciones = CrearControl<QPushButton>(
        this, "spdbtnConsultarDevoluciones", QStringLiteral("&Consultar"));
    spdbtnCancelarDevHistorial = CrearControl<QPushButton>(
        this, "spdbtnCancelarDevHistorial", QStringLiteral("Cancelar &Devolución"));
    spdbtnSincronizarDevHistorial = CrearControl<QPushButton>(
        this, "spdbtnSincronizarDevHistorial", QStringLiteral("&Sincronizar Devoluciones"));
    // Nine columns, of which the last two are hidden and carry the local and web ids of the
    // return. The handlers take the ids from filas_ instead, so these cells are a copy.
    strgrdHistorialDevoluciones
        = CrearControl<QTableWidget>(this, "strgrdHistorialDevoluciones", 0, 9);
    strgrdHistorialDevoluciones->setHorizontalHeaderLabels({ "Fecha", "Serie/Folio",
        "Razón Social Cliente", "Referencia", "Importe Total", "Estatus", "Enviado", "", "" });
    strgrdHistorialDevoluciones->setColumnHidden(7, true);
    strgrdHistorialDevoluciones->setColumnHidden(8, true);
    strgrdHistorialDevoluciones->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdHistorialDevoluciones->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdHistorialDevoluciones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strgrdHistorialDevoluciones->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    recFondoConfirmacionesDevolucion = new TPanelConfirmacionDevolucion(this);
    AplicarEstiloEncabezadoGrid(strgrdHistorialDevoluciones);
    AplicarEstiloBotonAceptar(spdbtnConsultarDevoluciones);
    AplicarEstiloBotonAceptar(spdbtnSincronizarDevHistorial);
    AplicarEstiloBotonCancelar(spdbtnCancelarDevHistorial);

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(deFechaInicialDevoluciones);
    filtros->addWidget(deFechaFinalDevoluciones);
    filtros->addWidget(spdbtnConsultarDevoluciones);
    filtros->addStretch(1);
    filtros->addWidget(spdbtnSincronizarDevHistorial);
    // Must run before the connections and the focus cycle below, because it assigns
    // spdbtnReimprimirTicketHistDev and the three btnFocus twins that they use.
    CrearBotonesGerente(filtros);
    filtros->addWidget(spdbtnCancelarDevHistorial);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtros);
    layout->addWidget(strgrdHistorialDevoluciones);

    connect(spdbtnConsultarDevoluciones, &QPushButton::clicked, this,
        [this] { spdbtnConsultarDevolucionesClick(); });
    connect(spdbtnCancelarDevHistorial, &QPushButton::clicked, this,
        [this] { spdbtnCancelarDevHistorialClick(); });
    connect(spdbtnReimprimirTicketHistDev, &QPushButton::clicked, this,
        [this] { spdbtnReimprimirTicketHistDevClick(); });
    connect(recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev, &QPushButton::clicked,
        this, [this] { spdbtnAceptarConfirmacionesDevClick(); });
    // Tab walks the controls as they are laid out, left to right, then the list; the manager
    // buttons by their twins.
    InstalarCicloFoco(this,
        { deFechaInicialDevoluciones, deFechaFinalDevoluciones, spdbtnConsultarDevoluciones,
            spdbtnSincronizarDevHistorial, btnFocusModoGerenteHistDev,
            btnFocusCerrarModoGerenteHistDev, btnFocusReimprimirTicketHistDev,
            spdbtnCancelarDevHistorial, strgrdHistorialDevoluciones });
}

// Empties the rows and the grid together, so that no grid row is left pointing past filas_, and
// sets both ends of the range to today. It runs no query: the list stays empty until one is asked
// for.
void TPaginaHistorialDevoluciones::LimpiarPantallaHistorialDevoluciones()
{
    filas_.clear();
    strgrdHistorialDevoluciones->setRowCount(0);
    deFechaInicialDevoluciones->setDate(Hoy());
    deFechaFinalDevoluciones->setDate(Hoy());
}

void TPaginaHistorialDevoluciones::spdbtnConsultarDevolucionesClick()
{
    Protegido(QStringLiteral(" Error al consultar devoluciones : "), [this] {
        EscribirLogOperaciones(
            QStringLiteral("Se consultaron devoluciones en pantalla historial devoluciones"));
        // The query is evaluated before the assignment, so if it throws, filas_ and the grid both
        // still hold the previous listing.
        filas_ = FilasHistorialDevoluciones(LNDevoluciones::ConsultarDevolucionesPorRangoFechas(
            deFechaInicialDevoluciones->date(), deFechaFinalDevoluciones->date()));
        QTableWidget* grid = strgrdHistorialDevoluciones;
        // Going through zero rows drops the old cells and the current row, so a selection made in
        // the former listing can't point at a different return in the new one.
        grid->setRowCount(0);
        grid->setRowCount(int(filas_.size()));
        for (int i = 0; i < int(filas_.size()); ++i) {
            const TFilaHistorialDevolucion& f = filas_[i];
            const QString textos[]
                = { f.Fecha, f.SerieFolio, f.Cliente, f.Referencia, f.Importe, f.Estatus, QString(),
                      QString::number(f.IdDevolucionLocal), QString::number(f.IdDevolucionWeb) };
            for (int c = 0; c < 9; ++c)
                grid->setItem(i, c, new QTableWidgetItem(textos[c]));
            // Replaces the blank text cell the loop has just put in column 6; the table deletes
            // the item it held there.
            grid->setItem(i, 6, CeldaMarca(f.Enviado));
        }
    });
}

// Gives the listed return under the grid's current row, or null when there is none (currentRow is
// then -1). It relies on grid row i being filas_[i], so sorting the grid alone would pick the
// wrong return. The pointer goes into filas_ and is good only until the next query or clearing.
const TFilaHistorialDevolucion* TPaginaHistorialDevoluciones::FilaSeleccionada() const
{
    const int fila = strgrdHistorialDevoluciones->currentRow();
    return fila >= 0 && fila < int(filas_.size()) ? &filas_[fila] : nullptr;
}

void TPaginaHistorialDevoluciones::spdbtnCancelarDevHistorialClick()
{
    const TFilaHistorialDevolucion* fila = FilaSeleccionada();
    // The row may be null here and is passed on as it is. The question below reads
    // fila->SerieFolio, so it depends on a null row being answered with a rejection text.
    const QString rechazo = ValidarCancelacionHistorial(fila, CheckInternet);
    if (!rechazo.isEmpty()) {
        ShowMessage(rechazo);
        return;
    }
    EscribirLogOperaciones(QStringLiteral("Se abrió el modal de confirmación de cancelación de "
                                          "devolución en Historial Devoluciones."));
    recFondoConfirmacionesDevolucion->Preguntar(
        TituloCancelar, "¿Está seguro de cancelar la devolución " + fila->SerieFolio + "?", false);
}

void TPaginaHistorialDevoluciones::spdbtnAceptarConfirmacionesDevClick()
{
    // The selection is read again because the panel doesn't carry the return it asked about; with
    // no row selected the panel just closes.
    const TFilaHistorialDevolucion* fila = FilaSeleccionada();
    recFondoConfirmacionesDevolucion->Ocultar();
    if (!fila)
        return;
    // A web id of 0 or less means the local cancellation is enough, done on this thread; with a
    // web id of 25, say, the code goes on to the worker below.
    if (fila->IdDevolucionWeb <= 0) {
        const TRespuesta r = LNDevoluciones::CancelarDevolucion(fila->IdDevolucionLocal);
        if (r.IdRespuesta != 0)
            ShowMessage(r.MensajeRespuesta);
        // Runs after a failure too, so the grid shows what is stored and not what was attempted.
        spdbtnConsultarDevolucionesClick();
        return;
    }
    // Copied by value because fila points into filas_, which a query can rebuild while the worker
    // is still running.
    const int idLocal = fila->IdDevolucionLocal;
    const int idWeb = fila->IdDevolucionWeb;
    IniciarTrabajador([this, idLocal, idWeb] {
        const QStringList mensajes = CancelarDevolucionEnviada(idLocal, idWeb);
        // Message boxes and the grid belong to the main thread, so the worker hands over its
        // messages there; they are shown in order before the list is refreshed.
        EjecutarEnHiloPrincipal([this, &mensajes] {
            for (const QString& m : mensajes)
                ShowMessage(m);
            spdbtnConsultarDevolucionesClick();
        });
    });
}

void TPaginaHistorialDevoluciones::spdbtnReimprimirTicketHistDevClick()
{
    Protegido(QStringLiteral(" Error al reimprimir ticket devolución : "), [this] {
        const TFilaHistorialDevolucion* fila = FilaSeleccionada();
        if (!fila) {
            ShowMessage(QStringLiteral("Favor de seleccionar un registro"));
            return;
        }
        // Logged only once the ticket went to the printer.
        if (const QString motivo = ReimprimirTicketDevolucion(fila->IdDevolucionLocal);
            !motivo.isEmpty()) {
            ShowMessage(motivo);
            return;
        }
        EscribirLogOperaciones(
            QStringLiteral("Se reimprimió ticket devolución en pantalla historial devoluciones"));
    });
}
