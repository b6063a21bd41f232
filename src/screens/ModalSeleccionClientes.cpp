/*
 * Builds the customer modal's controls and forwards its actions; the look-ups and the choice
 * itself are done by the ClientesVenta functions. "Consultar", "Aceptar" and "Cancelar" call them
 * through the clicked signal, and the keyboard paths (Enter in a filter, Enter on the grid, Esc)
 * click the same buttons, so mouse and keyboard share one route. Preparar empties the modal before
 * it is shown and decides whether cancelling is offered; hideEvent undoes that decision, so it
 * lasts for one opening.
 */
#include "screens/ModalSeleccionClientes.h"

#include "platform/ui/Controles.h"
#include "platform/ui/Foco.h"
#include "screens/BotonGemelo.h"
#include "screens/ModalSeleccionClientesVenta.h"
#include "screens/UnidadEstilos.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

TModalSeleccionClientes::TModalSeleccionClientes(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("trectSeleccionClientes");
    // A plain QWidget subclass does not paint its style sheet background without this attribute,
    // and the modal would be see-through.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#trectSeleccionClientes { background: white; border-radius: 8px; }");
    resize(700, 520);
    auto* rejilla = new QGridLayout(this);
    lblTituloClientes = CrearControl<QLabel>(this, "lblTituloClientes", "Clientes");
    lblTituloClientes->setStyleSheet("font-size: 20px; font-weight: bold;");
    edtNumeroCliente = CrearControl<QLineEdit>(this, "edtNumeroCliente");
    edtNumeroCliente->setPlaceholderText("No. Cliente");
    edtNombreClienteFiltro = CrearControl<QLineEdit>(this, "edtNombreClienteFiltro");
    edtNombreClienteFiltro->setPlaceholderText("Razón Social");
    spdbtnConsultaClientesFiltro
        = CrearControl<QPushButton>(this, "spdbtnConsultaClientesFiltro", "C&onsultar");
    strgrdClientes = CrearControl<QTableWidget>(this, "strgrdClientes", 0, 2);
    // Column 1 carries the bare customer number for SeleccionarClienteDeLista, which need not cut
    // it out of the visible text.
    strgrdClientes->setColumnHidden(1, true);
    strgrdClientes->horizontalHeader()->hide();
    strgrdClientes->verticalHeader()->hide();
    strgrdClientes->verticalHeader()->setDefaultSectionSize(35);
    strgrdClientes->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdClientes->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdClientes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // An empty grid takes no focus. LlenarRejilla opens it to the focus once it has rows, and
    // CerrarModalClientes closes it again.
    strgrdClientes->setFocusPolicy(Qt::NoFocus);
    lblMensajeErrorModalCliente = CrearControl<QLabel>(this, "lblMensajeErrorModalCliente");
    lblMensajeErrorModalCliente->setStyleSheet("color: #FF0000;");
    lblMensajeErrorModalCliente->hide();
    lblMensajeRegistrosClientes
        = CrearControl<QLabel>(this, "lblMensajeRegistrosClientes", "Sin datos para mostrar");
    lblMensajeRegistrosClientes->setAlignment(Qt::AlignCenter);
    spdbtnAceptarClienteLista
        = CrearControl<QPushButton>(this, "spdbtnAceptarClienteLista", "&Aceptar");
    spdbtnCancelarClienteLista
        = CrearControl<QPushButton>(this, "spdbtnCancelarClienteLista", "&Cancelar");
    SearchBox1 = CrearControl<QLineEdit>(this, "SearchBox1");
    SearchBox1->hide();
    lstbxClientes = CrearControl<QListWidget>(this, "lstbxClientes");
    lstbxClientes->hide();
    rejilla->addWidget(lblTituloClientes, 0, 0, 1, 3);
    rejilla->addWidget(edtNumeroCliente, 1, 0);
    rejilla->addWidget(edtNombreClienteFiltro, 1, 1);
    rejilla->addWidget(spdbtnConsultaClientesFiltro, 1, 2);
    rejilla->addWidget(lblMensajeErrorModalCliente, 2, 0, 1, 3);
    rejilla->addWidget(strgrdClientes, 3, 0, 1, 3);
    // Shares the grid's cell and lies over it, so whoever fills the grid must also hide this
    // label.
    rejilla->addWidget(lblMensajeRegistrosClientes, 3, 0, 1, 3);
    rejilla->addWidget(spdbtnAceptarClienteLista, 4, 1);
    rejilla->addWidget(spdbtnCancelarClienteLista, 4, 2);
    rejilla->setColumnStretch(1, 1);
    AplicarFondoEdit(edtNumeroCliente);
    AplicarFondoEdit(edtNombreClienteFiltro);
    AplicarEstiloBotonAceptar(spdbtnConsultaClientesFiltro);
    AplicarEstiloBotonAceptar(spdbtnAceptarClienteLista);
    AplicarEstiloBotonCancelar(spdbtnCancelarClienteLista);
    btnFocusModalBuscarCliente
        = AgregarGemeloTeclado(spdbtnConsultaClientesFiltro, "btnFocusModalBuscarCliente");
    btnFocusAceptarModalClientes
        = AgregarGemeloTeclado(spdbtnAceptarClienteLista, "btnFocusAceptarModalClientes");
    btnFocusCancelarModalClientes
        = AgregarGemeloTeclado(spdbtnCancelarClienteLista, "btnFocusCancelarModalClientes", true);
    // Tab stays in the dialog and comes back to the customer number.
    InstalarCicloFoco(this,
        { edtNumeroCliente, edtNombreClienteFiltro, btnFocusModalBuscarCliente, strgrdClientes,
            btnFocusAceptarModalClientes, btnFocusCancelarModalClientes });
    hide();
    connect(spdbtnConsultaClientesFiltro, &QPushButton::clicked, this,
        [] { ClientesVenta::ConsultarClientesPorFiltro(); });
    // Enter in a filter that holds text runs the query, as "Consultar" does.
    for (QLineEdit* filtro : { edtNumeroCliente, edtNombreClienteFiltro })
        connect(filtro, &QLineEdit::returnPressed, this, [this, filtro] {
            // An empty filter ignores Enter, but a click on "Consultar" still queries with both
            // filters empty.
            if (!filtro->text().isEmpty())
                spdbtnConsultaClientesFiltro->click();
        });
    connect(spdbtnAceptarClienteLista, &QPushButton::clicked, this,
        [] { ClientesVenta::SeleccionarClienteDeLista(); });
    connect(spdbtnCancelarClienteLista, &QPushButton::clicked, this,
        [] { ClientesVenta::CancelarModalClientes(); });
}

void TModalSeleccionClientes::hideEvent(QHideEvent* Evento)
{
    // Whichever way the modal closes, cancelling is offered again, so a Preparar(false) does not
    // leak into a later opening that does not call Preparar.
    QWidget::hideEvent(Evento);
    spdbtnCancelarClienteLista->show();
    btnFocusCancelarModalClientes->setEnabled(true);
}

void TModalSeleccionClientes::keyPressEvent(QKeyEvent* Evento)
{
    // Keys reach this point when the focused child leaves them unhandled. Both Enter keys count,
    // the main one and the one on the number pad.
    const bool enter = Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter;
    // isHidden tells whether the button itself was hidden by Preparar, whatever the state of its
    // parents. Without cancelling, Esc falls through to the base class.
    if (Evento->key() == Qt::Key_Escape && !spdbtnCancelarClienteLista->isHidden())
        spdbtnCancelarClienteLista->click();
    else if (enter && strgrdClientes->hasFocus())
        spdbtnAceptarClienteLista->click();
    else
        QWidget::keyPressEvent(Evento);
}

void TModalSeleccionClientes::Preparar(bool Cancelable)
{
    // The button and its keyboard twin change together; otherwise Tab could still reach a cancel
    // that is not offered. The customer number filter is left as it is, so a caller that wants it
    // empty clears it, as BuscarClienteModalVenta does.
    spdbtnCancelarClienteLista->setVisible(Cancelable);
    btnFocusCancelarModalClientes->setEnabled(Cancelable);
    SearchBox1->clear();
    edtNombreClienteFiltro->clear();
    lstbxClientes->clear();
    strgrdClientes->setRowCount(0);
    strgrdClientes->clearSelection();
}
