/*
 * Gives AplicarEstilos an empty body: a call changes no control.
 */
#include "app/UnidadEstilos.h"

void AplicarEstilos()
{
}
