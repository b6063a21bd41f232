/*
 * Builds a shortcut button as a styled rectangle holding a flat button, a label with the same
 * caption and, if a name is given for it, a keyboard twin. CrearBotonAtajo returns the parts in a
 * TBotonAtajo, on which Activar swaps button and label and AlPulsar attaches the action.
 */
#include "app/BotonAtajo.h"

#include "app/BotonGemelo.h"
#include "app/UnidadEstilos.h"
#include "platform/ui/Controles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Exactly one of button and label is shown, so the caption stays in place while the button is off.
void TBotonAtajo::Activar(bool Visible) const
{
    Boton->setVisible(Visible);
    if (Gemelo)
        Gemelo->setVisible(Visible);
    Etiqueta->setVisible(!Visible);
}

// Each button gets its own connection, and Qt drops them when Contexto is destroyed.
void TBotonAtajo::AlPulsar(QWidget* Contexto, const std::function<void()>& Accion) const
{
    for (QPushButton* boton : { Boton, Gemelo })
        if (boton)
            QObject::connect(boton, &QPushButton::clicked, Contexto, Accion);
}

TBotonAtajo CrearBotonAtajo(QWidget* Padre, const char* Rectangulo, const char* Boton,
    const char* Gemelo, const char* Etiqueta, const QString& Texto, bool Cancelar)
{
    TBotonAtajo par;
    par.Rectangulo = CrearControl<QWidget>(Padre, Rectangulo);
    par.Rectangulo->setMinimumHeight(44);
    auto* fila = new QHBoxLayout(par.Rectangulo);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    const QString letra = QStringLiteral("font-size: 14px; font-weight: bold; border: none;");
    if (Gemelo) {
        par.Gemelo = CrearGemeloTeclado(par.Rectangulo, Gemelo);
        fila->addWidget(par.Gemelo);
    }
    par.Boton = CrearControl<QPushButton>(par.Rectangulo, Boton, Texto);
    par.Boton->setFlat(true);
    par.Boton->setFocusPolicy(Qt::NoFocus);
    par.Boton->setCursor(Qt::PointingHandCursor);
    par.Boton->setStyleSheet(QStringLiteral("color: white; padding: 6px; ") + letra);
    // A label without a buddy shows ampersands as they are, so the mnemonic mark is removed:
    // "&Cobrar" becomes "Cobrar".
    par.Etiqueta = CrearControl<QLabel>(par.Rectangulo, Etiqueta, QString(Texto).remove(u'&'));
    par.Etiqueta->setAlignment(Qt::AlignCenter);
    par.Etiqueta->setStyleSheet(QStringLiteral("color: #E4EEF6; ") + letra);
    // Starts in the same state as Activar(true).
    par.Etiqueta->hide();
    fila->addWidget(par.Boton, 1);
    fila->addWidget(par.Etiqueta, 1);
    if (Cancelar)
        AplicarEstiloBotonCancelar(par.Rectangulo);
    else
        AplicarEstiloBotonAceptar(par.Rectangulo);
    if (par.Gemelo) {
        if (Cancelar)
            EnlazarGemeloCancelar(par.Gemelo, { par.Rectangulo });
        else
            EnlazarGemeloAceptar(par.Gemelo, { par.Rectangulo });
    }
    return par;
}
