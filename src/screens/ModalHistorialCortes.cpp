/*
 * Lets the user find earlier cash cuts of the current register by date and have one generated
 * again. The constructor builds the filter, grid and buttons once and leaves the modal hidden.
 * Opening it shows the background and hides the page's shortcut keys, a search fills the grid, and
 * accepting hands the id of the chosen row to GanchosCorteCaja. Accepting and cancelling both end
 * in Cerrar, which undoes what opening did. The two date boxes and the background come from the
 * caller.
 */
#include "screens/ModalHistorialCortes.h"

#include "cashoffice/GanchosCorteCaja.h"
#include "cashoffice/HistorialCortesCaja.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/TeclaEnter.h"
#include "screens/BotonCorteCaja.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace CDCorteCaja;

namespace {

// Titles of the visible columns, in the order the query delivers them. CrearRejilla hides every
// column past the end of this list, so adding a title also uncovers a column.
const QStringList Encabezados { "Fecha Corte", "Realiza Corte", "Almacén", "Caja", "Importe Total",
    "Importe Cancelado" };

}

// The column layout must exist before the Crear methods run, as each adds its part to layout();
// the order of those calls is the order from top to bottom.
TModalHistorialCortes::TModalHistorialCortes(
    QWidget* padre, QWidget* Fondo, QDateEdit* Inicial, QDateEdit* Final)
    : QWidget(padre)
    , trectCorteCajaFondo(Fondo)
    , deFinicial(Inicial)
    , deFFinal(Final)
{
    setObjectName("trectSeleccionReimpresionCorteCaja");
    AplicarEstiloMarcoModal(this);
    setFixedSize(900, 520);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 16);
    CrearEncabezado();
    CrearFiltro();
    CrearRejilla();
    CrearBotones();
    // Installed last because it needs the buttons and the grid created above. The focus goes
    // through dates, search, grid, accept and cancel in that order.
    InstalarCicloFoco(this,
        { deFinicial, deFFinal, btnFocusConsultarHistorialCortes, strgrdHistorialCortesCaja,
            btnFocusAceptarModalHistorialCortes, btnFocusCancelarHistorialCortes });
    // Enter looks the dates up, and takes the cut of the grid's row.
    for (QDateEdit* fecha : { deFinicial, deFFinal })
        AlPresionarEnter(fecha, [this] { spdbtnConsultarRegistrosCortesCajaClick(); });
    AlPresionarEnter(strgrdHistorialCortesCaja, [this] { spdbtnAceptarReimpresionCorteClick(); });
    // Stays out of sight until spdbtnMuestraModalReimpresionClick opens it.
    hide();
}

void TModalHistorialCortes::CrearEncabezado()
{
    auto* encabezado = CrearControl<QWidget>(this, "recEncabezadoHistorialCortes");
    AplicarEstiloBotonAzul(encabezado);
    encabezado->setFixedHeight(44);
    auto* fila = new QHBoxLayout(encabezado);
    auto* titulo
        = CrearControl<QLabel>(encabezado, "lblTituloHistorialCortes", " Reimprimir Corte de Caja");
    QFont letra = titulo->font();
    letra.setPixelSize(20);
    letra.setBold(true);
    titulo->setFont(letra);
    AplicarEstiloEtiquetaBlanca(titulo);
    fila->addWidget(titulo);
    layout()->addWidget(encabezado);
}

// Builds the row with the two dates and the search button. The date boxes are not created here but
// moved in from the caller.
void TModalHistorialCortes::CrearFiltro()
{
    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(20, 10, 20, 0);
    for (auto [texto, fecha] :
        { std::pair { "Fecha Inicial", deFinicial }, std::pair { "Fecha Final", deFFinal } }) {
        // The modal becomes the parent of the box and so deletes it with itself. Qt hides a widget
        // when its parent changes, which is why show() is called further down.
        fecha->setParent(this);
        fecha->setDisplayFormat("dd/MM/yyyy");
        fecha->setCalendarPopup(true);
        fecha->setMinimumHeight(36);
        fecha->show();
        fila->addWidget(new QLabel(texto, this));
        fila->addWidget(fecha);
        fila->addSpacing(16);
    }
    // BotonConGemelo fills the two button pointers passed to it, so the linking and connecting
    // below have to come after it.
    QWidget* consultar = BotonConGemelo(this, "trectbtnConsultarRegistrosCortesCaja",
        "spdbtnConsultarRegistrosCortesCaja", "btnFocusConsultarHistorialCortes", "C&onsultar",
        spdbtnConsultarRegistrosCortesCaja, btnFocusConsultarHistorialCortes);
    AplicarEstiloBotonAceptar(consultar);
    EnlazarGemeloAceptar(btnFocusConsultarHistorialCortes, { consultar });
    fila->addStretch(1);
    fila->addWidget(consultar);
    // QLayout has no addLayout, so the cast is needed. It holds because the constructor gives this
    // widget a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(fila);
    // The button and its keyboard twin share one handler, so both ways of searching behave the
    // same.
    Conectar(this, { spdbtnConsultarRegistrosCortesCaja, btnFocusConsultarHistorialCortes },
        [this] { spdbtnConsultarRegistrosCortesCajaClick(); });
}

void TModalHistorialCortes::CrearRejilla()
{
    strgrdHistorialCortesCaja = CrearControl<QTableWidget>(this, "strgrdHistorialCortesCaja");
    strgrdHistorialCortesCaja->setColumnCount(ColumnasHistorialCortes);
    strgrdHistorialCortesCaja->setHorizontalHeaderLabels(Encabezados);
    // Hidden columns still hold their cells, so code can read from a row what the user does not
    // see.
    for (int c = Encabezados.size(); c < ColumnasHistorialCortes; ++c)
        strgrdHistorialCortesCaja->setColumnHidden(c, true);
    strgrdHistorialCortesCaja->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdHistorialCortesCaja->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited, so the id read when accepting is the one the query returned.
    strgrdHistorialCortesCaja->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strgrdHistorialCortesCaja->verticalHeader()->hide();
    strgrdHistorialCortesCaja->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    AplicarEstiloEncabezadoGrid(strgrdHistorialCortesCaja);
    auto* marco = new QVBoxLayout;
    marco->setContentsMargins(20, 10, 20, 10);
    marco->addWidget(strgrdHistorialCortesCaja);
    // The stretch of 1 gives the grid the height that the header, filter and buttons leave over.
    static_cast<QVBoxLayout*>(layout())->addLayout(marco, 1);
}

// Accept goes to the left and cancel to the right, with the stretch between them. As in the
// filter, each button and its twin call the same handler.
void TModalHistorialCortes::CrearBotones()
{
    QWidget* aceptar = BotonConGemelo(this, "trectbtnAceptarReimpresionCorte",
        "spdbtnAceptarReimpresionCorte", "btnFocusAceptarModalHistorialCortes", "&Aceptar",
        spdbtnAceptarReimpresionCorte, btnFocusAceptarModalHistorialCortes);
    QWidget* cancelar = BotonConGemelo(this, "trectbtnCancelarReimpresionCorte",
        "spdbtnCancelarReimpresionCorte", "btnFocusCancelarHistorialCortes", "&Cancelar",
        spdbtnCancelarReimpresionCorte, btnFocusCancelarHistorialCortes);
    AplicarEstiloBotonAceptar(aceptar);
    AplicarEstiloBotonCancelar(cancelar);
    EnlazarGemeloAceptar(btnFocusAceptarModalHistorialCortes, { aceptar });
    EnlazarGemeloCancelar(btnFocusCancelarHistorialCortes, { cancelar });
    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(20, 0, 20, 0);
    fila->addWidget(aceptar);
    fila->addStretch(1);
    fila->addWidget(cancelar);
    static_cast<QVBoxLayout*>(layout())->addLayout(fila);
    Conectar(this, { spdbtnAceptarReimpresionCorte, btnFocusAceptarModalHistorialCortes },
        [this] { spdbtnAceptarReimpresionCorteClick(); });
    Conectar(this, { spdbtnCancelarReimpresionCorte, btnFocusCancelarHistorialCortes },
        [this] { spdbtnCancelarReimpresionCorteClick(); });
}

void TModalHistorialCortes::MostrarTeclas(bool Visible)
{
    // The hook is optional, and calling an empty std::function would throw.
    if (TeclasRapidas)
        TeclasRapidas(Visible);
}

void TModalHistorialCortes::spdbtnMuestraModalReimpresionClick()
{
    EscribirLogOperaciones("Se abrió modal reimpresión de ticket corte en pantalla corte caja");
    // Cuts found the last time are dropped, so none can be accepted before a new search.
    strgrdHistorialCortesCaja->setRowCount(0);
    // While the modal is open the background takes the mouse events, so clicks on it do not reach
    // the page behind. Cerrar lets them through again.
    trectCorteCajaFondo->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    trectCorteCajaFondo->show();
    // The page's keys are hidden once the modal holds the focus: the control that had it is
    // remembered, and gets it back when the modal closes.
    frmTovanel->MostrarModal(this, deFinicial);
    MostrarTeclas(false);
}

void TModalHistorialCortes::spdbtnConsultarRegistrosCortesCajaClick()
{
    EscribirLogOperaciones(
        "Se consultaron tickets de cortes para reimprimir en pantalla corte caja");
    // Equal dates pass and search a single day. The check comes before the grid is emptied, so a
    // rejected range leaves the earlier results in place.
    if (deFinicial->date() > deFFinal->date()) {
        ShowMessage("La fecha final no puede ser menor a la fecha inicial");
        return;
    }
    // Emptied before the query, so that if it fails the grid does not show cuts of another range
    // under the new dates.
    strgrdHistorialCortesCaja->setRowCount(0);
    try {
        LlenarRejilla();
        // The cuts found wait in the grid for the arrows and Enter.
        if (strgrdHistorialCortesCaja->rowCount() > 0)
            strgrdHistorialCortesCaja->setFocus();
    } catch (const std::exception& e) {
        const QString texto
            = NombreClase(e) + " Error al consultar cortes de caja : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
    }
}

// Copies the query's rows cell by cell, keeping their column order, so the position of a value in
// each list decides its column. Exceptions are left to the caller, which logs and shows them.
void TModalHistorialCortes::LlenarRejilla()
{
    const std::vector<QStringList> filas
        = ConsultarCortesCaja(deFinicial->date(), deFFinal->date(), Sesion().IdCajaActual());
    // The rows must exist before setItem, which does not add any. The table takes ownership of the
    // items.
    strgrdHistorialCortesCaja->setRowCount(int(filas.size()));
    for (int f = 0; f < int(filas.size()); ++f)
        for (int c = 0; c < filas[f].size(); ++c)
            strgrdHistorialCortesCaja->setItem(f, c, new QTableWidgetItem(filas[f][c]));
}

// Takes the selected row, or the only row when nothing is selected. With three cuts listed and
// none selected, the row stays at -1 and the user is asked to choose, with the modal still open.
void TModalHistorialCortes::spdbtnAceptarReimpresionCorteClick()
{
    const QList<QTableWidgetItem*> marcadas = strgrdHistorialCortesCaja->selectedItems();
    int fila = marcadas.isEmpty() ? -1 : marcadas.first()->row();
    // The only cut listed needs no choosing.
    if (fila < 0 && strgrdHistorialCortesCaja->rowCount() == 1)
        fila = 0;
    if (fila < 0) {
        ShowMessage("Indique un registro de corte de caja");
        return;
    }
    EscribirLogOperaciones("Se seleccionó y reimprimió un ticket de corte caja existente");
    spdbtnAceptarReimpresionCorte->setEnabled(false);
    // The id travels as text in its own column, so every row must reach ColIdCorte: item() returns
    // null for a cell that was never filled.
    const int idCorte = strgrdHistorialCortesCaja->item(fila, ColIdCorte)->text().toInt();
    GanchosCorteCaja().GenerarCorteCaja(idCorte, {}, 0);
    spdbtnAceptarReimpresionCorte->setEnabled(true);
    Cerrar();
}

void TModalHistorialCortes::spdbtnCancelarReimpresionCorteClick()
{
    EscribirLogOperaciones("Se cerró modal reimpresión de ticket corte en pantalla corte caja");
    Cerrar();
}

// Undoes the opening. The page's keys are shown before OcultarModal gives the focus back, since a
// hidden control could not take it.
void TModalHistorialCortes::Cerrar()
{
    MostrarTeclas(true);
    trectCorteCajaFondo->hide();
    trectCorteCajaFondo->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frmTovanel->OcultarModal(this);
}
