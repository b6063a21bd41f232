/*
 * Runs the cash deposit and withdrawal modal, which also serves to open the till.
 * AbrirModalDeposito collects the state of the till, lets FormaModalSkims decide what is shown and
 * applies the answer to the controls. Accepting goes through form checks, exchange rate, manager
 * key and registration, in that order. Cajon's deposit mark is taken at the start and given back
 * by TerminarAceptacion on every way out. Later steps read their rules from the controls: a hidden
 * manager area means no approval is needed, and a hidden "Cancelar" means the till must be opened
 * first.
 */
#include "screens/ModalSkims.h"

#include "cashoffice/Cajon.h"
#include "cashoffice/FormaSkims.h"
#include "cashoffice/ImporteEnCaja.h"
#include "cashoffice/LNSkims.h"
#include "cashoffice/LNUsuariosGerente.h"
#include "cashoffice/PuertaSkims.h"
#include "cashoffice/RegistroSkims.h"
#include "core/GanchosVentana.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/LNConfiguracion.h"
#include "core/manager/PuertaClaveGerente.h"
#include "core/settings/ContextoVenta.h"
#include "core/settings/LNConfiguraciones.h"
#include "documents/TicketSkim.h"
#include "masterdata/LNAlmacenes.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/LNTiposCambios.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ReglaEstilo.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/MonedaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/BotonGemelo.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PanelValorTipoCambio.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int AnchoPanel = 440;
const QString TituloTipoCambio = QStringLiteral("Manejo de Efectivo");

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* etiqueta = CrearControl<QLabel>(padre, nombre, texto);
    etiqueta->setStyleSheet("font-size: 14px;");
    etiqueta->setFixedWidth(80);
    return etiqueta;
}

}

TModalSkims::TModalSkims(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("recDepositos");
    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    recDatosDepositos = CrearControl<QWidget>(this, "recDatosDepositos");
    AplicarEstiloFondoBlanco(recDatosDepositos);
    AplicarEstiloMarcoModal(recDatosDepositos);
    // A provisional height; AbrirModalDeposito sets the one that fits the rows it shows.
    recDatosDepositos->setFixedSize(AnchoPanel, 300);
    marco->addWidget(recDatosDepositos);
    auto* layout = new QVBoxLayout(recDatosDepositos);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(6);
    // Each of these methods appends its row to the panel's layout, so the layout must exist
    // already and the order of the calls is the order on screen.
    CrearEncabezado();
    CrearChecks();
    CrearCaptura();
    CrearGerente();
    lblErrorDeposito = CrearControl<QLabel>(recDatosDepositos, "lblErrorDeposito");
    AplicarEstiloMensajeError(lblErrorDeposito);
    lblErrorDeposito->setAlignment(Qt::AlignCenter);
    lblErrorDeposito->setWordWrap(true);
    lblErrorDeposito->hide();
    layout->addWidget(lblErrorDeposito);
    layout->addStretch(1);
    CrearBotones();
    // Installed once all the controls exist; the list fixes the Tab order.
    InstalarCicloFoco(this,
        { chbxDeposito, chbxRetiro, cbConcepto, edtImporteDeposito, cbMonedaDepositos,
            cbGerenteDeposito, edtClaveGerenteDeposito, btnFocusAceptarRetiro,
            btnFocusCancelarRetiro });
    adjustSize();
    hide();
    // The hook can outlive the modal. QPointer turns null when the widget is destroyed, and the
    // call then does nothing.
    GanchosPuertaSkims().AbrirModalDeposito = [modal = QPointer(this)] {
        if (modal)
            modal->AbrirModalDeposito();
    };
}

void TModalSkims::CrearEncabezado()
{
    auto* encabezado = CrearControl<QWidget>(recDatosDepositos, "recEncabezadoDeposito");
    AplicarEstiloBotonAzul(encabezado);
    encabezado->setFixedHeight(44);
    auto* fila = new QHBoxLayout(encabezado);
    lblTituloDeposito = CrearControl<QLabel>(encabezado, "lblTituloDeposito");
    QFont titulo = lblTituloDeposito->font();
    titulo.setPixelSize(20);
    titulo.setBold(true);
    lblTituloDeposito->setFont(titulo);
    AplicarEstiloEtiquetaBlanca(lblTituloDeposito);
    fila->addWidget(lblTituloDeposito);
    recDatosDepositos->layout()->addWidget(encabezado);
}

void TModalSkims::CrearChecks()
{
    layChecks = CrearControl<QWidget>(recDatosDepositos, "layChecks");
    auto* columna = new QVBoxLayout(layChecks);
    columna->setContentsMargins(24, 0, 24, 0);
    auto* fila = new QHBoxLayout;
    chbxDeposito = CrearControl<QCheckBox>(layChecks, "chbxDeposito", "Depósito");
    chbxRetiro = CrearControl<QCheckBox>(layChecks, "chbxRetiro", "Retiro");
    fila->addWidget(chbxDeposito);
    fila->addWidget(chbxRetiro);
    // The checked box is disabled so it cannot be unchecked; it must still read as the choice.
    for (QCheckBox* caja : { chbxDeposito, chbxRetiro })
        FijarReglaEstilo(
            caja, { { "color", ColorEstilo(0xFF000000) } }, QStringLiteral(":disabled"));
    columna->addLayout(fila);
    lblMensajeMaximoCaja = CrearControl<QLabel>(layChecks, "lblMensajeMaximoCaja");
    lblMensajeMaximoCaja->setWordWrap(true);
    lblMensajeMaximoCaja->setStyleSheet("color: #B00020; font-weight: bold;");
    lblMensajeMaximoCaja->hide();
    columna->addWidget(lblMensajeMaximoCaja);
    layChecks->setFixedHeight(40);
    recDatosDepositos->layout()->addWidget(layChecks);
    // Only checking acts; the unchecking done by Marcar or AbrirModalDeposito is ignored. The
    // numbers are the skim types that Registrar uses as well: 2 for a deposit, 1 for a withdrawal.
    connect(chbxDeposito, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada)
            Marcar(chbxDeposito, chbxRetiro, 2);
    });
    connect(chbxRetiro, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada)
            Marcar(chbxRetiro, chbxDeposito, 1);
    });
}

void TModalSkims::CrearCaptura()
{
    auto* captura = new QGridLayout;
    captura->setContentsMargins(24, 0, 24, 0);
    cbConcepto = CrearControl<QComboBox>(recDatosDepositos, "cbConcepto");
    AplicarFondoCombo(cbConcepto);
    edtImporteDeposito = CrearControl<QLineEdit>(recDatosDepositos, "edtImporteDeposito");
    // Limits typing to digits and points without requiring a number: "1.2.3" or an empty text can
    // be entered, and the amount is judged on accepting.
    edtImporteDeposito->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), edtImporteDeposito));
    AplicarFondoEdit(edtImporteDeposito);
    cbMonedaDepositos = CrearControl<QComboBox>(recDatosDepositos, "cbMonedaDepositos");
    AplicarFondoCombo(cbMonedaDepositos);
    captura->addWidget(Etiqueta(recDatosDepositos, "lblConcepto", "Concepto:*"), 0, 0);
    captura->addWidget(cbConcepto, 0, 1, 1, 2);
    captura->addWidget(Etiqueta(recDatosDepositos, "lblImporte", "Importe:*"), 1, 0);
    captura->addWidget(edtImporteDeposito, 1, 1);
    captura->addWidget(cbMonedaDepositos, 1, 2);
    captura->setColumnStretch(1, 1);
    static_cast<QVBoxLayout*>(recDatosDepositos->layout())->addLayout(captura);
    connect(cbMonedaDepositos, &QComboBox::currentIndexChanged, this,
        [this] { cbMonedaDepositosChange(); });
}

void TModalSkims::CrearGerente()
{
    layGerenteDeposito = CrearControl<QWidget>(recDatosDepositos, "layGerenteDeposito");
    auto* area = new QGridLayout(layGerenteDeposito);
    area->setContentsMargins(24, 0, 24, 0);
    // The manager row is a widget of its own so that it can be hidden alone, leaving just the key
    // to ask for.
    laycbGerenteDeposito = CrearControl<QWidget>(layGerenteDeposito, "laycbGerenteDeposito");
    auto* fila = new QHBoxLayout(laycbGerenteDeposito);
    fila->setContentsMargins(0, 0, 0, 0);
    cbGerenteDeposito = CrearControl<QComboBox>(laycbGerenteDeposito, "cbGerenteDeposito");
    AplicarFondoCombo(cbGerenteDeposito);
    fila->addWidget(Etiqueta(laycbGerenteDeposito, "lblGerenteDeposito", "Gerente:*"));
    fila->addWidget(cbGerenteDeposito, 1);
    edtClaveGerenteDeposito
        = CrearControl<QLineEdit>(layGerenteDeposito, "edtClaveGerenteDeposito");
    edtClaveGerenteDeposito->setEchoMode(QLineEdit::Password);
    AplicarFondoEdit(edtClaveGerenteDeposito);
    area->addWidget(laycbGerenteDeposito, 0, 0, 1, 2);
    area->addWidget(Etiqueta(layGerenteDeposito, "lblClaveGerenteDeposito", "Clave:*"), 1, 0);
    area->addWidget(edtClaveGerenteDeposito, 1, 1);
    area->setRowStretch(2, 1);
    // Its hidden state is read later as "no approval needed", so it must follow the form that
    // AbrirModalDeposito applies.
    layGerenteDeposito->hide();
    recDatosDepositos->layout()->addWidget(layGerenteDeposito);
}

void TModalSkims::CrearBotones()
{
    botones_ = new QHBoxLayout;
    botones_->setContentsMargins(24, 0, 24, 0);
    layAceptarDeposito = CrearBoton("layAceptarDeposito", "spdbtnAceptarDeposito",
        "btnFocusAceptarRetiro", "&Aceptar", spdbtnAceptarDeposito, btnFocusAceptarRetiro);
    layCancelarDeposito = CrearBoton("layCancelarDeposito", "spdbtnCancelarDeposito",
        "btnFocusCancelarRetiro", "&Cancelar", spdbtnCancelarDeposito, btnFocusCancelarRetiro);
    AplicarEstiloBotonAceptar(layAceptarDeposito);
    AplicarEstiloBotonCancelar(layCancelarDeposito);
    EnlazarGemeloAceptar(btnFocusAceptarRetiro, { layAceptarDeposito });
    EnlazarGemeloCancelar(btnFocusCancelarRetiro, { layCancelarDeposito });
    // The positions matter: 0 and 2 are the stretches before and after "Aceptar", and
    // AbrirModalDeposito changes them by index.
    botones_->addStretch(0);
    botones_->addWidget(layAceptarDeposito);
    botones_->addStretch(1);
    botones_->addWidget(layCancelarDeposito);
    static_cast<QVBoxLayout*>(recDatosDepositos->layout())->addLayout(botones_);
    // The button and its keyboard twin share one handler, so the mark taken there covers both.
    for (QPushButton* boton : { spdbtnAceptarDeposito, btnFocusAceptarRetiro })
        connect(boton, &QPushButton::clicked, this, [this] { spdbtnAceptarDepositoClick(); });
    for (QPushButton* boton : { spdbtnCancelarDeposito, btnFocusCancelarRetiro })
        connect(boton, &QPushButton::clicked, this, [this] { spdbtnCancelarDepositoClick(); });
}

// Returns the frame to be laid out and hands the button and its twin back through the two
// reference parameters, which CrearBotones binds to members.
QWidget* TModalSkims::CrearBoton(const char* area, const char* boton, const char* gemelo,
    const QString& texto, QPushButton*& destino, QPushButton*& gemeloDestino)
{
    QWidget* marco
        = CrearBotonGemelo(recDatosDepositos, area, boton, gemelo, texto, destino, gemeloDestino);
    marco->setFixedSize(170, 44);
    return marco;
}

void TModalSkims::AbrirModalDeposito()
{
    // Clears a mark left by an earlier acceptance; with it still set, "Aceptar" would do nothing.
    Cajon().TerminarDeposito();
    spdbtnAceptarDeposito->setEnabled(true);
    const AMoneda monedas = LNMonedas::ObtenerMonedasPorIdEmpresa(Sesion().IdEmpresaActual());
    if (!monedas.empty()) {
        // Filling the list changes its index, and without the block cbMonedaDepositosChange could
        // ask for an exchange rate before the modal is even shown.
        const QSignalBlocker bloqueo(cbMonedaDepositos);
        cbMonedaDepositos->clear();
        int elegida = 0;
        for (const TMoneda& moneda : monedas) {
            // Remembers the position of the base currency: if it comes second, the list holds one
            // entry at that moment and `elegida` becomes 1. When it is not among the currencies,
            // the first one is chosen.
            if (moneda.IdMoneda == Sesion().MonedaBase().IdMoneda && elegida == 0)
                elegida = cbMonedaDepositos->count();
            cbMonedaDepositos->addItem(moneda.Clave);
        }
        cbMonedaDepositos->setCurrentIndex(elegida);
    }
    TEstadoModalSkims estado;
    estado.TurnoAbierto = frmTovanel->ValidarAbrirCaja();
    estado.ImporteMaximoEnCaja = Cajon().ImporteMaximoEnCaja();
    estado.EfectivoEnCaja = Cajon().EfectivoEnCaja();
    // The limit message is read only with an open shift and too much cash in the till.
    if (estado.TurnoAbierto && Cajon().CajaExcedida())
        estado.MensajeLimite = LNConfiguracion::ObtenerMensajeRetirosMaximoEnCaja();
    estado.Autorizacion = LNConfiguraciones::ObtenerSolicitarAutorizacionRetirosDepositos();
    // The managers are loaded only when approval is configured, and their number then takes part
    // in the choice of form.
    if (estado.Autorizacion) {
        LNUsuariosGerente::CargarUsuariosGerente(cbGerenteDeposito, laycbGerenteDeposito);
        estado.HayGerentes = cbGerenteDeposito->count() > 0;
    }
    const TFormaModalSkims forma = FormaModalSkims(estado);
    lblTituloDeposito->setText(forma.Titulo);
    layCancelarDeposito->setVisible(forma.Cancelar);
    // With "Cancelar" shown, the space goes between the buttons and sets them at opposite sides;
    // without it, the space goes before "Aceptar" and pushes it to the right.
    botones_->setStretch(0, forma.Cancelar ? 0 : 1);
    botones_->setStretch(2, forma.Cancelar ? 1 : 0);
    // Both boxes are cleared first so that the checking that follows is a real change. If the box
    // were still checked from last time, toggled would not fire and the concepts would not be
    // loaded.
    chbxRetiro->setChecked(false);
    chbxDeposito->setChecked(false);
    (forma.RetiroMarcado ? chbxRetiro : chbxDeposito)->setChecked(true);
    // Must come after the checking: Marcar enables one box and disables the other, and the form's
    // own choice has to prevail.
    chbxRetiro->setVisible(forma.RetiroVisible);
    chbxRetiro->setEnabled(forma.RetiroHabilitado);
    chbxDeposito->setVisible(forma.DepositoVisible);
    chbxDeposito->setEnabled(forma.DepositoHabilitado);
    lblMensajeMaximoCaja->setText(forma.MensajeLimite);
    lblMensajeMaximoCaja->setVisible(!forma.MensajeLimite.isEmpty());
    lblErrorDeposito->hide();
    edtClaveGerenteDeposito->clear();
    edtImporteDeposito->clear();
    layChecks->setFixedHeight(forma.AltoChecks);
    layGerenteDeposito->setVisible(forma.AreaGerente);
    laycbGerenteDeposito->setVisible(forma.FilaGerentes);
    layGerenteDeposito->setFixedHeight(forma.AltoAreaGerente);
    recDatosDepositos->setFixedHeight(forma.AltoPanel);
    GanchosVentaCliente().TeclasRapidasVentas(false);
    // The heights are final only here, so centring earlier would use the old size.
    Recolocar();
    frmTovanel->MostrarModal(this);
    // Chosen after the modal is shown, because Marcar has already moved the focus to the concept.
    // It goes to the first choice the cashier can still change, or to the concept if there is
    // none.
    if (!chbxDeposito->isHidden() && chbxDeposito->isEnabled())
        chbxDeposito->setFocus();
    else if (!chbxRetiro->isHidden() && chbxRetiro->isEnabled())
        chbxRetiro->setFocus();
    else
        cbConcepto->setFocus();
}

void TModalSkims::Recolocar()
{
    // The size is settled first, then the modal is centred on its parent, which must exist. A
    // modal of 440 by 300 in a window of 1024 by 768 lands at 292, 234.
    adjustSize();
    QWidget* ventana = parentWidget();
    move((ventana->width() - width()) / 2, (ventana->height() - height()) / 2);
}

void TModalSkims::Marcar(QCheckBox* marcada, QCheckBox* otra, int IdTipoSkim)
{
    {
        const QSignalBlocker bloqueo(otra);
        otra->setChecked(false);
    }
    // Makes the two boxes behave like radio buttons: the checked one is locked and only the other
    // can be clicked, which swaps the roles. The concepts are then reloaded for the new type.
    otra->setEnabled(true);
    marcada->setEnabled(false);
    CargarConceptosSkims(IdTipoSkim);
    cbConcepto->setFocus();
}

void TModalSkims::CargarConceptosSkims(int IdTipoSkim)
{
    cbConcepto->clear();
    TConsulta consulta(
        DatosBrivalaVR(), "Select * from IdsConceptosSkims Where IdTipoSkim = :PIdTipoSkim");
    consulta.ParamByName("PIdTipoSkim").SetAsInteger(IdTipoSkim);
    consulta.Open();
    for (; !consulta.Eof(); consulta.Next())
        cbConcepto->addItem(consulta.FieldByName("ConceptoSkim").AsString());
    // A combo box selects its first entry by itself when it is filled. Clearing the selection
    // makes the cashier choose a concept, which HayConcepto checks on accepting.
    cbConcepto->setCurrentIndex(-1);
}

bool TModalSkims::FaltaTipoCambio(const QString& clave)
{
    // A rate of exactly 1 is read as "none stored". For the base currency 1 is its natural value,
    // so that one is excluded.
    return LNTiposCambios::ObtenerValorTipoCambioPorClave(clave) == 1
        && clave != Sesion().MonedaBase().Clave;
}

void TModalSkims::PedirTipoCambio(const QString& clave)
{
    TPanelValorTipoCambio* captura = frmTovanel->RecValorTipoCambio;
    captura->Abrir(TituloTipoCambio, clave, false);
    // Removing the filter first keeps it installed just once, however often the capture is opened.
    captura->removeEventFilter(this);
    captura->installEventFilter(this);
    lblErrorDeposito->setText("No se encontró un tipo cambio para la moneda seleccionada.");
}

void TModalSkims::cbMonedaDepositosChange()
{
    // An index of -1 means that no currency is selected, so there is no rate to look for.
    if (cbMonedaDepositos->currentIndex() < 0)
        return;
    const QString clave = cbMonedaDepositos->currentText();
    if (FaltaTipoCambio(clave))
        PedirTipoCambio(clave);
}

bool TModalSkims::eventFilter(QObject* objeto, QEvent* evento)
{
    // The rate capture closes its own background and frees the pages once it is hidden: this
    // modal takes them back after that, and a rate stored for the chosen currency clears the
    // warning.
    if (evento->type() == QEvent::HideToParent && objeto == frmTovanel->RecValorTipoCambio
        && !isHidden())
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The call is queued, so the modal may have been closed in the meantime; showing
                // it again would bring back a finished operation.
                if (isHidden())
                    return;
                frmTovanel->MostrarModal(this);
                if (!FaltaTipoCambio(cbMonedaDepositos->currentText()))
                    lblErrorDeposito->clear();
            },
            Qt::QueuedConnection);
    // The event is only observed and goes on to the capture as usual.
    return QWidget::eventFilter(objeto, evento);
}

void TModalSkims::MostrarError(const QString& texto)
{
    lblErrorDeposito->setText(texto);
    lblErrorDeposito->show();
}

void TModalSkims::TerminarAceptacion()
{
    // The counterpart of EmpezarDeposito. A way out of accepting that skipped it would leave the
    // mark set, and the next "Aceptar" would be refused.
    Cajon().TerminarDeposito();
    spdbtnAceptarDeposito->setEnabled(true);
}

// Returns the text to show, or an empty one when the key is right or no approval is needed.
QString TModalSkims::RechazoClave()
{
    if (layGerenteDeposito->isHidden())
        return {};
    // The station's one count of wrong manager keys holds here as in the manager dialogs.
    const QString espera = EsperaClaveGerente();
    // While a wait applies, the key is neither compared nor registered as another attempt.
    if (!espera.isEmpty())
        return espera;
    const QString clave = edtClaveGerenteDeposito->text();
    // With the manager row shown, the key must be that of the chosen manager; with the row hidden
    // it is checked by LNAlmacenes, and the attempt is registered without a name.
    const bool conGerentes = !laycbGerenteDeposito->isHidden();
    const QString gerente = conGerentes ? cbGerenteDeposito->currentText() : QString();
    const bool valida = conGerentes ? LNUsuariosGerente::ValidarClaveUsuarioGerente(gerente, clave)
            == CDUsuariosGerente::TClaveUsuarioGerente::Valida
                                    : LNAlmacenes::ValidarClaveGerenteAlmacen(clave);
    // Right and wrong keys are both reported, before the answer is given.
    RegistrarClaveGerente(valida, QStringLiteral("Depósito/Retiro"), gerente);
    return valida ? QString() : QStringLiteral("La clave es incorrecta");
}

void TModalSkims::spdbtnAceptarDepositoClick()
{
    // The button's twin and Enter in the amount or key field also arrive here, so disabling the
    // button alone would not stop a second run; the mark does.
    if (!Cajon().EmpezarDeposito())
        return;
    spdbtnAceptarDeposito->setEnabled(false);
    try {
        TCapturaSkim captura;
        captura.HayConcepto = cbConcepto->currentIndex() >= 0;
        captura.Importe = edtImporteDeposito->text();
        // The rules are taken from what is on screen: ValidarCapturaSkim learns from these flags
        // whether a manager and a key were asked for.
        captura.AreaGerente = !layGerenteDeposito->isHidden();
        captura.FilaGerentes = captura.AreaGerente && !laycbGerenteDeposito->isHidden();
        captura.HayGerente = cbGerenteDeposito->currentIndex() >= 0;
        captura.Clave = edtClaveGerenteDeposito->text();
        captura.Retiro = chbxRetiro->isChecked();
        captura.EfectivoEnCaja = Cajon().EfectivoEnCaja();
        const QString moneda = cbMonedaDepositos->currentText();
        // Only a currency other than the base one needs a rate; otherwise TipoCambio keeps its
        // initial value.
        if (cbMonedaDepositos->currentIndex() >= 0 && moneda != Sesion().MonedaBase().Clave)
            captura.TipoCambio = LNTiposCambios::ObtenerValorTipoCambioPorClave(moneda);
        const QString error = ValidarCapturaSkim(captura);
        if (!error.isEmpty()) {
            MostrarError(error);
            TerminarAceptacion();
            return;
        }
        if (cbMonedaDepositos->currentIndex() >= 0
            && FaltaTipoCambio(cbMonedaDepositos->currentText())) {
            // A missing rate ends this attempt. The cashier enters the rate, eventFilter brings
            // the modal back, and "Aceptar" has to be pressed again.
            PedirTipoCambio(cbMonedaDepositos->currentText());
            TerminarAceptacion();
            return;
        }
        // The key comes last, so an incomplete form or a missing rate does not use up an attempt.
        const QString rechazo = RechazoClave();
        if (!rechazo.isEmpty()) {
            ShowMessage(rechazo);
            TerminarAceptacion();
            return;
        }
        Registrar();
    } catch (const std::exception& e) {
        // A database error must not leave the till locked behind a disabled button.
        MostrarError(MensajeDe(e));
        TerminarAceptacion();
    }
}

void TModalSkims::Registrar()
{
    // 1 is a withdrawal, 2 a deposit, and 0 stands for neither box checked.
    const int tipo = chbxRetiro->isChecked() ? 1 : chbxDeposito->isChecked() ? 2 : 0;
    const QString concepto = cbConcepto->currentText();
    const QString clave = cbMonedaDepositos->currentText();
    // A failed conversion throws; the handler in spdbtnAceptarDepositoClick shows the message and
    // frees the button.
    const double importe = StrToFloat(Trim(edtImporteDeposito->text()));
    const TSkimRegistrado registro = RegistrarSkim(tipo, concepto, clave, importe);
    // The modal stays open with everything that was typed, so the cashier can try again.
    if (!registro.Error.isEmpty()) {
        MostrarError(registro.Error);
        TerminarAceptacion();
        return;
    }
    // Printed from the shift and number that the registration returned, so it can only follow a
    // successful one.
    GenerarTicketSkim(registro.IdTurno, registro.Numero, tipo, clave, concepto, importe);
    GanchosVentaCliente().TeclasRapidasVentas(true);
    frmTovanel->OcultarModal(this);
    // The sale gets the focus back only if no rate has to be captured; otherwise the capture keeps
    // it.
    if (AgilConTiposCambio())
        RestaurarPantalla();
    // The mark is released before the modal may be opened again below for another skim.
    TerminarAceptacion();
    CDConfiguracion::ValidarImporteMaximoATenerEnCaja();
    // One skim can lead straight to the next: a deposit that takes the till over its limit reopens
    // the modal, and so does a till that still has no open shift.
    if (Cajon().CajaExcedida() || !frmTovanel->ValidarAbrirCaja()) {
        // Closes a rate capture that AgilConTiposCambio may just have opened, as the modal comes
        // first.
        if (!frmTovanel->RecValorTipoCambio->isHidden())
            frmTovanel->RecValorTipoCambio->hide();
        AbrirModalDeposito();
    }
}

// Back on the agile sale after a skim, its customer and price-list currencies must still have
// today's rates; a missing one opens its capture ("Cliente" first) instead of the entry.
bool TModalSkims::AgilConTiposCambio()
{
    if (frmTovanel->TabControl1->currentWidget() != frmTovanel->tbiVentaAgil)
        return true;
    TVentaEnCurso& agil = frmTovanel->tbiVentaAgil->Venta();
    // The second query runs only if the first succeeds, so at most one rate capture is opened at a
    // time.
    return MonedaVenta::ConsultarTipoCambioHoyVentaAgil(
               agil, agil.MonedaClienteVentaAgil.Moneda, "Cliente")
        && MonedaVenta::ConsultarTipoCambioHoyVentaAgil(
            agil, agil.MonedaListaPreciosVentaAgil.Moneda, "Producto");
}

void TModalSkims::RestaurarPantalla()
{
    // Enabled before the focus is placed, because a disabled widget cannot take it. The flag tells
    // the hook whether the agile sale is the current page.
    frmTovanel->TabControl1->setEnabled(true);
    GanchosVentaCliente().EnfocarCaptura(
        frmTovanel->TabControl1->currentWidget() == frmTovanel->tbiVentaAgil);
}

void TModalSkims::spdbtnCancelarDepositoClick()
{
    // The quick keys belong to the general sale, so on the agile page they stay as they are.
    if (frmTovanel->TabControl1->currentWidget() != frmTovanel->tbiVentaAgil)
        GanchosVentaCliente().TeclasRapidasVentas(true);
    RestaurarPantalla();
    TerminarAceptacion();
    frmTovanel->OcultarModal(this);
}

// True while the modal is open without a "Cancelar", the form in which the till has to be opened
// before going on.
bool TModalSkims::AbreCaja() const
{
    return !isHidden() && layCancelarDeposito->isHidden();
}

// Closes the modal without registering anything. Unlike cancelling, it switches the quick keys on
// whatever the page is, and neither enables the tabs nor moves the focus.
void TModalSkims::DejarCajaCerrada()
{
    GanchosVentaCliente().TeclasRapidasVentas(true);
    TerminarAceptacion();
    frmTovanel->OcultarModal(this);
}

void TModalSkims::keyPressEvent(QKeyEvent* evento)
{
    // Esc cancels while cancelling is offered; when the till must be opened it shows or hides the
    // menu instead, whose entries lead elsewhere (signing out among them).
    if (evento->key() == Qt::Key_Escape) {
        if (!layCancelarDeposito->isHidden())
            spdbtnCancelarDepositoClick();
        else
            GanchosVentana().AlternarMenu();
        return;
    }
    if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(evento);
        return;
    }
    // Enter on a box checks it, which runs Marcar through toggled and moves on to the concept. In
    // the amount or the key it accepts the form. Anywhere else the base class gets the key.
    QWidget* foco = focusWidget();
    if (foco == chbxDeposito || foco == chbxRetiro)
        static_cast<QCheckBox*>(foco)->setChecked(true);
    else if (foco == edtImporteDeposito || foco == edtClaveGerenteDeposito)
        spdbtnAceptarDepositoClick();
    else
        QWidget::keyPressEvent(evento);
}
