/*
 * Keeps the one set of return-save hooks in a function-local static, created on first use.
 */
#include "cashoffice/PasosGuardadoDevolucion.h"

TGanchosGuardadoDevolucion& GanchosGuardadoDevolucion()
{
    static TGanchosGuardadoDevolucion ganchos;
    return ganchos;
}
