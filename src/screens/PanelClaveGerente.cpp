/*
 * Builds the dialog that asks for a manager's key and reads back what was typed. The caller
 * supplies the object names, so the same class can serve several dialogs, and one of those names
 * decides whether a second accept button exists. The user row starts hidden, and its hidden flag
 * then steers both what Captura reports and which field should get the focus first. The panel
 * checks no key itself; it only hands over the entries.
 */
#include "screens/PanelClaveGerente.h"

#include "platform/ui/Controles.h"
#include "platform/ui/Foco.h"
#include "screens/BotonGemelo.h"
#include "screens/UnidadEstilos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Returns the frame and gives the button back through the last parameter. The caller shows or
// hides the frame, and the button inside goes with it.
QWidget* Boton(QWidget* padre, const char* rectangulo, const char* nombre, const QString& texto,
    QPushButton** boton)
{
    auto* marco = CrearControl<QWidget>(padre, rectangulo);
    auto* capa = new QHBoxLayout(marco);
    capa->setContentsMargins(0, 0, 0, 0);
    *boton = CrearControl<QPushButton>(marco, nombre, texto);
    (*boton)->setMinimumHeight(40);
    AplicarEstiloBotonAceptar(*boton);
    capa->addWidget(*boton);
    return marco;
}

}

TPanelClaveGerente::TPanelClaveGerente(const TNombresPanelClave& Nombres, QWidget* padre)
    : QWidget(padre)
{
    setObjectName(QString::fromLatin1(Nombres.Panel));
    setFixedSize(420, 300);
    AplicarEstiloFondoBlanco(this);
    AplicarEstiloMarcoModal(this);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(28, 20, 28, 20);
    auto* titulo = new QLabel(QStringLiteral("Modo Gerente"), this);
    titulo->setStyleSheet("font-size: 20px; font-weight: bold; color: #2C9AD9;");
    capa->addWidget(titulo);

    LayoutUsuario = CrearControl<QWidget>(this, Nombres.LayoutUsuario);
    auto* usuario = new QHBoxLayout(LayoutUsuario);
    usuario->setContentsMargins(0, 0, 0, 0);
    usuario->addWidget(new QLabel(QStringLiteral("Usuario"), LayoutUsuario));
    ComboUsuario = CrearControl<QComboBox>(LayoutUsuario, Nombres.ComboUsuario);
    AplicarFondoCombo(ComboUsuario);
    usuario->addWidget(ComboUsuario, 1);
    LayoutUsuario->hide();
    capa->addWidget(LayoutUsuario);

    Clave = CrearControl<QLineEdit>(this, Nombres.Clave);
    Clave->setEchoMode(QLineEdit::Password);
    Clave->setPlaceholderText(QStringLiteral("Clave gerente"));
    AplicarFondoEdit(Clave);
    capa->addWidget(Clave);
    Error = CrearControl<QLabel>(this, Nombres.Error);
    AplicarEstiloMensajeError(Error);
    capa->addWidget(Error);
    capa->addStretch(1);

    auto* botones = new QHBoxLayout;
    RectanguloAceptar = Boton(
        this, Nombres.RectanguloAceptar, Nombres.Aceptar, QStringLiteral("Aceptar"), &Aceptar);
    botones->addWidget(RectanguloAceptar);
    // Without this name, the second accept's frame and button both stay nullptr, so their users
    // must test for them. When built it starts hidden, leaving the ordinary accept in view.
    if (Nombres.RectanguloAceptarEliminar) {
        RectanguloAceptarEliminar = Boton(this, Nombres.RectanguloAceptarEliminar,
            Nombres.AceptarEliminar, QStringLiteral("Aceptar"), &AceptarEliminar);
        RectanguloAceptarEliminar->hide();
        botones->addWidget(RectanguloAceptarEliminar);
    }
    Cancelar = CrearControl<QPushButton>(this, Nombres.Cancelar, QStringLiteral("Cancelar"));
    Cancelar->setMinimumHeight(40);
    AplicarEstiloBotonCancelar(Cancelar);
    botones->addWidget(Cancelar);
    capa->addLayout(botones);
    GemeloAceptar = AgregarGemeloTeclado(Aceptar, Nombres.GemeloAceptar);
    GemeloCancelar = AgregarGemeloTeclado(Cancelar, Nombres.GemeloCancelar, true);
    // Tab stays in the dialog: from the last button back to the user or, when hidden, the key.
    QList<QWidget*> entradas { ComboUsuario, Clave, GemeloAceptar };
    // Added only when it exists, between the accept twin and the cancel twin, to follow the order
    // on screen.
    if (AceptarEliminar)
        entradas.append(AceptarEliminar);
    entradas.append(GemeloCancelar);
    InstalarCicloFoco(this, entradas);
    hide();
}

TCapturaClaveGerente TPanelClaveGerente::Captura() const
{
    // isHidden looks at the row's own flag, so the answer is right even while the dialog itself is
    // not on screen. A combo with nothing selected gives an empty user name.
    return { !LayoutUsuario->isHidden(),
        ComboUsuario->currentIndex() < 0 ? QString() : ComboUsuario->currentText(), Clave->text() };
}

void TPanelClaveGerente::Limpiar()
{
    // Only the key and the error go; the chosen user stays selected for the next attempt.
    Clave->clear();
    Error->clear();
}

QWidget* TPanelClaveGerente::PrimerCampo() const
{
    // The cast gives both branches one type, since QLineEdit and QComboBox pointers do not convert
    // to each other.
    return LayoutUsuario->isHidden() ? static_cast<QWidget*>(Clave) : ComboUsuario;
}
