/*
 * Builds the invoice page and joins it to the invoicing code in both directions. Clicks and a
 * typed RFC go out to CDFacturacion and LNFacturacion; in return, code elsewhere can read and
 * change the form through the callbacks that InstalarGanchos puts in the table behind
 * GanchosPaginaFacturacion(). The constructor must create the controls before it styles, connects
 * or publishes them, and the destructor empties the table because its entries point into the page.
 * Bloques and Cajas name the groups of controls that are hidden, cleared, styled or walked as one.
 */
#include "screens/PaginaFacturacion.h"

#include "documents/CDFacturacion.h"
#include "documents/GanchosPaginaFacturacion.h"
#include "documents/LNFacturacion.h"
#include "platform/ui/Foco.h"
#include "platform/ui/TabEnMemo.h"
#include "screens/BotonGemelo.h"
#include "screens/PaginaFacturacionLayouts.h"
#include "screens/UnidadEstilos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A box with its caption in the form layout of `panel`.
QLineEdit* Caja(QWidget* panel, const char* nombre, const QString& titulo)
{
    auto* caja = CrearControl<QLineEdit>(panel, nombre);
    // The layout of panel must be a QFormLayout, as PanelFormulario makes it: static_cast does not
    // check. Rows appear in the order of the calls.
    static_cast<QFormLayout*>(panel->layout())->addRow(titulo, caja);
    return caja;
}

QComboBox* Combo(QWidget* panel, const char* nombre, const QString& titulo)
{
    auto* combo = CrearControl<QComboBox>(panel, nombre);
    static_cast<QFormLayout*>(panel->layout())->addRow(titulo, combo);
    return combo;
}

QWidget* PanelFormulario(QWidget* padre, const char* nombre)
{
    auto* panel = CrearControl<QWidget>(padre, nombre);
    // Built with the panel as its parent, the layout installs itself there and belongs to it; Caja
    // and Combo then find it through panel->layout().
    new QFormLayout(panel);
    return panel;
}

}

TPaginaFacturacion::TPaginaFacturacion(QWidget* padre)
    : TPagina("tbiFacturacion", padre)
{
    auto* layout = new QVBoxLayout(this);
    scrollFacturacion = CrearControl<QScrollArea>(this, "scrollFacturacion");
    scrollFacturacion->setWidgetResizable(true);
    layout->addWidget(scrollFacturacion);
    // Created without a parent; setWidget hands it to the scroll area, which owns it from then on.
    auto* contenido = new QWidget;
    auto* columnas = new QVBoxLayout(contenido);
    columnas->setContentsMargins(0, columnas->contentsMargins().top(), 0, 0);
    auto* titulo = new QLabel(QStringLiteral("Generar Factura de Venta"), contenido);
    titulo->setObjectName(QStringLiteral("lblTituloFacturacion"));
    titulo->setAlignment(Qt::AlignCenter);
    columnas->addWidget(titulo);
    // These five assign the control fields, so they have to run before the list below and the
    // styling read them.
    CrearAvisos(contenido);
    CrearReceptor(contenido);
    CrearDomicilio(contenido);
    CrearCombos(contenido);
    CrearBotones(contenido);
    // The order on the page is that of this list, not of creation: the alert comes first, and the
    // product list and message stand between the combos and the buttons.
    for (QWidget* control :
        std::initializer_list<QWidget*> { recAlertaFacturacion, Label210, Layout420, Layout424,
            Layout435, layProductosFactura, lblMensajeFacturacion, lnFactura, Layout441 })
        columnas->addWidget(control);
    columnas->addStretch(1);
    scrollFacturacion->setWidget(contenido);
    AplicarEstilosPagina();
    connect(spdbtnGenerarFactura, &QPushButton::clicked, this,
        [] { CDFacturacion::spdbtnGenerarFacturaClick(); });
    connect(spdbtnCancelarFactura, &QPushButton::clicked, this,
        [] { LNFacturacion::RegresarPantallaOrigenFactura(); });
    // Only a typed RFC reloads the lists: Tab passing through the box keeps the choices made.
    connect(edtRFCReceptor, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires when the box merely loses focus. setText clears the modified
        // flag, so an RFC put there by the program does not pass this test.
        if (!edtRFCReceptor->isModified())
            return;
        // Lowered before the reload, so that leaving the box after Enter does not reload a second
        // time.
        edtRFCReceptor->setModified(false);
        CDFacturacion::edtRFCReceptorChange();
    });
    InstalarTeclado();
    InstalarGanchos();
}

// Enter clicks the focused button as Space does, and Tab walks the page's inputs in their
// order, from the last back to the first, passing the hidden and disabled ones.
void TPaginaFacturacion::InstalarTeclado()
{
    ClicConEnter(spdbtnGenerarFactura);
    ClicConEnter(spdbtnCancelarFactura);
    QList<QWidget*> entradas;
    for (QLineEdit* caja : Cajas())
        entradas.append(caja);
    entradas << cbMetodoPagoFactura << cbFormaPagoFactura << cbRegimenFiscalFactura
             << cbUsoCFDIFactura << memObservacionesEnc << spdbtnGenerarFactura
             << spdbtnCancelarFactura;
    InstalarCicloFoco(this, entradas);
}

void TPaginaFacturacion::keyPressEvent(QKeyEvent* evento)
{
    // Escape does what the cancel button does, also when it reads Regresar. Auto-repeat is ignored
    // so that a held key does not click again, and a hidden or disabled button lets the key go on
    // to the base class.
    if (evento->key() == Qt::Key_Escape && !evento->isAutoRepeat()
        && spdbtnCancelarFactura->isVisibleTo(this) && spdbtnCancelarFactura->isEnabled())
        spdbtnCancelarFactura->click();
    else
        TPagina::keyPressEvent(evento);
}

TPaginaFacturacion::~TPaginaFacturacion()
{
    // The callbacks hold this and the table holds the address of facturacion_; left in place, a
    // later call would reach a page that is gone.
    GanchosPaginaFacturacion() = {};
}

void TPaginaFacturacion::InstalarGanchos()
{
    // A reference, so the assignments below change the shared table itself. It has room for one
    // page: a second one would overwrite these entries.
    TGanchosPaginaFacturacion& g = GanchosPaginaFacturacion();
    g.Facturacion = &facturacion_;
    g.Formulario = [this] { return Formulario(); };
    g.MostrarMensaje = [this](const QString& texto) {
        lblMensajeFacturacion->setText(texto);
        lblMensajeFacturacion->show();
    };
    g.OcultarMensaje = [this] { OcultarMensaje(); };
    g.MostrarAlerta = [this] { recAlertaFacturacion->show(); };
    g.SoloRegresar = [this] { SoloRegresar(); };
    g.MostrarReceptor = [this](const TReceptorFactura& r) { MostrarReceptor(r); };
    g.MostrarRFC = [this](const QString& rfc) { edtRFCReceptor->setText(rfc); };
    g.AgregarNoFacturable = [this](const QString& linea) { AgregarNoFacturable(linea); };
    g.HabilitarGenerar = [this](bool habilitado) { HabilitarGenerar(habilitado); };
    g.LlenarCombo = [this](EComboFactura combo, const ReglasFacturacion::TCombo& datos) {
        LlenarCombo(combo, datos);
    };
    g.VaciarCombo = [this](EComboFactura combo) { ComboDe(combo)->clear(); };
    g.EnfocarFormaPago = [this] { cbFormaPagoFactura->setFocus(); };
    g.EnfocarBotones = [this] { EnfocarBotones(); };
    g.Restaurar = [this] { Restaurar(); };
}

TFormularioFactura TPaginaFacturacion::Formulario() const
{
    // A copy of the form as it stands, so later typing does not alter it. A combo without
    // selection gives index -1 and an empty text. Designated initialisers have to follow the
    // declaration order of TFormularioFactura.
    return { .GenerarHabilitado = spdbtnGenerarFactura->isEnabled(),
        .RFC = edtRFCReceptor->text(),
        .Nombre = edtNombreReceptor->text(),
        .Correo = edtCorreoReceptor->text(),
        .Observaciones = memObservacionesEnc->toPlainText(),
        .Calle = edtCalleClienteFactura->text(),
        .NoExt = edtNoExtClienteFactura->text(),
        .NoInt = edtNoIntClienteFactura->text(),
        .Colonia = edtColoniaClienteFactura->text(),
        .Municipio = edtMunicipioClienteFactura->text(),
        .CP = edtCPClienteFactura->text(),
        .Referencia = edtReferenciaDomicilioClienteFactura->text(),
        .MetodoPago = cbMetodoPagoFactura->currentIndex(),
        .TextoMetodoPago = cbMetodoPagoFactura->currentText(),
        .FormaPago = cbFormaPagoFactura->currentIndex(),
        .TextoFormaPago = cbFormaPagoFactura->currentText(),
        .RegimenFiscal = cbRegimenFiscalFactura->currentIndex(),
        .TextoRegimenFiscal = cbRegimenFiscalFactura->currentText(),
        .UsoCFDI = cbUsoCFDIFactura->currentIndex(),
        .TextoUsoCFDI = cbUsoCFDIFactura->currentText(),
        .RegimenesListados = cbRegimenFiscalFactura->count() };
}

// Replaces the contents of the boxes, so an empty value in r wipes what was there. Setting the RFC
// this way does not emit editingFinished, hence no reload of the lists starts from here.
void TPaginaFacturacion::MostrarReceptor(const TReceptorFactura& r)
{
    edtRFCReceptor->setText(r.RFC);
    edtNombreReceptor->setText(r.Nombre);
    edtCorreoReceptor->setText(r.Correo);
    memObservacionesEnc->setPlainText(r.Observaciones);
    edtCPClienteFactura->setText(r.CP);
    edtCalleClienteFactura->setText(r.Calle);
    edtReferenciaDomicilioClienteFactura->setText(r.Referencia);
    edtNoExtClienteFactura->setText(r.NoExt);
    edtNoIntClienteFactura->setText(r.NoInt);
    edtColoniaClienteFactura->setText(r.Colonia);
    edtMunicipioClienteFactura->setText(r.Municipio);
    edtCiudadClienteFactura->setText(r.Ciudad);
}

// The block stays hidden until a first line arrives; later lines are appended below it, and
// Restaurar empties and hides it again.
void TPaginaFacturacion::AgregarNoFacturable(const QString& Linea)
{
    memProductosFactura->appendPlainText(Linea);
    layProductosFactura->show();
}

QComboBox* TPaginaFacturacion::ComboDe(EComboFactura Combo) const
{
    switch (Combo) {
    case EComboFactura::MetodoPago:
        return cbMetodoPagoFactura;
    case EComboFactura::FormaPago:
        return cbFormaPagoFactura;
    case EComboFactura::RegimenFiscal:
        return cbRegimenFiscalFactura;
    // UsoCFDI leaves the switch for the return below, which thereby also gives the function a
    // result for a value outside the enumerators.
    case EComboFactura::UsoCFDI:
        break;
    }
    return cbUsoCFDIFactura;
}

void TPaginaFacturacion::LlenarCombo(EComboFactura Combo, const ReglasFacturacion::TCombo& Datos)
{
    QComboBox* combo = ComboDe(Combo);
    // Clearing comes first because addItems appends. The selection is set after the items exist:
    // adding to an empty combo makes Qt select entry 0, and a Seleccion of -1 undoes that and
    // leaves none chosen.
    combo->clear();
    combo->addItems(Datos.Entradas);
    combo->setCurrentIndex(Datos.Seleccion);
    combo->setEnabled(Datos.Habilitado);
}

void TPaginaFacturacion::OcultarMensaje()
{
    lblMensajeFacturacion->clear();
    lblMensajeFacturacion->hide();
}

// The alert or message form: the blocks hidden and "Regresar" left.
void TPaginaFacturacion::SoloRegresar()
{
    for (QWidget* bloque : Bloques())
        bloque->hide();
    // Just the caption changes; the click still runs RegresarPantallaOrigenFactura.
    spdbtnCancelarFactura->setText(QStringLiteral("Regresar"));
}

// A "Generar" that goes off with the keyboard on it hands it to "Cancelar".
void TPaginaFacturacion::HabilitarGenerar(bool Habilitado)
{
    // Read before the change: Qt takes the focus off a widget when it is disabled, so afterwards
    // hasFocus would be false and the keyboard would not be handed over.
    const bool conFoco = spdbtnGenerarFactura->hasFocus();
    spdbtnGenerarFactura->setEnabled(Habilitado);
    if (conFoco && !Habilitado)
        spdbtnCancelarFactura->setFocus();
}

void TPaginaFacturacion::EnfocarBotones()
{
    // isVisibleTo(this) also sees that the container of Generar is hidden, as after SoloRegresar,
    // and still works while the page itself is not shown yet. With Generar out of reach the focus
    // goes to Cancelar.
    const bool generar
        = spdbtnGenerarFactura->isVisibleTo(this) && spdbtnGenerarFactura->isEnabled();
    (generar ? spdbtnGenerarFactura : spdbtnCancelarFactura)->setFocus();
}

// Undoes SoloRegresar, HabilitarGenerar, AgregarNoFacturable and LlenarCombo and returns to an
// empty form. The combos end without entries, so LlenarCombo has to run again before there is
// something to choose.
void TPaginaFacturacion::Restaurar()
{
    recAlertaFacturacion->hide();
    for (QWidget* bloque : Bloques())
        bloque->show();
    OcultarMensaje();
    spdbtnCancelarFactura->setText(QStringLiteral("Cancelar"));
    spdbtnGenerarFactura->setEnabled(true);
    spdbtnGenerarFactura->show();
    layProductosFactura->hide();
    memProductosFactura->clear();
    for (QLineEdit* caja : Cajas())
        caja->clear();
    for (QComboBox* combo :
        { cbMetodoPagoFactura, cbFormaPagoFactura, cbRegimenFiscalFactura, cbUsoCFDIFactura }) {
        combo->clear();
        // LlenarCombo may have disabled a combo, and clear does not enable it again.
        combo->setEnabled(true);
    }
    memObservacionesEnc->clear();
}

void TPaginaFacturacion::CrearReceptor(QWidget* contenido)
{
    Label210 = CrearControl<QLabel>(contenido, "Label210", QStringLiteral("Información Receptor"));
    Layout420 = PanelFormulario(contenido, "Layout420");
    edtRFCReceptor = Caja(Layout420, "edtRFCReceptor", QStringLiteral("RFC:"));
    edtNombreReceptor = Caja(Layout420, "edtNombreReceptor", QStringLiteral("Nombre:"));
    edtCorreoReceptor = Caja(Layout420, "edtCorreoReceptor", QStringLiteral("Correo"));
    edtCorreoReceptor->setToolTip(
        QStringLiteral("Se pueden agregar más destinatarios, para ello utilice el separador ';' "
                       "(punto y coma) después de cada correo."));
    // As placeholder the hint is readable in the empty box without hovering.
    edtCorreoReceptor->setPlaceholderText(edtCorreoReceptor->toolTip());
}

void TPaginaFacturacion::CrearDomicilio(QWidget* contenido)
{
    Layout424 = CrearControl<QWidget>(contenido, "Layout424");
    auto* bloque = new QVBoxLayout(Layout424);
    bloque->addWidget(new QLabel(QStringLiteral("Domicilio"), Layout424));
    // The halves take half the page's width less 5 at each resize: with no side margins and a
    // gap of 10 they fill it exactly.
    bloque->setContentsMargins(0, bloque->contentsMargins().top(), 0, 0);
    auto* mitades = new QHBoxLayout;
    mitades->setSpacing(10);
    bloque->addLayout(mitades);
    Layout425 = PanelFormulario(Layout424, "Layout425");
    Layout426 = PanelFormulario(Layout424, "Layout426");
    mitades->addWidget(Layout425);
    mitades->addWidget(Layout426);
    // Rows follow the call order inside each half; Cajas lists the boxes in the same order, left
    // half first, so Tab goes down one half and then the other.
    edtCalleClienteFactura = Caja(Layout425, "edtCalleClienteFactura", QStringLiteral("Calle:"));
    edtNoExtClienteFactura
        = Caja(Layout425, "edtNoExtClienteFactura", QStringLiteral("Num. Exterior:"));
    edtColoniaClienteFactura
        = Caja(Layout425, "edtColoniaClienteFactura", QStringLiteral("Colonia:"));
    edtCiudadClienteFactura = Caja(Layout425, "edtCiudadClienteFactura", QStringLiteral("Ciudad:"));
    edtReferenciaDomicilioClienteFactura
        = Caja(Layout426, "edtReferenciaDomicilioClienteFactura", QStringLiteral("Referencia:"));
    edtNoIntClienteFactura
        = Caja(Layout426, "edtNoIntClienteFactura", QStringLiteral("Num. Interior:"));
    edtCPClienteFactura
        = Caja(Layout426, "edtCPClienteFactura", QStringLiteral("* Código Postal:"));
    edtMunicipioClienteFactura
        = Caja(Layout426, "edtMunicipioClienteFactura", QStringLiteral("Municipio:"));
}

void TPaginaFacturacion::CrearCombos(QWidget* contenido)
{
    Layout435 = PanelFormulario(contenido, "Layout435");
    cbMetodoPagoFactura
        = Combo(Layout435, "cbMetodoPagoFactura", QStringLiteral("* Método de pago:"));
    cbFormaPagoFactura = Combo(Layout435, "cbFormaPagoFactura", QStringLiteral("* Forma de pago:"));
    cbRegimenFiscalFactura
        = Combo(Layout435, "cbRegimenFiscalFactura", QStringLiteral("* Régimen Fiscal:"));
    cbUsoCFDIFactura = Combo(Layout435, "cbUsoCFDIFactura", QStringLiteral("* Uso CFDI:"));
    memObservacionesEnc = CrearControl<QPlainTextEdit>(Layout435, "memObservacionesEnc");
    memObservacionesEnc->setFixedHeight(60);
    // A text memo takes Tab as input by default; here it has to move on, or the focus cycle would
    // stop at this control.
    SalirConTab(memObservacionesEnc);
    static_cast<QFormLayout*>(Layout435->layout())
        ->addRow(QStringLiteral("Observaciones:"), memObservacionesEnc);
}

void TPaginaFacturacion::CrearBotones(QWidget* contenido)
{
    lnFactura = CrearControl<QFrame>(contenido, "lnFactura");
    lnFactura->setFrameShape(QFrame::HLine);
    Layout441 = CrearControl<QWidget>(contenido, "Layout441");
    auto* interior = new QHBoxLayout(Layout441);
    interior->setContentsMargins(0, 0, 0, 0);
    interior->setSpacing(0);
    Layout442 = CrearControl<QWidget>(Layout441, "Layout442");
    interior->addStretch(1);
    interior->addWidget(Layout442);
    interior->addStretch(1);
    auto* botones = new QHBoxLayout(Layout442);
    // Generar gets a container of its own, so Bloques can hide it whole while Cancelar, its
    // neighbour in the row, remains.
    recFondoGenerarFactura = CrearControl<QWidget>(Layout442, "recFondoGenerarFactura");
    auto* fondo = new QHBoxLayout(recFondoGenerarFactura);
    fondo->setContentsMargins(0, 0, 0, 0);
    spdbtnGenerarFactura = CrearControl<QPushButton>(
        recFondoGenerarFactura, "spdbtnGenerarFactura", QStringLiteral("Generar"));
    fondo->addWidget(spdbtnGenerarFactura);
    spdbtnCancelarFactura
        = CrearControl<QPushButton>(Layout442, "spdbtnCancelarFactura", QStringLiteral("Cancelar"));
    botones->addWidget(recFondoGenerarFactura);
    botones->addWidget(spdbtnCancelarFactura);
    for (QPushButton* boton : { spdbtnGenerarFactura, spdbtnCancelarFactura })
        boton->setMinimumSize(160, 40);
}

// The alert, the message and the product list start hidden; the callbacks show them when needed
// and Restaurar hides them again.
void TPaginaFacturacion::CrearAvisos(QWidget* contenido)
{
    recAlertaFacturacion = CrearControl<QWidget>(contenido, "recAlertaFacturacion");
    auto* alerta = new QVBoxLayout(recAlertaFacturacion);
    alerta->addWidget(new QLabel(QStringLiteral("Atención!"), recAlertaFacturacion));
    auto* texto = new QLabel(QStringLiteral("No existe la configuración de CFD, verificar con el "
                                            "usuario administrador del sistema."),
        recAlertaFacturacion);
    texto->setWordWrap(true);
    alerta->addWidget(texto);
    recAlertaFacturacion->hide();
    lblMensajeFacturacion = CrearControl<QLabel>(contenido, "lblMensajeFacturacion");
    lblMensajeFacturacion->setWordWrap(true);
    lblMensajeFacturacion->hide();
    layProductosFactura = CrearControl<QWidget>(contenido, "layProductosFactura");
    auto* productos = new QVBoxLayout(layProductosFactura);
    productos->addWidget(
        new QLabel(QStringLiteral("Productos sin datos para facturación versión 3.3 y 4.0:"),
            layProductosFactura));
    memProductosFactura = CrearControl<QPlainTextEdit>(layProductosFactura, "memProductosFactura");
    memProductosFactura->setReadOnly(true);
    memProductosFactura->setFixedHeight(90);
    productos->addWidget(memProductosFactura);
    layProductosFactura->hide();
}

void TPaginaFacturacion::AplicarEstilosPagina()
{
    AplicarEstiloFondoPanel(recAlertaFacturacion);
    AplicarEstiloMensajeError(lblMensajeFacturacion);
    AplicarEstiloLinea(lnFactura);
    AplicarEstiloBotonAceptar(spdbtnGenerarFactura);
    AplicarEstiloBotonCancelar(spdbtnCancelarFactura);
    AplicarMarcoFoco(spdbtnGenerarFactura);
    AplicarMarcoFoco(spdbtnCancelarFactura);
    for (QLineEdit* caja : Cajas())
        AplicarFondoEdit(caja);
    for (QComboBox* combo :
        { cbMetodoPagoFactura, cbFormaPagoFactura, cbRegimenFiscalFactura, cbUsoCFDIFactura })
        AplicarFondoCombo(combo);
    AplicarFondoMemo(memObservacionesEnc);
    AplicarFondoMemo(memProductosFactura);
}

void TPaginaFacturacion::showEvent(QShowEvent* evento)
{
    TPagina::showEvent(evento);
    AjustarAnchos();
}

void TPaginaFacturacion::resizeEvent(QResizeEvent* evento)
{
    TPagina::resizeEvent(evento);
    AjustarAnchos();
}

void TPaginaFacturacion::AjustarAnchos()
{
    // The zero timer runs the adjustment once control is back in the event loop, rather than in
    // the middle of the show or resize event. With this as context, Qt drops the call if the page
    // is destroyed first.
    QTimer::singleShot(0, this, [this] { LNUtilerias::AjustarLayoutsPantalla(*this); });
}

// The blocks SoloRegresar hides and Restaurar shows. Layout441 must stay out, since hiding it
// would take the cancel button, the way back, along with it.
QList<QWidget*> TPaginaFacturacion::Bloques() const
{
    return { Label210, Layout420, Layout424, lnFactura, Layout435, recFondoGenerarFactura };
}

// One list serves styling, clearing and Tab order. A new box has to be added here, or it keeps its
// old text after Restaurar and is left out of the Tab cycle.
QList<QLineEdit*> TPaginaFacturacion::Cajas() const
{
    return { edtRFCReceptor, edtNombreReceptor, edtCorreoReceptor, edtCalleClienteFactura,
        edtNoExtClienteFactura, edtColoniaClienteFactura, edtCiudadClienteFactura,
        edtReferenciaDomicilioClienteFactura, edtNoIntClienteFactura, edtCPClienteFactura,
        edtMunicipioClienteFactura };
}
