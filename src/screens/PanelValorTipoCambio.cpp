/*
 * Asks for a missing exchange rate and sends it on to whichever flow needed it. The constructor
 * registers Abrir as the PedirTipoCambio hook, so other code opens the panel without knowing it.
 * The title label doubles as state: it names the origin of the request, and the accept and cancel
 * paths branch on it. Accepting validates the text, then goes to AceptarVentaAgil or
 * AceptarGeneral, which store the rate and resume the interrupted step.
 */
#include "screens/PanelValorTipoCambio.h"

#include "core/Sesion.h"
#include "masterdata/GanchosTipoCambio.h"
#include "masterdata/LNTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Mensajes.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/TipoCambioVentaAgil.h"
#include "sales/VentaEnCurso.h"
#include "screens/BotonGemelo.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// These texts are compared with the title on show as well as displayed, so a caller that opens the
// panel must pass exactly the same words or its branch is missed.
const QString TituloCliente = QStringLiteral("Cliente");
const QString TituloProducto = QStringLiteral("Producto");
const QString TituloPago = QStringLiteral("Pago");
const QString TituloManejoEfectivo = QStringLiteral("Manejo de Efectivo");

// The typed rate; nothing for a text that is not a number.
std::optional<double> LeerTipoCambio(const QString& texto)
{
    // StrToFloat reports bad text by throwing; turning that into an empty value lets the accept
    // handler treat it as an ordinary case.
    try {
        return StrToFloat(texto);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}

TPanelValorTipoCambio::TPanelValorTipoCambio(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("RecValorTipoCambio");
    setFixedSize(440, 250);
    AplicarEstiloFondoBlanco(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(12);

    recEncabezadoValorTipoCambio = CrearControl<QWidget>(this, "recEncabezadoValorTipoCambio");
    AplicarEstiloBotonAzul(recEncabezadoValorTipoCambio);
    auto* encabezado = new QHBoxLayout(recEncabezadoValorTipoCambio);
    lblTituloTipoCambio = CrearControl<QLabel>(recEncabezadoValorTipoCambio, "lblTituloTipoCambio");
    recEncabezadoValorTipoCambio->setMinimumHeight(44);
    QFont titulo = lblTituloTipoCambio->font();
    titulo.setPixelSize(20);
    titulo.setBold(true);
    lblTituloTipoCambio->setFont(titulo);
    AplicarEstiloEtiquetaBlanca(lblTituloTipoCambio);
    encabezado->addWidget(lblTituloTipoCambio);
    layout->addWidget(recEncabezadoValorTipoCambio);

    lblMensajeTipoCambio = CrearControl<QLabel>(
        this, "lblMensajeTipoCambio", "No se encontró un tipo cambio para la moneda seleccionada.");
    lblMensajeTipoCambio->setWordWrap(true);
    lblMensajeTipoCambio->setAlignment(Qt::AlignCenter);
    lblMensajeTipoCambio->setStyleSheet("font-size: 15px;");
    layout->addWidget(lblMensajeTipoCambio);

    auto* captura = new QHBoxLayout;
    captura->setContentsMargins(24, 0, 24, 0);
    lblClaveMonedaTipoCambio = CrearControl<QLabel>(this, "lblClaveMonedaTipoCambio");
    lblClaveMonedaTipoCambio->setStyleSheet("font-size: 18px; font-weight: bold;");
    edtTipoCambio = CrearControl<QLineEdit>(this, "edtTipoCambio");
    edtTipoCambio->setPlaceholderText("0.00");
    edtTipoCambio->setMinimumHeight(36);
    edtTipoCambio->setStyleSheet("font-size: 18px;");
    AplicarFondoEdit(edtTipoCambio);
    captura->addWidget(lblClaveMonedaTipoCambio);
    captura->addWidget(edtTipoCambio, 1);
    layout->addLayout(captura);
    layout->addStretch(1);

    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(24, 0, 24, 0);
    botones->setSpacing(16);
    // Each call yields three widgets: the returned frame, the visible button and its keyboard
    // twin, the last two through the reference arguments.
    recCancelarTipoCambio = CrearBoton("recCancelarTipoCambio", "spdbtnCancelarTipoCambio",
        "btnFocusCancelarModalTipoCambio", "Cancelar", spdbtnCancelarTipoCambio,
        btnFocusCancelarModalTipoCambio);
    recAceptarTipoCambio = CrearBoton("recAceptarTipoCambio", "spdbtnAceptarTipoCambio",
        "btnFocusAceptarModalTipoCambio", "Aceptar", spdbtnAceptarTipoCambio,
        btnFocusAceptarModalTipoCambio);
    AplicarEstiloBotonCancelar(recCancelarTipoCambio);
    AplicarEstiloBotonAceptar(recAceptarTipoCambio);
    EnlazarGemeloCancelar(btnFocusCancelarModalTipoCambio, { recCancelarTipoCambio });
    EnlazarGemeloAceptar(btnFocusAceptarModalTipoCambio, { recAceptarTipoCambio });
    botones->addWidget(recCancelarTipoCambio);
    botones->addWidget(recAceptarTipoCambio);
    layout->addLayout(botones);

    // Button and twin are connected to the same handler, so mouse and keyboard follow one path.
    connect(spdbtnAceptarTipoCambio, &QPushButton::clicked, this,
        [this] { spdbtnAceptarTipoCambioClick(); });
    connect(btnFocusAceptarModalTipoCambio, &QPushButton::clicked, this,
        [this] { spdbtnAceptarTipoCambioClick(); });
    connect(spdbtnCancelarTipoCambio, &QPushButton::clicked, this,
        [this] { spdbtnCancelarTipoCambioClick(); });
    connect(btnFocusCancelarModalTipoCambio, &QPushButton::clicked, this,
        [this] { spdbtnCancelarTipoCambioClick(); });
    // The focus goes from the rate to accept and then to cancel, the reverse of the order in which
    // the two buttons are laid out.
    InstalarCicloFoco(
        this, { edtTipoCambio, btnFocusAceptarModalTipoCambio, btnFocusCancelarModalTipoCambio });
    hide();
    // The hook captures `this`, so it must not outlive the panel; the destructor takes it back. If
    // a second panel were built, its hook would replace this one.
    GanchosTipoCambio().PedirTipoCambio = [this](const QString& Origen, const QString& Clave,
                                              bool Vaciar) { Abrir(Origen, Clave, Vaciar); };
}

TPanelValorTipoCambio::~TPanelValorTipoCambio()
{
    // Puts back the value a fresh hooks object has, so a later request does not call into a
    // destroyed panel.
    GanchosTipoCambio().PedirTipoCambio = TGanchosTipoCambio().PedirTipoCambio;
}

QWidget* TPanelValorTipoCambio::CrearBoton(const char* rectangulo, const char* boton,
    const char* gemelo, const QString& texto, QPushButton*& destino, QPushButton*& destinoGemelo)
{
    QWidget* marco
        = CrearBotonGemelo(this, rectangulo, boton, gemelo, texto, destino, destinoGemelo);
    marco->setMinimumHeight(44);
    return marco;
}

// `Origen` becomes the title that later decides where the rate goes. When `Vaciar` is false, the
// text left in the edit stays for the user to correct.
void TPanelValorTipoCambio::Abrir(const QString& Origen, const QString& Clave, bool Vaciar)
{
    lblTituloTipoCambio->setText(Origen);
    lblClaveMonedaTipoCambio->setText(Clave);
    if (Vaciar)
        edtTipoCambio->clear();
    frmTovanel->MostrarModal(this, edtTipoCambio);
}

// Each check that fails returns with the panel still open and the text kept. For example, "abc"
// gets the message about valid amounts, "0" and "-1" get the one about amounts above 0, and an
// empty or blank edit does nothing.
void TPanelValorTipoCambio::spdbtnAceptarTipoCambioClick()
{
    const QString texto = edtTipoCambio->text().trimmed();
    if (texto.isEmpty())
        return;
    const std::optional<double> valor = LeerTipoCambio(texto);
    if (!valor) {
        ShowMessage("Favor de ingresar cantidades válidas");
        return;
    }
    const bool agil = EnVentaAgil();
    if (*valor <= 0) {
        ShowMessage("Favor de ingresar una cantidad mayor a 0");
        if (agil)
            GanchosVentaCliente().EnfocarCaptura(true);
        return;
    }
    // Cash handling takes the general path even while the agile tab is on show, because its rate
    // does not belong to the agile sale.
    if (agil && Titulo() != TituloManejoEfectivo)
        AceptarVentaAgil(*valor);
    else
        AceptarGeneral(*valor);
}

// Stores the rate for the company and currency, closes the panel and then resumes the step named
// by the title. Cash handling has no step to resume here.
void TPanelValorTipoCambio::AceptarGeneral(double Valor)
{
    TMoneda moneda;
    moneda.IdEmpresa = Sesion().IdEmpresaActual();
    moneda.Clave = lblClaveMonedaTipoCambio->text().trimmed();
    // From here on the stored result is used rather than `Valor`, as it also carries the
    // identifier the sale needs. When it is not found, the panel stays open with the text in
    // place.
    const TValorTipoCambio tasa = LNTiposCambios::AgregarValorTipoCambioRetId(moneda, Valor);
    if (!tasa.Encontrado)
        return;
    const QString titulo = Titulo();
    edtTipoCambio->clear();
    // For a payment or cash handling just this panel is hidden: the main window's modal state and
    // the sale hot keys are left as they are.
    if (titulo == TituloPago || titulo == TituloManejoEfectivo)
        hide();
    else {
        frmTovanel->OcultarModal(this);
        GanchosVentaCliente().TeclasRapidasVentas(true);
    }
    if (titulo == TituloCliente) {
        // Value and identifier are set together so that the sale refers to the same stored rate it
        // calculates with; the edit shows that rate as text.
        frmTovanel->tbitemMainPos->Venta().ValorTipoCambioVenta = tasa.Valor;
        frmTovanel->tbitemMainPos->Venta().IdValorTipoCambioVenta = tasa.IdTipoCambio;
        frmTovanel->tbitemMainPos->edtTipoCambioVenta->setText(TextoDecimalesEmpresa(tasa.Valor));
    } else if (titulo == TituloProducto)
        GanchosTipoCambio().ReanudarProducto();
    else if (titulo == TituloPago)
        GanchosTipoCambio().ReanudarPago();
}

// Saves the rate into the agile sale and lets the returned step decide what comes next. Several
// currencies can lack a rate, so one acceptance may lead to another request in this same panel.
void TPanelValorTipoCambio::AceptarVentaAgil(double Valor)
{
    using TPaso = TSiguienteTipoCambioAgil::TPaso;
    const TSiguienteTipoCambioAgil siguiente = GuardarTipoCambioVentaAgil(
        frmTovanel->tbiVentaAgil->Venta(), Titulo(), lblClaveMonedaTipoCambio->text(), Valor);
    // A rejected rate leaves the panel, its title and the typed text untouched.
    if (siguiente.Paso == TPaso::Rechazado)
        return;
    // Must run before the switch, because a further request goes through Abrir and changes the
    // title tested here.
    if (Titulo() == TituloCliente)
        MostrarTipoCambioClienteAgil();
    switch (siguiente.Paso) {
    case TPaso::Pago:
        edtTipoCambio->clear();
        frmTovanel->OcultarModal(this);
        GanchosTipoCambio().MostrarPagoVentaAgil();
        break;
    case TPaso::Completo:
        frmTovanel->OcultarModal(this);
        GanchosVentaCliente().EnfocarCaptura(true);
        break;
    case TPaso::Pedir:
        // Reopens for the next currency with an empty edit, so the rate just accepted cannot be
        // taken for the new one.
        Abrir(siguiente.Titulo, siguiente.Clave, true);
        break;
    case TPaso::Rechazado:
        break;
    }
}

void TPanelValorTipoCambio::MostrarTipoCambioClienteAgil()
{
    TPaginaVentaAgil* agil = frmTovanel->tbiVentaAgil;
    // Without the client's rate row on the page there is nothing to refresh.
    if (agil->layTipoCambioClienteAgil->isHidden())
        return;
    agil->lblMonedaTipoCambioClienteAgil->setText(
        agil->Venta().MonedaClienteVentaAgil.Moneda.Clave);
    // The commas are removed so that the edit holds a plain number: a text such as "1,234.50" is
    // shown as "1234.50".
    agil->edtTIpoCambioClienteAgil->setText(
        FormatFloat(Sesion().MascaraNumero(), agil->Venta().MonedaClienteVentaAgil.ValorTipoCambio)
            .remove(','));
}

// Drops the typed rate and closes the panel without storing anything. Cash handling stops after
// hiding the panel; the other origins also close the modal and get the hot keys back, and a
// payment is told that it was cancelled.
void TPanelValorTipoCambio::spdbtnCancelarTipoCambioClick()
{
    const QString titulo = Titulo();
    edtTipoCambio->clear();
    if (titulo == TituloManejoEfectivo) {
        hide();
        return;
    }
    frmTovanel->OcultarModal(this);
    GanchosVentaCliente().TeclasRapidasVentas(true);
    if (titulo == TituloPago)
        GanchosTipoCambio().CancelarPago();
}

QString TPanelValorTipoCambio::Titulo() const
{
    return lblTituloTipoCambio->text();
}

// Goes by the tab on show at the moment of the call, not by the origin of the request.
bool TPanelValorTipoCambio::EnVentaAgil()
{
    return frmTovanel->TabControl1->currentWidget() == frmTovanel->tbiVentaAgil;
}

// Both Enter keys accept when the focused child leaves them unused. Other keys, Esc among them, go
// to the base class.
void TPanelValorTipoCambio::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(evento);
        return;
    }
    spdbtnAceptarTipoCambioClick();
}
