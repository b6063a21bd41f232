#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QPushButton;
class QWidget;

// A flat 190 x 48 button over its keyboard twin, inside the area `area` that shows its style;
// Enter on the twin clicks it once.
QWidget* BotonConGemelo(QWidget* padre, const char* area, const char* boton, const char* gemelo,
    const QString& texto, QPushButton*& destino, QPushButton*& gemeloDestino);

// Runs `accion` on a click of any of `botones`, while `contexto` lives.
void Conectar(QWidget* contexto, std::initializer_list<QPushButton*> botones,
    const std::function<void()>& accion);
