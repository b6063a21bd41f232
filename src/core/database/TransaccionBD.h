#pragma once

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Conexion.h"

// Runs `trabajo` in the calling thread's transaction of DatosBrivalaVR (a savepoint inside one
// the thread has open): committed when it returns, rolled back when it throws, and the exception
// goes on to the caller. Other threads' statements never join it.
template <class F> void EnTransaccion(F&& trabajo)
{
    TConexion& conexion = DatosBrivalaVR();
    conexion.StartTransaction();
    try {
        trabajo();
    } catch (...) {
        conexion.Rollback();
        throw;
    }
    conexion.Commit();
}
