/*
 * Builds and runs a modal panel over the sales page that lists the sales between two dates and
 * lets the user pick one. The page's own button opens it with today's date in both fields, a query
 * fills the grid, and the current row then decides what can be done: load the sale into the page,
 * take a credit payment, or invoice it. The grid is the shared state, since the handlers read the
 * sale id back from a hidden column of the current row. The page's quick keys are switched off on
 * opening, and accepting or cancelling switches them on again.
 */
#include "screens/ModalVentasPantalla.h"

#include "core/Logs.h"
#include "documents/InicioFacturacion.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ReglaEstilo.h"
#include "sales/CargaVenta.h"
#include "sales/LNMovtos.h"
#include "sales/LNPedidos.h"
#include "screens/BotonGemelo.h"
#include "screens/CajaClienteVenta.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaVentas.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace CDPedidos;

namespace {

// Makes a date field that shows the day first and can also be set from a drop-down calendar. Both
// ends of the range use it, so they look and behave alike.
QDateEdit* Fecha(QWidget* padre, const char* nombre)
{
    auto* fecha = CrearControl<QDateEdit>(padre, nombre);
    fecha->setDisplayFormat("dd/MM/yyyy");
    fecha->setCalendarPopup(true);
    fecha->setMinimumSize(150, 34);
    AplicarFondoEdit(fecha);
    FijarReglaEstilo(fecha, { { "font-size", QStringLiteral("16px") } });
    return fecha;
}

QLabel* Titulo(QWidget* padre, const QString& texto)
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setStyleSheet("font-size: 16px;");
    return etiqueta;
}

}

// Builds the whole panel once and leaves it hidden; later openings reuse the same widgets and only
// reset their contents. The creation methods store the controls in members, so they have to run
// before Conectar and InstalarCicloFoco, which use those pointers.
TModalVentasPantalla::TModalVentasPantalla(TPaginaVentas* Pagina)
    : QWidget(Pagina)
    , pagina_(Pagina)
{
    setObjectName("rectFondoVentasHistorialPantallaVentas");
    setFixedSize(960, 540);
    // Qt does not paint a style sheet background on a QWidget subclass unless this attribute is
    // set.
    setAttribute(Qt::WA_StyledBackground);
    AplicarEstiloFondoBlanco(this);
    AplicarEstiloMarcoModal(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 12);
    layout->addWidget(CrearEncabezado());
    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(16, 8, 16, 0);
    cuerpo->setSpacing(10);
    cuerpo->addWidget(CrearFiltro());
    // Returns nothing: it leaves the grid in strgrdVentasHistorialPantalla, which the next line
    // reads, so the two cannot be swapped.
    CrearRejilla();
    cuerpo->addWidget(strgrdVentasHistorialPantalla, 1);
    cuerpo->addWidget(CrearBotones());
    layout->addLayout(cuerpo, 1);
    Conectar();
    InstalarCicloFoco(this,
        { edtFechaInicialHistorialVentaPantalla, edtFechaFinalHistorialVentaPantalla,
            btnFocusConsultarHistorialVentasModal, strgrdVentasHistorialPantalla,
            btnFocusAplicarPagoCredito, btnFocusAceptarHistorialVentas,
            btnFocusCancelarHistorialVentas });
    MostrarPagoCredito(false);
    hide();
}

QWidget* TModalVentasPantalla::CrearEncabezado()
{
    auto* encabezado = CrearControl<QWidget>(this, "recEncabezadoHistorialVentasPantalla");
    encabezado->setAttribute(Qt::WA_StyledBackground);
    encabezado->setFixedHeight(50);
    AplicarEstiloBotonAzul(encabezado);
    auto* fila = new QHBoxLayout(encabezado);
    lblTituloHistorialVentasPantalla = CrearControl<QLabel>(
        encabezado, "lblTituloHistorialVentasPantalla", QStringLiteral("Historial de Ventas"));
    lblTituloHistorialVentasPantalla->setAlignment(Qt::AlignCenter);
    AplicarEstiloEtiquetaBlanca(lblTituloHistorialVentasPantalla);
    fila->addWidget(lblTituloHistorialVentasPantalla);
    return encabezado;
}

QWidget* TModalVentasPantalla::CrearFiltro()
{
    auto* filtro = CrearControl<QWidget>(this, "layFiltroHistorialVentasPantalla");
    auto* fila = new QHBoxLayout(filtro);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(10);
    edtFechaInicialHistorialVentaPantalla = Fecha(filtro, "edtFechaInicialHistorialVentaPantalla");
    edtFechaFinalHistorialVentaPantalla = Fecha(filtro, "edtFechaFinalHistorialVentaPantalla");
    // The mnemonic is on the "o" because "&Cancelar" already takes Alt+C in this panel; two
    // controls sharing a letter would make the shortcut ambiguous.
    recConsultarHistorialVentasPantalla
        = CrearBoton("recConsultarHistorialVentasPantalla", "btnConsultarHistorialVentasPantalla",
            "btnFocusConsultarHistorialVentasModal", QStringLiteral("C&onsultar"),
            btnConsultarHistorialVentasPantalla, btnFocusConsultarHistorialVentasModal);
    // CrearBoton creates its frame as a child of the panel, so the frame is moved here under the
    // row that lays it out.
    recConsultarHistorialVentasPantalla->setParent(filtro);
    AplicarEstiloBotonAceptar(recConsultarHistorialVentasPantalla);
    EnlazarGemeloAceptar(
        btnFocusConsultarHistorialVentasModal, { recConsultarHistorialVentasPantalla });
    fila->addWidget(Titulo(filtro, QStringLiteral("Fecha Inicial")));
    fila->addWidget(edtFechaInicialHistorialVentaPantalla);
    fila->addSpacing(10);
    fila->addWidget(Titulo(filtro, QStringLiteral("Fecha Final")));
    fila->addWidget(edtFechaFinalHistorialVentaPantalla);
    fila->addSpacing(10);
    fila->addWidget(recConsultarHistorialVentasPantalla);
    fila->addStretch(1);
    return filtro;
}

// Creates the results grid empty, read-only and with single-row selection. One current row at a
// time is what lets the handlers speak of "the" selected sale.
void TModalVentasPantalla::CrearRejilla()
{
    auto* grid = CrearControl<QTableWidget>(
        this, "strgrdVentasHistorialPantalla", 0, int(ColumnasVentaPantalla));
    // The labels go by position, so they must follow the order of the Vp column constants; the
    // last two are blank.
    grid->setHorizontalHeaderLabels({ "Fecha", "Cantidad", "Importe", "Saldo", "Serie/Folio",
        "Cliente", "Estatus", QString(), QString() });
    // Hidden columns still hold their items, so the id stays readable through item(row, VpId)
    // without being shown to the user.
    grid->setColumnHidden(VpId, true);
    grid->setColumnHidden(VpNumeroOrden, true);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must come after the call for all sections, which would otherwise overwrite it. The customer
    // column takes the width the others leave over.
    grid->horizontalHeader()->setSectionResizeMode(VpCliente, QHeaderView::Stretch);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid starts with no rows, so it stays out of keyboard focus until a query brings some.
    grid->setFocusPolicy(Qt::NoFocus);
    AplicarEstiloEncabezadoGrid(grid);
    FijarReglaEstilo(grid, { { "font-size", QStringLiteral("15px") } });
    strgrdVentasHistorialPantalla = grid;
}

// Builds the bottom row, with payment and invoicing on the left and cancel and accept pushed to
// the right by the stretch. The payment frame is kept in a member because MostrarPagoCredito shows
// and hides it as the selection changes.
QWidget* TModalVentasPantalla::CrearBotones()
{
    auto* botones = CrearControl<QWidget>(this, "layBotonesHistorialVentasPantalla");
    auto* fila = new QHBoxLayout(botones);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(10);
    recAplicarPagoCredito = CrearBoton("recAplicarPagoCredito", "spdbtnAplicarPagoCredito",
        "btnFocusAplicarPagoCredito", QStringLiteral("Aplicar &Pago"), spdbtnAplicarPagoCredito,
        btnFocusAplicarPagoCredito);
    recFacturarVentaGeneral = CrearBoton("recFacturarVentaGeneral", "spdbtnFacturarVentaGeneral",
        "btnFocusFacturaVentaGeneral", QStringLiteral("&Facturar Venta"),
        spdbtnFacturarVentaGeneral, btnFocusFacturaVentaGeneral);
    recCancelarHistorialVentasPantalla
        = CrearBoton("recCancelarHistorialVentasPantalla", "btnCancelarHistorialVentasPantalla",
            "btnFocusCancelarHistorialVentas", QStringLiteral("&Cancelar"),
            btnCancelarHistorialVentasPantalla, btnFocusCancelarHistorialVentas);
    recAceptarSelHistorialVentasPantalla
        = CrearBoton("recAceptarSelHistorialVentasPantalla", "btnAceptarSelHistorialVentasPantalla",
            "btnFocusAceptarHistorialVentas", QStringLiteral("&Aceptar"),
            btnAceptarSelHistorialVentasPantalla, btnFocusAceptarHistorialVentas);
    AplicarEstiloBotonAceptar(recAplicarPagoCredito);
    AplicarEstiloBotonAceptar(recFacturarVentaGeneral);
    AplicarEstiloBotonCancelar(recCancelarHistorialVentasPantalla);
    AplicarEstiloBotonAceptar(recAceptarSelHistorialVentasPantalla);
    EnlazarGemeloAceptar(btnFocusAplicarPagoCredito, { recAplicarPagoCredito });
    EnlazarGemeloAceptar(btnFocusFacturaVentaGeneral, { recFacturarVentaGeneral });
    EnlazarGemeloCancelar(btnFocusCancelarHistorialVentas, { recCancelarHistorialVentasPantalla });
    EnlazarGemeloAceptar(btnFocusAceptarHistorialVentas, { recAceptarSelHistorialVentasPantalla });
    for (QWidget* rectangulo : { recAplicarPagoCredito, recFacturarVentaGeneral,
             recCancelarHistorialVentasPantalla, recAceptarSelHistorialVentasPantalla })
        rectangulo->setParent(botones);
    fila->addWidget(recAplicarPagoCredito);
    fila->addWidget(recFacturarVentaGeneral);
    fila->addStretch(1);
    fila->addWidget(recCancelarHistorialVentasPantalla);
    fila->addWidget(recAceptarSelHistorialVentasPantalla);
    return botones;
}

// Builds one framed button together with its keyboard twin and returns the frame. The two buttons
// come back through the reference parameters, so the members passed in are valid only after this
// call. The caller still has to style the frame and place it in a layout.
QWidget* TModalVentasPantalla::CrearBoton(const char* Rectangulo, const char* Boton,
    const char* Gemelo, const QString& Texto, QPushButton*& Destino, QPushButton*& DestinoGemelo)
{
    auto* marco = CrearControl<QWidget>(this, Rectangulo);
    marco->setAttribute(Qt::WA_StyledBackground);
    marco->setMinimumSize(170, 44);
    auto* layout = new QHBoxLayout(marco);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The keyboard twin sits beside the button: it takes the focus, the rectangle shows it.
    DestinoGemelo = CrearGemeloTeclado(marco, Gemelo);
    Destino = CrearControl<QPushButton>(marco, Boton, Texto);
    Destino->setFlat(true);
    // A click on the visible button leaves the focus where it was; keyboard focus belongs to the
    // twin alone.
    Destino->setFocusPolicy(Qt::NoFocus);
    Destino->setCursor(Qt::PointingHandCursor);
    Destino->setStyleSheet("color: white; font-size: 16px; font-weight: bold; border: none; "
                           "padding: 8px 18px;");
    layout->addWidget(DestinoGemelo);
    layout->addWidget(Destino, 1);
    return marco;
}

// Joins the controls to their handlers. It dereferences the buttons, the grid and the page's
// opening button, so all of them must exist before it runs.
void TModalVentasPantalla::Conectar()
{
    // Connects a button and its twin to the same member function, so that mouse and keyboard run
    // the same code. A new button pair needs only one more call.
    const auto enlazar
        = [this](QPushButton* boton, QPushButton* gemelo, void (TModalVentasPantalla::*accion)()) {
              for (QPushButton* b : { boton, gemelo })
                  connect(b, &QPushButton::clicked, this, [this, accion] { (this->*accion)(); });
          };
    enlazar(btnConsultarHistorialVentasPantalla, btnFocusConsultarHistorialVentasModal,
        &TModalVentasPantalla::btnConsultarHistorialVentasPantallaClick);
    enlazar(btnAceptarSelHistorialVentasPantalla, btnFocusAceptarHistorialVentas,
        &TModalVentasPantalla::btnAceptarSelHistorialVentasPantallaClick);
    enlazar(btnCancelarHistorialVentasPantalla, btnFocusCancelarHistorialVentas,
        &TModalVentasPantalla::btnCancelarHistorialVentasPantallaClick);
    enlazar(spdbtnAplicarPagoCredito, btnFocusAplicarPagoCredito,
        &TModalVentasPantalla::spdbtnAplicarPagoCreditoClick);
    enlazar(spdbtnFacturarVentaGeneral, btnFocusFacturaVentaGeneral,
        &TModalVentasPantalla::spdbtnFacturarVentaGeneralClick);
    // The signal's first argument is the new current row, which becomes -1 when the grid is
    // emptied. It also fires when only the column changes, so the handler can run again for the
    // same sale.
    connect(strgrdVentasHistorialPantalla, &QTableWidget::currentCellChanged, this,
        [this](int fila) { strgrdVentasHistorialPantallaSelectCell(fila); });
    connect(pagina_->spdbtnConsultarHistorialVentas, &QPushButton::clicked, this,
        [this] { spdbtnConsultarHistorialVentasClick(); });
}

// Shows or hides the credit payment button with its twin. The visibility doubles as state:
// spdbtnFacturarVentaGeneralClick reads it to tell whether the sale still owes, so a change here
// also affects invoicing.
void TModalVentasPantalla::MostrarPagoCredito(bool Visible)
{
    recAplicarPagoCredito->setVisible(Visible);
    btnFocusAplicarPagoCredito->setVisible(Visible);
}

// Reads the id from the hidden column of the current row. With no current row, item() gets row -1
// and returns null, giving 0; text that is not a number also gives 0 through toInt. Callers
// therefore treat 0 or less as "nothing selected".
int TModalVentasPantalla::IdVentaSeleccionada() const
{
    const QTableWidgetItem* celda
        = strgrdVentasHistorialPantalla->item(strgrdVentasHistorialPantalla->currentRow(), VpId);
    return celda ? celda->text().toInt() : 0;
}

// Opens the panel in a fresh state: no rows left from the last visit, no payment button, and today
// in both dates.
void TModalVentasPantalla::spdbtnConsultarHistorialVentasClick()
{
    // Keeps the page's quick keys from acting while the panel is open. The accept and cancel
    // handlers and the CerrarModal callback turn them back on.
    pagina_->TeclasRapidasVentas(false);
    EscribirLogOperaciones(
        QStringLiteral("Se abrió modal consultar ventas existentes en pantalla ventas"));
    strgrdVentasHistorialPantalla->setRowCount(0);
    strgrdVentasHistorialPantalla->setFocusPolicy(Qt::NoFocus);
    MostrarPagoCredito(false);
    edtFechaInicialHistorialVentaPantalla->setDate(Hoy());
    edtFechaFinalHistorialVentaPantalla->setDate(Hoy());
    frmTovanel->MostrarModal(this, edtFechaInicialHistorialVentaPantalla);
}

// Runs the query for the chosen range and refills the grid. On success with rows, the first sale
// becomes current and the grid takes the focus, so the user can move through the list and accept
// with the keyboard.
void TModalVentasPantalla::btnConsultarHistorialVentasPantallaClick()
{
    EscribirLogOperaciones(QStringLiteral("Se consultaron ventas existentes en pantalla ventas"));
    const QDate inicial = edtFechaInicialHistorialVentaPantalla->date();
    const QDate final = edtFechaFinalHistorialVentaPantalla->date();
    // An empty text means the range is accepted. A refusal returns before the grid is touched, so
    // the earlier results stay on screen.
    const QString rechazo = ValidarRangoFechasVentas(inicial, final);
    if (!rechazo.isEmpty()) {
        ShowMessage(rechazo);
        return;
    }
    QTableWidget* grid = strgrdVentasHistorialPantalla;
    // Cleared before the query, so that a failure leaves an empty list rather than sales from
    // another range.
    grid->setRowCount(0);
    MostrarPagoCredito(false);
    try {
        const std::vector<QStringList> filas
            = LNPedidos::ListarVentasPantallaVentas(inicial, final);
        // Each returned row must hold at least ColumnasVentaPantalla strings in column order,
        // because they are indexed without a check. The grid owns the items created here and
        // deletes them when its rows are removed.
        grid->setRowCount(int(filas.size()));
        for (int r = 0; r < int(filas.size()); ++r)
            for (int c = 0; c < ColumnasVentaPantalla; ++c)
                grid->setItem(r, c, new QTableWidgetItem(filas[r][c]));
    } catch (const std::exception& e) {
        // The same text is shown and logged, and the method then carries on. When the query itself
        // throws, the row count is still 0 and the check below ends the method.
        const QString texto = NombreClase(e) + " Error consultar ventas : " + MensajeDe(e);
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
    }
    // Starting from no current cell, the move to row 0 counts as a change and fires
    // currentCellChanged, so the payment button is worked out for the first sale too.
    grid->setCurrentCell(-1, -1);
    if (grid->rowCount() == 0)
        return;
    // The policy must allow focus before the grid is asked to take it and the first row is made
    // current.
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->setFocus();
    grid->setCurrentCell(0, VpFecha);
}

// Decides, for the row just made current, whether a credit payment can be offered. The negative
// row sent while the grid is being cleared is ignored.
void TModalVentasPantalla::strgrdVentasHistorialPantallaSelectCell(int Fila)
{
    if (Fila < 0)
        return;
    const QTableWidgetItem* celda = strgrdVentasHistorialPantalla->item(Fila, VpId);
    const int id = celda ? celda->text().toInt() : 0;
    // Both checks must pass, and the second runs only if the first does. A sale that is not on
    // credit hides the button; a credit sale whose second check gives 0 hides it too, while one
    // giving 2 shows it.
    MostrarPagoCredito(
        LNMovtos::ValidarVentaCredito(id) && LNMovtos::ValidarVentaCreditoMultimoneda(id) > 0);
}

// Hands the selected sale to the page. The panel is hidden and the quick keys restored before
// loading, so the page is already in its normal state when the sale arrives.
void TModalVentasPantalla::btnAceptarSelHistorialVentasPantallaClick()
{
    const int id = IdVentaSeleccionada();
    if (id <= 0) {
        // Refused with its message; the modal stays.
        pagina_->CargarVentaSeleccionada(0, QString());
        return;
    }
    // An id above 0 proves there is a current row, and the query fills every column of a row, so
    // this item exists.
    const QString estatus = strgrdVentasHistorialPantalla
                                ->item(strgrdVentasHistorialPantalla->currentRow(), VpEstatus)
                                ->text();
    strgrdVentasHistorialPantalla->setFocusPolicy(Qt::NoFocus);
    frmTovanel->OcultarModal(this);
    pagina_->TeclasRapidasVentas(true);
    pagina_->CargarVentaSeleccionada(id, estatus);
}

// Closes without choosing a sale and returns the focus to the page's capture field. Escape comes
// through here as well, so both ways of leaving do the same work.
void TModalVentasPantalla::btnCancelarHistorialVentasPantallaClick()
{
    pagina_->TeclasRapidasVentas(true);
    EscribirLogOperaciones(QStringLiteral("Se cerró modal consulta de ventas en pantalla ventas"));
    frmTovanel->OcultarModal(this);
    strgrdVentasHistorialPantalla->setFocusPolicy(Qt::NoFocus);
    pagina_->EnfocarCaptura();
}

// Swaps this panel for the credit payment one, passing on the sale id. Without a selected sale
// nothing happens and the panel stays open.
void TModalVentasPantalla::spdbtnAplicarPagoCreditoClick()
{
    const int id = IdVentaSeleccionada();
    if (id <= 0)
        return;
    frmTovanel->OcultarModal(this);
    strgrdVentasHistorialPantalla->setFocusPolicy(Qt::NoFocus);
    pagina_->trectCatalogoDinamico->AbrirPagoCredito(id);
}

// Collects what invoicing needs to know about the selection and leaves the decision to
// FacturarVentaGeneral. It is called even with no row selected; Seleccionada is then false and the
// id is an empty string.
void TModalVentasPantalla::spdbtnFacturarVentaGeneralClick()
{
    TVentaGeneralFacturar venta;
    const QTableWidgetItem* celda
        = strgrdVentasHistorialPantalla->item(strgrdVentasHistorialPantalla->currentRow(), VpId);
    venta.Seleccionada = celda != nullptr;
    // isHidden reports the button's own flag, as last set by MostrarPagoCredito. isVisible would
    // also depend on whether the panel itself is on screen.
    venta.DebeSaldo = !recAplicarPagoCredito->isHidden();
    venta.IdPedidoLocal = celda ? celda->text() : QString();
    // Closing is passed as a callback, so the panel is still open when FacturarVentaGeneral starts
    // and closes only if this is called.
    venta.CerrarModal = [this] {
        strgrdVentasHistorialPantalla->setFocusPolicy(Qt::NoFocus);
        pagina_->TeclasRapidasVentas(true);
        frmTovanel->OcultarModal(this);
    };
    FacturarVentaGeneral(venta);
}

// Receives the keys that the focused child did not consume. Escape cancels, Enter acts according
// to the focus, and the rest go to the base class.
void TModalVentasPantalla::keyPressEvent(QKeyEvent* Evento)
{
    if (Evento->key() == Qt::Key_Escape) {
        btnCancelarHistorialVentasPantallaClick();
        return;
    }
    if (Evento->key() != Qt::Key_Return && Evento->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(Evento);
        return;
    }
    // Enter in either date runs the query, since the range has just been typed; anywhere else it
    // accepts the current sale. Both Enter keys, main and keypad, get here.
    if (focusWidget() == edtFechaInicialHistorialVentaPantalla
        || focusWidget() == edtFechaFinalHistorialVentaPantalla)
        btnConsultarHistorialVentasPantallaClick();
    else
        btnAceptarSelHistorialVentasPantallaClick();
}
