/*
 * Reports a failure on screen before logging it, unlike Protegido, which logs first.
 */
#include "core/AvisoErrores.h"

void Informar(const QString& texto)
{
    ShowMessage(texto);
    EscribirLogExcepciones(texto);
}
