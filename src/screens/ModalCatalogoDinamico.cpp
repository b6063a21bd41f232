/*
 * Builds the payment modal of a sale and drives it from opening to closing. The constructor lays
 * out fixed controls; spdbtnConfirmarVentaClick then resets them for the sale in venta_, shows the
 * modal and calls GenerarFilas for the payment-form rows. ModalPagoAbierto gates the payment type
 * handlers, so they ignore changes made while the modal is being prepared or closed. The handlers
 * adjust SaldoPorPagar and the enabled state of the rows, then call MostrarRestante. Closing
 * deletes the rows and, when the sale was executed, restarts the sale screen.
 */
#include "screens/ModalCatalogoDinamico.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/login/LNConfiguracion.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ReglaEstilo.h"
#include "platform/ui/RetencionTeclas.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/VentaEnCurso.h"
#include "screens/BotonGemelo.h"
#include "screens/CajaClienteVenta.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/PaginaVentas.h"
#include "screens/ServiciosPagoVenta.h"
#include "screens/TipoPagoCaja.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel* Titulo(QWidget* padre, const char* nombre, const QString& texto, int tamano)
{
    auto* etiqueta = CrearControl<QLabel>(padre, nombre, texto);
    // A rule of its own, so that later colour rules keep the size.
    FijarReglaEstilo(etiqueta, { { "font-size", QStringLiteral("%1px").arg(tamano) } });
    return etiqueta;
}

// Adds one line to the column. The stretch of 1 gives spare width to the right-hand widget, so the
// title on the left keeps its natural size.
QHBoxLayout* Renglon(QVBoxLayout* columna, QWidget* izquierda, QWidget* derecha)
{
    auto* renglon = new QHBoxLayout;
    renglon->addWidget(izquierda);
    renglon->addWidget(derecha, 1);
    columna->addLayout(renglon);
    return renglon;
}

// True when there is at least one line not marked Baja and each such line has a 100 percent
// discount. Lines of 100, 100 and a Baja line of 0 give true; 100 and 50 give false. The count is
// needed because all_of holds for an empty list, which would make a sale with no live lines look
// fully discounted.
bool DescuentoCompleto(const TDetallesVenta& detalles)
{
    const auto vigentes = std::count_if(
        detalles.begin(), detalles.end(), [](const TPedidoDetalle& d) { return !d.Baja; });
    return vigentes > 0
        && std::all_of(detalles.begin(), detalles.end(),
            [](const TPedidoDetalle& d) { return d.Baja || d.PorcentajeDescuento == 100; });
}

// One live line with a Total of exactly 0 is enough. Baja lines are skipped, so a removed line
// cannot block the sale, and an empty list gives false.
bool DetalleEnCero(const TDetallesVenta& detalles)
{
    return std::any_of(detalles.begin(), detalles.end(),
        [](const TPedidoDetalle& d) { return !d.Baja && d.Total == 0; });
}

}

// The order of the Crear calls matters. CrearEncabezado installs the column layout on filas_ that
// the next four fetch again with filas_->layout(), and the order of the calls is also the
// top-to-bottom order on screen. Signals are connected last, once the controls exist and their
// first values are set.
TModalCatalogoDinamico::TModalCatalogoDinamico(
    QWidget* padre, TCajaClienteVenta* Caja, TVentaEnCurso& Venta)
    : QWidget(padre)
    , caja_(Caja)
    , venta_(Venta)
{
    setObjectName("trectCatalogoDinamico");
    setFixedSize(940, 560);
    AplicarEstiloFondoBlanco(this);
    AplicarEstiloMarcoModal(this);
    // The payment-form rows are put first in this layout, on the left; the column on the right.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    filas_ = CrearControl<QWidget>(this, "lytDatosEjecutaVenta");
    filas_->setFixedWidth(400);
    layout->addWidget(filas_);
    lytFilasPago = filas_;
    CrearEncabezado();
    CrearOpciones();
    CrearTotales();
    CrearMensajes();
    CrearBotones();
    CrearAvisoPendientes();
    connect(cmbTipoPagoEjecutaVenta, &QComboBox::currentIndexChanged, this,
        [this] { cmbTipoPagoEjecutaVentaChange(); });
    // clicked is emitted for the cashier's own clicks, not for setChecked, so the code below can
    // tick the box without running this handler. That is also why it sets the "Si" text by hand
    // each time. The combo's currentIndexChanged does fire on changes made by code, hence the
    // ModalPagoAbierto check in its handler.
    connect(chbxAplicarPagoEjecutaVenta, &QCheckBox::clicked, this,
        [this] { chbxAplicarPagoEjecutaVentaChange(); });
    // Opening the combo's own list moves the focus to it without leaving the payment type.
    AlDejarFoco(cmbTipoPagoEjecutaVenta, [this] { cmbTipoPagoEjecutaVentaExit(); });
    Servicios = ServiciosPagoVenta(venta_);
    hide();
}

void TModalCatalogoDinamico::CrearEncabezado()
{
    auto* columna = new QVBoxLayout(filas_);
    columna->setContentsMargins(0, 0, 0, 0);
    auto* total = CrearControl<QWidget>(filas_, "recTotalEjecutaVenta");
    AplicarEstiloBotonAzul(total);
    auto* renglon = new QHBoxLayout(total);
    Label24 = Titulo(total, "Label24", "Total: $", 22);
    lblDatoImporteTotalFinalizaCompra = Titulo(total, "lblDatoImporteTotalFinalizaCompra", "0", 34);
    lblDatoImporteTotalFinalizaCompra->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AplicarEstiloEtiquetaBlanca(Label24);
    AplicarEstiloEtiquetaBlanca(lblDatoImporteTotalFinalizaCompra);
    renglon->addWidget(Label24);
    renglon->addWidget(lblDatoImporteTotalFinalizaCompra, 1);
    columna->addWidget(total);
}

void TModalCatalogoDinamico::CrearOpciones()
{
    // The cast relies on CrearEncabezado having given filas_ a QVBoxLayout; with another kind of
    // layout there, this would be undefined behaviour.
    auto* columna = static_cast<QVBoxLayout*>(filas_->layout());
    cmbTipoPagoEjecutaVenta = CrearControl<QComboBox>(filas_, "cmbTipoPagoEjecutaVenta");
    // The positions are used as values: index 1 is tested as cash and index 2 as credit, and the
    // default ETipoPago is cast straight to an index. Reordering or inserting entries would break
    // those tests.
    cmbTipoPagoEjecutaVenta->addItems({ "Seleccione...", "Contado", "Crédito" });
    cmbTipoPagoEjecutaVenta->setStyleSheet("font-size: 18px;");
    AplicarFondoCombo(cmbTipoPagoEjecutaVenta);
    Renglon(columna, Titulo(filas_, "lblTipoPagoEjecutaVenta", "Tipo Pago:", 18),
        cmbTipoPagoEjecutaVenta);
    chbxAplicarPagoEjecutaVenta
        = CrearControl<QCheckBox>(filas_, "chbxAplicarPagoEjecutaVenta", "Si");
    chbxAplicarPagoEjecutaVenta->setStyleSheet("font-size: 18px;");
    Renglon(columna, Titulo(filas_, "lblAplicarPagoEjecutaVenta", "Aplicar Pago:", 18),
        chbxAplicarPagoEjecutaVenta);
    deFechaPagoEfectuaVenta = CrearControl<QDateEdit>(filas_, "deFechaPagoEfectuaVenta");
    deFechaPagoEfectuaVenta->setDisplayFormat("dd/MM/yyyy");
    deFechaPagoEfectuaVenta->setStyleSheet("font-size: 18px;");
    Renglon(columna, Titulo(filas_, "lblFechaPagoEfectuaVenta", "Fecha Pago:", 18),
        deFechaPagoEfectuaVenta);
}

void TModalCatalogoDinamico::CrearTotales()
{
    auto* columna = static_cast<QVBoxLayout*>(filas_->layout());
    // The stretch takes the spare height, which pushes the totals, messages and buttons to the
    // bottom of the column.
    columna->addStretch(1);
    lblTituloRestante = Titulo(filas_, "lblTituloRestante", "Resta:", 22);
    lblImporteRestante = Titulo(filas_, "lblImporteRestante", "$0", 28);
    lblImporteRestante->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Renglon(columna, lblTituloRestante, lblImporteRestante);
    Label26 = Titulo(filas_, "Label26", "Cambio:", 22);
    lblTotalCambioVenta = Titulo(filas_, "lblTotalCambioVenta", "$0", 28);
    lblTotalCambioVenta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Renglon(columna, Label26, lblTotalCambioVenta);
}

void TModalCatalogoDinamico::CrearMensajes()
{
    auto* columna = static_cast<QVBoxLayout*>(filas_->layout());
    lytMensajeGeneralEjecutaVenta = CrearControl<QWidget>(filas_, "lytMensajeGeneralEjecutaVenta");
    lblInformacionVentanaEjecutaVenta
        = CrearControl<QLabel>(lytMensajeGeneralEjecutaVenta, "lblInformacionVentanaEjecutaVenta");
    lytMensajesRestantesCredito = CrearControl<QWidget>(filas_, "lytMensajesRestantesCredito");
    lblMensajesRestantesCredito
        = CrearControl<QLabel>(lytMensajesRestantesCredito, "lblMensajesRestantesCredito");
    AplicarEstiloMensajeExito(lblMensajesRestantesCredito);
    // Both message strips get the same treatment: a wrapped label with no margins inside a
    // container that starts hidden. A hidden container takes no room in the column, so the buttons
    // move down only while a message shows.
    for (auto [capa, etiqueta] :
        { std::pair { lytMensajeGeneralEjecutaVenta, lblInformacionVentanaEjecutaVenta },
            std::pair { lytMensajesRestantesCredito, lblMensajesRestantesCredito } }) {
        auto* interior = new QHBoxLayout(capa);
        interior->setContentsMargins(0, 0, 0, 0);
        etiqueta->setWordWrap(true);
        interior->addWidget(etiqueta);
        columna->addWidget(capa);
        capa->hide();
    }
}

// Each CrearBoton call fills three member pointers through its reference parameters, so styling,
// twin linking and connecting have to come after it. Each button and its keyboard twin are then
// connected to the same action, so mouse and keyboard take one path.
void TModalCatalogoDinamico::CrearBotones()
{
    auto* botones = new QHBoxLayout;
    botones->setSpacing(10);
    QWidget* cancelar = CrearBoton("trectbtnCancelaEjecutaVentaCatalogoDinamico",
        "spdbtnCancelaEjecutaVentaCatalogoDinamico", "btnFocusCancelarEfectuarVenta",
        "lblCancelaEjecutaVentaCatalogoDinamico", "Salir",
        spdbtnCancelaEjecutaVentaCatalogoDinamico, btnFocusCancelarEfectuarVenta,
        lblCancelaEjecutaVentaCatalogoDinamico);
    trectbtnCancelaEjecutaVentaCatalogoDinamico = cancelar;
    recbtnPagoAutomatico = CrearBoton("recbtnPagoAutomatico", "spdbtnPagoAutomatico",
        "btnFocusPagoAutomatico", "lblPagoAutomatico", "Pago automático", spdbtnPagoAutomatico,
        btnFocusPagoAutomatico, lblPagoAutomatico);
    trectbtnEejcutaVentaCatalogoDinamico = CrearBoton("trectbtnEejcutaVentaCatalogoDinamico",
        "spdbtnEejcutaVentaCatalogoDinamico", "btnFocusAceptarEfectuarVenta",
        "lblEjecutaVentaCatalogoDinamico", "Aceptar", spdbtnEejcutaVentaCatalogoDinamico,
        btnFocusAceptarEfectuarVenta, lblEjecutaVentaCatalogoDinamico);
    AplicarEstiloBotonCancelar(cancelar);
    AplicarEstiloBotonAceptar(recbtnPagoAutomatico);
    AplicarEstiloBotonAceptar(trectbtnEejcutaVentaCatalogoDinamico);
    EnlazarGemeloCancelar(btnFocusCancelarEfectuarVenta, { cancelar });
    EnlazarGemeloAceptar(btnFocusPagoAutomatico, { recbtnPagoAutomatico });
    EnlazarGemeloAceptar(btnFocusAceptarEfectuarVenta, { trectbtnEejcutaVentaCatalogoDinamico });
    for (QWidget* boton : { cancelar, recbtnPagoAutomatico, trectbtnEejcutaVentaCatalogoDinamico })
        botones->addWidget(boton);
    spdbtnIrAImprimirRecibo
        = CrearControl<QPushButton>(filas_, "spdbtnIrAImprimirRecibo", "Imprimir");
    spdbtnIrAImprimirRecibo->hide();
    botones->addWidget(spdbtnIrAImprimirRecibo);
    static_cast<QVBoxLayout*>(filas_->layout())->addLayout(botones);
    // Takes the action as a member function pointer and connects both buttons to it; this is
    // captured so that the slot runs on this modal.
    const auto enlazar = [this](QPushButton* a, QPushButton* b,
                             void (TModalCatalogoDinamico::*accion)()) {
        for (QPushButton* boton : { a, b })
            connect(boton, &QPushButton::clicked, this, [this, accion] { (this->*accion)(); });
    };
    enlazar(spdbtnEejcutaVentaCatalogoDinamico, btnFocusAceptarEfectuarVenta,
        &TModalCatalogoDinamico::spdbtnEejcutaVentaCatalogoDinamicoClick);
    enlazar(spdbtnCancelaEjecutaVentaCatalogoDinamico, btnFocusCancelarEfectuarVenta,
        &TModalCatalogoDinamico::spdbtnCancelaEjecutaVentaCatalogoDinamicoClick);
    enlazar(spdbtnPagoAutomatico, btnFocusPagoAutomatico,
        &TModalCatalogoDinamico::spdbtnPagoAutomaticoClick);
}

// Builds a frame holding a flat button, its keyboard twin and a label with the same text, and
// returns the frame for the caller to place. The button and twin stay owned by the frame; the
// reference parameters just hand their addresses to the caller's members.
QWidget* TModalCatalogoDinamico::CrearBoton(const char* rectangulo, const char* boton,
    const char* gemelo, const char* etiqueta, const QString& texto, QPushButton*& destino,
    QPushButton*& destinoGemelo, QLabel*& destinoEtiqueta)
{
    auto* marco = CrearControl<QWidget>(filas_, rectangulo);
    marco->setMinimumHeight(46);
    auto* layout = new QHBoxLayout(marco);
    layout->setContentsMargins(0, 0, 0, 0);
    // The keyboard twin sits under the button: it takes the focus, the rectangle shows it.
    destinoGemelo = CrearGemeloTeclado(marco, gemelo);
    const QString estilo = "color: white; font-size: 16px; font-weight: bold; border: none; "
                           "padding: 8px;";
    destino = CrearControl<QPushButton>(marco, boton, texto);
    destino->setFlat(true);
    // The visible button refuses the focus so that a click does not take it from the keyboard
    // twin, which is the one meant to hold it.
    destino->setFocusPolicy(Qt::NoFocus);
    destino->setCursor(Qt::PointingHandCursor);
    destino->setStyleSheet(estilo);
    destinoEtiqueta = CrearControl<QLabel>(marco, etiqueta, texto);
    destinoEtiqueta->setAlignment(Qt::AlignCenter);
    // The string now has two color declarations; the later one wins, so the label is grey while it
    // shares the button's font and padding. It starts hidden because it fills the same place as
    // the button.
    destinoEtiqueta->setStyleSheet(estilo + "color: #DDDDDD;");
    destinoEtiqueta->hide();
    layout->addWidget(destino);
    layout->addWidget(destinoEtiqueta);
    return marco;
}

// The notice is a child of the modal's parent rather than of the modal, so it can stay on screen
// after the modal is hidden.
void TModalCatalogoDinamico::CrearAvisoPendientes()
{
    recVentasPendientes = CrearControl<QWidget>(parentWidget(), "recVentasPendientes");
    recVentasPendientes->setAttribute(Qt::WA_StyledBackground);
    AplicarEstiloFondoBlanco(recVentasPendientes);
    AplicarEstiloMarcoModal(recVentasPendientes);
    recVentasPendientes->setFixedSize(460, 190);
    auto* pila = new QVBoxLayout(recVentasPendientes);
    pila->setContentsMargins(1, 1, 1, 10);
    auto* titulo = CrearControl<QLabel>(
        recVentasPendientes, "lblTituloVentasPendientes", QStringLiteral("Mensaje"));
    titulo->setAttribute(Qt::WA_StyledBackground);
    titulo->setFixedHeight(40);
    titulo->setAlignment(Qt::AlignCenter);
    AplicarEstiloBotonAzul(titulo);
    AplicarEstiloEtiquetaBlanca(titulo);
    auto* texto = CrearControl<QLabel>(recVentasPendientes, "lblVentasPendientes",
        "Existen ventas pendientes por sincronizar ¿Desea sincronizar en este momento? ");
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignCenter);
    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(10, 0, 10, 0);
    spdbtnAceptarModalVentasPendientes = CrearControl<QPushButton>(
        recVentasPendientes, "spdbtnAceptarModalVentasPendientes", QStringLiteral("&Aceptar"));
    spdbtnCancelarModalVentasPendientes = CrearControl<QPushButton>(
        recVentasPendientes, "spdbtnCancelarModalVentasPendientes", QStringLiteral("&Cancelar"));
    AplicarEstiloBotonAceptar(spdbtnAceptarModalVentasPendientes);
    AplicarEstiloBotonCancelar(spdbtnCancelarModalVentasPendientes);
    for (QPushButton* boton :
        { spdbtnAceptarModalVentasPendientes, spdbtnCancelarModalVentasPendientes })
        boton->setFixedSize(130, 36);
    botones->addWidget(spdbtnAceptarModalVentasPendientes);
    botones->addStretch(1);
    botones->addWidget(spdbtnCancelarModalVentasPendientes);
    pila->addWidget(titulo);
    pila->addWidget(texto, 1);
    pila->addLayout(botones);
    recVentasPendientes->hide();
    // The cashier closes it on purpose: a scan typed meanwhile waits for the code edit.
    TratarComoPregunta(recVentasPendientes);
}

void TModalCatalogoDinamico::MostrarAvisoVentasPendientes()
{
    // Positions are relative to the parent, so the change of parent comes before move. setParent
    // also hides a widget, so show has to follow it.
    if (recVentasPendientes->parentWidget() != frmTovanel)
        recVentasPendientes->setParent(frmTovanel);
    // Centres the notice in the window: with a window of 1280 by 720 and a panel of 460 by 190, it
    // lands at 410, 265.
    recVentasPendientes->move((frmTovanel->width() - recVentasPendientes->width()) / 2,
        (frmTovanel->height() - recVentasPendientes->height()) / 2);
    recVentasPendientes->show();
    recVentasPendientes->raise();
    spdbtnAceptarModalVentasPendientes->setFocus();
}

// Resets what an earlier payment left in the controls, presets the payment type, then shows the
// modal and builds its rows. A refusal for a zero line returns before anything is reset. The log
// entry is written ahead of that check, so refused attempts are logged too. Exceptions end here as
// a message and a log entry.
void TModalCatalogoDinamico::spdbtnConfirmarVentaClick()
{
    EscribirLogOperaciones(
        QStringLiteral("Se abrió modal para confirmar venta en pantalla ventas"));
    try {
        if (!LNConfiguracion::ObtenerPermitirPagarVentaConDetalleEn0()
            && DetalleEnCero(venta_.DetallesVentaActual)) {
            ShowMessage(
                QStringLiteral("No es posible realizar la venta con detalles en importe 0"));
            return;
        }
        idVentaCredito_ = 0;
        venta_.IdVentaCreditoPorPagar = 0;
        lytMensajeGeneralEjecutaVenta->hide();
        lytMensajesRestantesCredito->hide();
        // Cleared before the controls are reset: setCurrentIndex below emits currentIndexChanged,
        // and its handler would otherwise work on rows that belong to no open payment.
        ModalPagoAbierto = false;
        deFechaPagoEfectuaVenta->setDate(Hoy());
        cmbTipoPagoEjecutaVenta->setCurrentIndex(0);
        cmbTipoPagoEjecutaVenta->setEnabled(true);
        deFechaPagoEfectuaVenta->setEnabled(false);
        chbxAplicarPagoEjecutaVenta->setChecked(true);
        chbxAplicarPagoEjecutaVenta->setText("Si");
        chbxAplicarPagoEjecutaVenta->setEnabled(false);
        lblTotalCambioVenta->setText("$0");
        spdbtnIrAImprimirRecibo->setEnabled(false);
        RestaurarBotones();
        ventaDescuentoCompleto_ = DescuentoCompleto(venta_.DetallesVentaActual);
        if (ventaDescuentoCompleto_) {
            Mensaje(QStringLiteral("Venta con descuento del 100%"), true);
            cmbTipoPagoEjecutaVenta->setEnabled(false);
        }
        // The total is labelled in the sale's currency, while the change and the remainder are
        // labelled in the base currency, so the figures can differ when the two currencies do.
        Label24->setText("Total " + venta_.MonedaVenta.Clave + " : $");
        Label26->setText("Cambio " + Sesion().MonedaBase().Clave + " :");
        lblTituloRestante->setText("Resta " + Sesion().MonedaBase().Clave + " :");
        lblDatoImporteTotalFinalizaCompra->setText(
            FormatFloat(Sesion().MascaraNumero(), venta_.ImporteCobrarVenta));
        // The balance is rounded to the company's decimals, while the label above is formatted
        // from the unrounded amount with the number mask.
        SaldoPorPagar = RedondearDecimalesEmpresa(venta_.ImporteCobrarVenta);
        // Still before ModalPagoAbierto becomes true, so the change handler skips this preset.
        // With no default the combo stays at "Seleccione...".
        if (const std::optional<ETipoPago> tipo = ObtenerTipoPagoDefaultCaja())
            cmbTipoPagoEjecutaVenta->setCurrentIndex(static_cast<int>(*tipo));
        ModalPagoAbierto = true;
        frmTovanel->MostrarModal(this);
        GenerarFilas();
        // A cash sale starts at the first amount, since the type needs no further choice;
        // otherwise the cashier starts at the payment type. This comes after GenerarFilas because
        // PrimerImporte reads the rows it stored.
        const bool contado = cmbTipoPagoEjecutaVenta->currentIndex() == 1;
        if (QWidget* primero = contado ? PrimerImporte() : cmbTipoPagoEjecutaVenta)
            primero->setFocus();
        // Automatic payment is offered only when there is a default payment form; a negative index
        // means there is none.
        recbtnPagoAutomatico->setVisible(componentesFormaPago_.IndiceFormaPagoDefault >= 0);
        // The sale screen's quick keys stay off while the modal is open; the cancel click turns
        // them on again.
        GanchosVentaCliente().TeclasRapidasVentas(false);
    } catch (const std::exception& e) {
        const QString texto
            = NombreClase(e) + " Error al mostrar la ventana de pago : " + MensajeDe(e);
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
    }
}

// Gets the payment rows for the current sale, then hooks each edit to MostrarRestante and rebuilds
// the Tab cycle around them. Without the scroll area it stops after storing the components. It has
// to run again whenever the rows are replaced, as the connections and the cycle belong to
// particular edits.
void TModalCatalogoDinamico::GenerarFilas()
{
    componentesFormaPago_
        = CDConfiguracion::GenerarComponentesFormaPago(venta_, ventaDescuentoCompleto_);
    auto* desplazable = findChild<QScrollArea*>("VertCatalogoDinamico");
    if (!desplazable)
        return;
    QList<QWidget*> entradas { cmbTipoPagoEjecutaVenta, chbxAplicarPagoEjecutaVenta,
        deFechaPagoEfectuaVenta };
    // The rows in the order they show (the default form's at the top), each amount followed by
    // its reference, so Tab never carries an amount into another form's reference.
    const QLayout* filas = desplazable->widget()->layout();
    for (int i = 0; i < filas->count(); ++i) {
        // widget() is null for spacers and nested layouts, and a row may hold no edit; both are
        // skipped.
        const QWidget* fila = filas->itemAt(i)->widget();
        auto* edit = fila ? fila->findChild<QLineEdit*>() : nullptr;
        if (!edit)
            continue;
        entradas.append(edit);
        AplicarFondoEdit(edit);
        connect(edit, &QLineEdit::textChanged, this, [this] { MostrarRestante(); });
    }
    entradas
        += { btnFocusAceptarEfectuarVenta, btnFocusPagoAutomatico, btnFocusCancelarEfectuarVenta };
    // The cycle goes with the rows it names. Past the last control it comes back to the payment
    // type while it can be changed, else to the top amount, whatever else is enabled.
    InstalarCicloFoco(desplazable, entradas, [this]() -> QWidget* {
        return cmbTipoPagoEjecutaVenta->isEnabled() ? cmbTipoPagoEjecutaVenta : PrimerImporte();
    });
    MostrarRestante();
}

// Prefers the default form's amount. An index that is negative or past the end falls back to the
// first amount: with three amounts, index 5 gives the first one. With no amounts the result is
// null, so callers check it before setting the focus.
QWidget* TModalCatalogoDinamico::PrimerImporte() const
{
    const TComponentesFormaPago& c = componentesFormaPago_;
    if (c.IndiceFormaPagoDefault >= 0 && c.IndiceFormaPagoDefault < c.Importes.size())
        return c.Importes[c.IndiceFormaPagoDefault];
    return c.Importes.isEmpty() ? nullptr : c.Importes.first();
}

void TModalCatalogoDinamico::FilasHabilitadas(bool Habilitadas)
{
    // Disabling the scroll area disables the edits inside it without clearing their text. Nothing
    // happens when the rows have not been built or are already deleted.
    if (auto* desplazable = findChild<QScrollArea*>("VertCatalogoDinamico"))
        desplazable->setEnabled(Habilitadas);
}

// Only credit (index 2) lets the cashier choose whether to pay now and on which date. Any other
// index, "Seleccione..." included, forces the payment on and enables the rows.
void TModalCatalogoDinamico::cmbTipoPagoEjecutaVentaChange()
{
    if (!ModalPagoAbierto)
        return;
    const bool credito = cmbTipoPagoEjecutaVenta->currentIndex() == 2;
    chbxAplicarPagoEjecutaVenta->setEnabled(credito);
    deFechaPagoEfectuaVenta->setEnabled(credito);
    if (!credito) {
        chbxAplicarPagoEjecutaVenta->setChecked(true);
        chbxAplicarPagoEjecutaVenta->setText("Si");
        FilasHabilitadas(true);
        if (QWidget* primero = PrimerImporte())
            primero->setFocus();
    } else if (!chbxAplicarPagoEjecutaVenta->isChecked())
        FilasHabilitadas(false);
    MostrarRestante();
}

// Repeats the enabling rules of the change handler when the focus leaves the combo. That covers a
// type preset by spdbtnConfirmarVentaClick, which the change handler ignored: a default of credit
// gets its checkbox and date enabled here.
void TModalCatalogoDinamico::cmbTipoPagoEjecutaVentaExit()
{
    // The focus also leaves when the window goes away; the screen is gone by then.
    if (!ModalPagoAbierto || !frmTovanel)
        return;
    EscribirLogOperaciones("Se cambió tipo pago en pantalla de ventas para venta : "
        + frmTovanel->tbitemMainPos->lblFolioVenta->text());
    SaldoPorPagar = RedondearDecimalesEmpresa(venta_.ImporteCobrarVenta);
    const bool credito = cmbTipoPagoEjecutaVenta->currentIndex() == 2;
    chbxAplicarPagoEjecutaVenta->setEnabled(credito);
    deFechaPagoEfectuaVenta->setEnabled(credito);
    if (!credito) {
        chbxAplicarPagoEjecutaVenta->setChecked(true);
        chbxAplicarPagoEjecutaVenta->setText("Si");
    } else if (!chbxAplicarPagoEjecutaVenta->isChecked())
        FilasHabilitadas(false);
    MostrarRestante();
}

void TModalCatalogoDinamico::chbxAplicarPagoEjecutaVentaChange()
{
    if (chbxAplicarPagoEjecutaVenta->isChecked()) {
        SaldoPorPagar = RedondearDecimalesEmpresa(venta_.ImporteCobrarVenta);
        chbxAplicarPagoEjecutaVenta->setText("Si");
        FilasHabilitadas(true);
    } else {
        chbxAplicarPagoEjecutaVenta->setText("No");
        // The rows are generated before they are disabled, because FilasHabilitadas acts on the
        // scroll area it finds at that moment. GenerarFilas already calls MostrarRestante, but
        // with the old balance, so it is called again at the end with SaldoPorPagar at 0.
        GenerarFilas();
        SaldoPorPagar = 0;
        FilasHabilitadas(false);
    }
    MostrarRestante();
}

// Closes the modal both for a cancelled payment and after an executed sale; VentaEjecutada decides
// whether the sale screen is restarted as well.
void TModalCatalogoDinamico::spdbtnCancelaEjecutaVentaCatalogoDinamicoClick()
{
    // Cleared first, because hiding the modal can take the focus from the combo and its exit
    // handler must then do nothing.
    ModalPagoAbierto = false;
    EscribirLogOperaciones(QStringLiteral("Se cerró modal efectuar ventas en pantalla de ventas"));
    GanchosVentaCliente().TeclasRapidasVentas(true);
    frmTovanel->OcultarModal(this);
    // While the pending-sales notice is still up, the tabs behind it are disabled again after
    // OcultarModal, so the cashier has to answer it first.
    if (!recVentasPendientes->isHidden())
        frmTovanel->TabControl1->setEnabled(false);
    // Deleting the scroll area destroys the rows with their connections; if there is none, delete
    // on a null pointer does nothing. The components are emptied right after, since they hold
    // pointers to those edits.
    delete findChild<QScrollArea*>("VertCatalogoDinamico");
    componentesFormaPago_ = {};
    // A credit payment from the sales list lent the screen's currencies to the modal.
    RestaurarVentaPantalla();
    if (venta_.VentaEjecutada)
        ReiniciarVentaTrasPago();
}

// Escape closes and Enter accepts, each only while its button has not been hidden; Enter also
// needs the accept button enabled. When the condition fails the key is still consumed, so it does
// not reach the sale screen behind. Other keys go to QWidget.
void TModalCatalogoDinamico::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape) {
        if (!spdbtnCancelaEjecutaVentaCatalogoDinamico->isHidden())
            spdbtnCancelaEjecutaVentaCatalogoDinamicoClick();
        return;
    }
    // Key_Return is the main Enter key and Key_Enter the one on the numeric keypad; both accept.
    if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(evento);
        return;
    }
    if (spdbtnEejcutaVentaCatalogoDinamico->isEnabled()
        && !spdbtnEejcutaVentaCatalogoDinamico->isHidden())
        spdbtnEejcutaVentaCatalogoDinamicoClick();
}
