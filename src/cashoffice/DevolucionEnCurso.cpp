#include "cashoffice/DevolucionEnCurso.h"

void TDevolucionEnCurso::Limpiar()
{
    DevolucionActual = {};
    DetallesDevolucionActual.clear();
    TipoPagoDevolucion = 0;
}
