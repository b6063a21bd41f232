/*
 * Splits a button in two: a visible one for the mouse and a 1 x 1 twin that holds the keyboard
 * focus. CrearGemeloTeclado makes the twin and gives it Enter handling through ClicConEnter.
 * AgregarGemeloTeclado ties a new twin to an existing button, while CrearBotonGemelo builds both
 * inside a new frame.
 */
#include "screens/BotonGemelo.h"

#include "platform/ui/Controles.h"
#include "platform/ui/TeclaEnter.h"
#include "screens/UnidadEstilos.h"

#include <QHBoxLayout>
#include <QPushButton>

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
    AlPresionarEnter(gemelo, [gemelo] { gemelo->click(); });
}

QPushButton* AgregarGemeloTeclado(
    QPushButton* boton, const char* nombre, bool Cancelar, QWidget* rectangulo)
{
    QPushButton* gemelo = CrearGemeloTeclado(boton, nombre);
    boton->setFocusPolicy(Qt::NoFocus);
    boton->setFocusProxy(gemelo);
    // Clicks travel one way, from twin to button, so a handler connected to the button alone
    // serves mouse and keyboard.
    QObject::connect(gemelo, &QPushButton::clicked, boton, &QPushButton::click);
    if (Cancelar)
        EnlazarGemeloCancelar(gemelo, { rectangulo ? rectangulo : boton });
    else
        EnlazarGemeloAceptar(gemelo, { rectangulo ? rectangulo : boton });
    return gemelo;
}

QWidget* CrearBotonGemelo(QWidget* padre, const char* area, const char* boton, const char* gemelo,
    const QString& texto, QPushButton*& destino, QPushButton*& gemeloDestino)
{
    auto* marco = CrearControl<QWidget>(padre, area);
    auto* layout = new QHBoxLayout(marco);
    layout->setContentsMargins(0, 0, 0, 0);
    // The twin is a child of the frame but stays out of the layout, so it adds no width beside the
    // button.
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
