#include "app/BotonGemelo.h"

#include "platform/ui/Controles.h"

#include <QHBoxLayout>
#include <QPushButton>

QWidget* CrearBotonGemelo(QWidget* padre, const char* area, const char* boton, const char* gemelo,
    const QString& texto, QPushButton*& destino, QPushButton*& gemeloDestino)
{
    auto* marco = CrearControl<QWidget>(padre, area);
    auto* layout = new QHBoxLayout(marco);
    layout->setContentsMargins(0, 0, 0, 0);
    gemeloDestino = CrearControl<QPushButton>(marco, gemelo);
    gemeloDestino->setFixedSize(1, 1);
    gemeloDestino->setFlat(true);
    gemeloDestino->setStyleSheet("border: none; background: transparent;");
    destino = CrearControl<QPushButton>(marco, boton, texto);
    destino->setFlat(true);
    destino->setFocusPolicy(Qt::NoFocus);
    destino->setCursor(Qt::PointingHandCursor);
    destino->setStyleSheet(
        "color: white; font-size: 16px; font-weight: bold; border: none; padding: 8px;");
    layout->addWidget(destino);
    return marco;
}
