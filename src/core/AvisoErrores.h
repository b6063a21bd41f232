#pragma once

#include "core/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

#include <QString>

#include <exception>

// How a failure is told to the cashier and kept in the exception log.

// Shows `texto`, then logs it.
void Informar(const QString& texto);

// Runs a screen's handler; an unexpected failure is logged as "<class><texto><message>" and
// then shown with the same text.
template <class F> void Protegido(const QString& texto, F&& trabajo)
{
    try {
        trabajo();
    } catch (const std::exception& e) {
        const QString mensaje = NombreClase(e) + texto + MensajeDe(e);
        EscribirLogExcepciones(mensaje);
        ShowMessage(mensaje);
    }
}
