/*
 * Starts and ends a manual synchronisation through two atomic flags; ending leaves the permission
 * to continue untouched.
 */
#include "core/downloads/EstadoSincronizacion.h"

void TEstadoSincronizacion::EmpezarSincronizacion()
{
    enProceso_ = true;
    continuar_ = true;
}

void TEstadoSincronizacion::TerminarSincronizacion()
{
    enProceso_ = false;
}

TEstadoSincronizacion& EstadoSincronizacion()
{
    static TEstadoSincronizacion estado;
    return estado;
}
