/*
 * Modal panel that asks for a missing exchange rate and stores it. Abrir writes the asking origin
 * and the currency key into two labels, and those labels are the only record of the request:
 * accepting reads them back. An accepted rate is parsed, checked to be above zero and stored
 * through LNTiposCambios; then the panel hides and, for the origin "Cliente", the sale's rate, its
 * id and the sale screen's edit are updated. Cancelling only hides the panel. Mouse clicks, the
 * focusable twin buttons and the Enter keys all end in the same two handlers.
 */
#include "masterdata/PanelValorTipoCambio.h"

#include "app/EstadoAplicacion.h"
#include "app/EstadoVenta.h"
#include "app/UnidadEstilos.h"
#include "app/unidadTovanel.h"
#include "masterdata/LNTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Numeros.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Mensajes.h"
#include "screens/PaginaVentas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The typed rate; nothing for a text that is not a number.
std::optional<double> LeerTipoCambio(const QString& texto)
{
    // Only the conversion error becomes an empty result, which lets the accept handler answer with
    // a message; any other exception still propagates.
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
    // CrearBoton fills the last two arguments by reference, so both calls must come before the
    // twins are linked and the clicks connected below; until then those pointers are not usable.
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

    // Button and twin share one handler: the button serves the mouse, the twin the keyboard, since
    // only the twin accepts focus.
    connect(spdbtnAceptarTipoCambio, &QPushButton::clicked, this,
        [this] { spdbtnAceptarTipoCambioClick(); });
    connect(btnFocusAceptarModalTipoCambio, &QPushButton::clicked, this,
        [this] { spdbtnAceptarTipoCambioClick(); });
    connect(spdbtnCancelarTipoCambio, &QPushButton::clicked, this,
        [this] { spdbtnCancelarTipoCambioClick(); });
    connect(btnFocusCancelarModalTipoCambio, &QPushButton::clicked, this,
        [this] { spdbtnCancelarTipoCambioClick(); });
    InstalarCicloFoco(
        this, { edtTipoCambio, btnFocusAceptarModalTipoCambio, btnFocusCancelarModalTipoCambio });
    // Stays hidden until Abrir shows it as a modal.
    hide();
}

QWidget* TPanelValorTipoCambio::CrearBoton(const char* rectangulo, const char* boton,
    const char* gemelo, const QString& texto, QPushButton*& destino, QPushButton*& destinoGemelo)
{
    auto* marco = CrearControl<QWidget>(this, rectangulo);
    marco->setMinimumHeight(44);
    auto* layout = new QHBoxLayout(marco);
    layout->setContentsMargins(0, 0, 0, 0);
    // The keyboard twin sits under the button: it takes the focus, the rectangle shows it.
    destinoGemelo = CrearControl<QPushButton>(marco, gemelo);
    destinoGemelo->setFixedSize(1, 1);
    destinoGemelo->setFlat(true);
    destinoGemelo->setStyleSheet("border: none; background: transparent;");
    destino = CrearControl<QPushButton>(marco, boton, texto);
    destino->setFlat(true);
    // Without this a mouse click would move the focus to the button, which is not part of the
    // focus cycle set in the constructor.
    destino->setFocusPolicy(Qt::NoFocus);
    destino->setCursor(Qt::PointingHandCursor);
    destino->setStyleSheet(
        "color: white; font-size: 16px; font-weight: bold; border: none; padding: 8px;");
    layout->addWidget(destino);
    return marco;
}

// The title is more than display: the accept handler compares it with "Cliente", so rewording it
// here would stop the sale from receiving its rate. With Vaciar false, the text left from the
// previous use stays in the edit.
void TPanelValorTipoCambio::Abrir(const QString& Origen, const QString& Clave, bool Vaciar)
{
    lblTituloTipoCambio->setText(Origen);
    lblClaveMonedaTipoCambio->setText(Clave);
    if (Vaciar)
        edtTipoCambio->clear();
    frmTovanel->MostrarModal(this, edtTipoCambio);
}

void TPanelValorTipoCambio::spdbtnAceptarTipoCambioClick()
{
    // Blank input returns without a message and leaves the panel open.
    const QString texto = edtTipoCambio->text().trimmed();
    if (texto.isEmpty())
        return;
    const std::optional<double> valor = LeerTipoCambio(texto);
    if (!valor) {
        ShowMessage("Favor de ingresar cantidades válidas");
        return;
    }
    // Zero and negative rates, such as "0" or "-1.5", are refused before anything is stored, and
    // the panel stays open for another try.
    if (*valor <= 0) {
        ShowMessage("Favor de ingresar una cantidad mayor a 0");
        return;
    }
    TMoneda moneda;
    moneda.IdEmpresa = IdEmpresaActual;
    moneda.Clave = lblClaveMonedaTipoCambio->text().toUpper();
    const TValorTipoCambio tasa = LNTiposCambios::AgregarValorTipoCambioRetId(moneda, *valor);
    // When no rate comes back, the panel stays open with the typed text and the sale's values are
    // untouched.
    if (!tasa.Encontrado)
        return;
    frmTovanel->OcultarModal(this);
    if (lblTituloTipoCambio->text() == "Cliente") {
        // The value and id come from the stored result, not from the typed text, and are set
        // together so that they describe the same rate. Only the edit receives the text formatted
        // to the company's decimals.
        ValorTipoCambioVenta = tasa.Valor;
        IdValorTipoCambioVenta = tasa.IdTipoCambio;
        frmTovanel->tbitemMainPos->edtTipoCambioVenta->setText(TextoDecimalesEmpresa(tasa.Valor));
    }
}

void TPanelValorTipoCambio::spdbtnCancelarTipoCambioClick()
{
    frmTovanel->OcultarModal(this);
}

void TPanelValorTipoCambio::keyPressEvent(QKeyEvent* evento)
{
    // Key_Return is the main key and Key_Enter the keypad one. The line edit lets them through to
    // its parent, so pressing either while typing arrives here.
    if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(evento);
        return;
    }
    // Enter cancels only while the cancel twin has the focus; from the edit or the accept twin it
    // accepts.
    if (focusWidget() == btnFocusCancelarModalTipoCambio)
        spdbtnCancelarTipoCambioClick();
    else
        spdbtnAceptarTipoCambioClick();
}
