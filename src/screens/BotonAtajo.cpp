/*
 * Builds a styled rectangle holding a button, an optional keyboard twin and a label, and the group
 * of three that serves manager mode. TBotonAtajo is a bare set of pointers: copying it copies no
 * widget, and the widgets belong to their Qt parents. Screens switch between button and label with
 * Activar and attach their work with AlPulsar.
 */
#include "screens/BotonAtajo.h"

#include "platform/ui/Controles.h"
#include "screens/BotonGemelo.h"
#include "screens/UnidadEstilos.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

void TBotonAtajo::Activar(bool Visible) const
{
    Boton->setVisible(Visible);
    if (Gemelo)
        Gemelo->setVisible(Visible);
    // Hidden widgets give up their place in the row, so the label fills the space the button
    // leaves, and the reverse.
    Etiqueta->setVisible(!Visible);
}

void TBotonAtajo::AlPulsar(QWidget* Contexto, const std::function<void()>& Accion) const
{
    // Gemelo is null for a button made without a twin and is skipped. Each connection keeps its
    // own copy of the action and ends when Contexto is destroyed.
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
    // A plain label would show the accelerator mark, so it is removed from a copy of the text:
    // "&Consultar" becomes "Consultar".
    par.Etiqueta = CrearControl<QLabel>(par.Rectangulo, Etiqueta, QString(Texto).remove(u'&'));
    par.Etiqueta->setAlignment(Qt::AlignCenter);
    par.Etiqueta->setStyleSheet(QStringLiteral("color: #E4EEF6; ") + letra);
    // This is the state Activar(true) leaves, so a new button works without that call.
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

namespace {

// `Cancelar` keeps its default, so all three manager buttons get the accept look, the closing one
// included.
TBotonAtajo Crear(QWidget* Padre, const TNombresAtajo& Nombres, const QString& Texto)
{
    return CrearBotonAtajo(
        Padre, Nombres.Rectangulo, Nombres.Boton, nullptr, Nombres.Etiqueta, Texto);
}

}

TBotonesGerente CrearBotonesGerente(QWidget* Padre, QBoxLayout* Fila, const TNombresAtajo& Abrir,
    const TNombresAtajo& Cerrar, const TNombresAtajo& Reimprimir,
    const std::function<void()>& AccionAbrir, const std::function<void()>& AccionCerrar,
    const QString& TextoReimprimir)
{
    const TBotonesGerente b { Crear(Padre, Abrir, QStringLiteral("&Modo Gerente")),
        Crear(Padre, Cerrar, QStringLiteral("Cerrar &Modo Gerente")),
        Crear(Padre, Reimprimir, TextoReimprimir) };
    for (const TBotonAtajo* boton : { &b.Abrir, &b.Cerrar, &b.Reimprimir }) {
        boton->Rectangulo->setMinimumWidth(170);
        Fila->addWidget(boton->Rectangulo);
    }
    // The whole rectangle is hidden, as Activar(false) would show the label in its place. Both
    // manager captions use Alt+M; with one of them hidden, the key reaches the other.
    b.Cerrar.Rectangulo->hide();
    b.Reimprimir.Rectangulo->hide();
    // The callback is captured by reference, so the page may set or replace it after this call.
    // The std::function passed in must therefore live as long as the button can be clicked; a
    // temporary would not do.
    b.Abrir.AlPulsar(Padre, [&AccionAbrir] {
        if (AccionAbrir)
            AccionAbrir();
    });
    b.Cerrar.AlPulsar(Padre, [&AccionCerrar] {
        if (AccionCerrar)
            AccionCerrar();
    });
    // The reprint button leaves here with no action; the caller connects it through the returned
    // group.
    return b;
}
