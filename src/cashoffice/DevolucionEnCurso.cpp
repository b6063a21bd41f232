/*
 * Resets the return in progress; Olvidar adds the last return's id to what Limpiar clears.
 */
#include "cashoffice/DevolucionEnCurso.h"

void TDevolucionEnCurso::Limpiar()
{
    DevolucionActual = {};
    DetallesDevolucionActual.clear();
    TipoPagoDevolucion = 0;
}

void TDevolucionEnCurso::Olvidar()
{
    Limpiar();
    IdUltimaDevolucion = 0;
}
