/*
 * Gives a button and its twin one fixed size, and attaches one action to several buttons.
 */
#include "screens/BotonCorteCaja.h"

#include "screens/BotonGemelo.h"

#include <QPushButton>

QWidget* BotonConGemelo(QWidget* padre, const char* area, const char* boton, const char* gemelo,
    const QString& texto, QPushButton*& destino, QPushButton*& gemeloDestino)
{
    QWidget* marco = CrearBotonGemelo(padre, area, boton, gemelo, texto, destino, gemeloDestino);
    marco->setFixedSize(190, 48);
    return marco;
}

void Conectar(QWidget* contexto, std::initializer_list<QPushButton*> botones,
    const std::function<void()>& accion)
{
    // Each button gets its own copy of `accion`; null pointers are not skipped here, as
    // TBotonAtajo::AlPulsar does.
    for (QPushButton* boton : botones)
        QObject::connect(boton, &QPushButton::clicked, contexto, accion);
}
