#pragma once

#include <QString>

// The outcome of a check of the sign-in: passed, or refused with the reason to show (empty when
// the service gave none).
struct TValidacionIngreso {
    bool Valida = false;
    QString Mensaje;
};
