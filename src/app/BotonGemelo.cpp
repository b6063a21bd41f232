/*
 * Makes tiny buttons that hold the keyboard focus in place of the visible ones. CrearGemeloTeclado
 * builds one and gives it the Enter key through an event filter; AgregarGemeloTeclado ties one to
 * an existing button, while CrearBotonGemelo builds the pair inside a new area.
 */
#include "app/BotonGemelo.h"

#include "app/UnidadEstilos.h"
#include "platform/ui/Controles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Owned by the button it watches, so it needs no delete and cannot outlive it.
class TClicConEnter : public QObject {
public:
    explicit TClicConEnter(QPushButton* gemelo)
        : QObject(gemelo)
        , gemelo_(gemelo)
    {
        gemelo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
            return false;
        // A held key clicks once: its repeats are swallowed without another click.
        if (!tecla->isAutoRepeat())
            gemelo_->click();
        return true;
    }

private:
    QPushButton* gemelo_;
};

}

QPushButton* CrearGemeloTeclado(QWidget* padre, const char* nombre)
{
    auto* gemelo = CrearControl<QPushButton>(padre, nombre);
    gemelo->setFixedSize(1, 1);
    gemelo->setFlat(true);
    gemelo->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    ClicConEnter(gemelo);
    return gemelo;
}

void ClicConEnter(QPushButton* gemelo)
{
    new TClicConEnter(gemelo);
}

QPushButton* AgregarGemeloTeclado(
    QPushButton* boton, const char* nombre, bool Cancelar, QWidget* rectangulo)
{
    QPushButton* gemelo = CrearGemeloTeclado(boton, nombre);
    boton->setFocusPolicy(Qt::NoFocus);
    // A setFocus on the visible button lands on the twin.
    boton->setFocusProxy(gemelo);
    // The action stays connected to the visible button alone; click() does nothing while that
    // button is disabled, so Enter obeys its state.
    QObject::connect(gemelo, &QPushButton::clicked, boton, &QPushButton::click);
    if (Cancelar)
        EnlazarGemeloCancelar(gemelo, { rectangulo ? rectangulo : boton });
    else
        EnlazarGemeloAceptar(gemelo, { rectangulo ? rectangulo : boton });
    return gemelo;
}

// Hands both buttons back through the reference parameters. Connecting their clicks and linking
// the twin to the area's style are left to the caller.
QWidget* CrearBotonGemelo(QWidget* padre, const char* area, const char* boton, const char* gemelo,
    const QString& texto, QPushButton*& destino, QPushButton*& gemeloDestino)
{
    auto* marco = CrearControl<QWidget>(padre, area);
    auto* layout = new QHBoxLayout(marco);
    layout->setContentsMargins(0, 0, 0, 0);
    gemeloDestino = CrearGemeloTeclado(marco, gemelo);
    destino = CrearControl<QPushButton>(marco, boton, texto);
    destino->setFlat(true);
    destino->setFocusPolicy(Qt::NoFocus);
    destino->setCursor(Qt::PointingHandCursor);
    destino->setStyleSheet(
        "color: white; font-size: 16px; font-weight: bold; border: none; padding: 8px;");
    layout->addWidget(destino);
    return marco;
}
