#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A keyboard twin: a named, flat, transparent 1 x 1 button that takes the focus for a button
// whose rectangle shows it.
QPushButton* CrearGemeloTeclado(QWidget* padre, const char* nombre);

// A flat button with a white bold caption over its 1 x 1 keyboard twin, inside the area `area`
// that shows their style: the twin takes the focus, the area shows it. The caller sizes the area.
QWidget* CrearBotonGemelo(QWidget* padre, const char* area, const char* boton, const char* gemelo,
    const QString& texto, QPushButton*& destino, QPushButton*& gemeloDestino);
