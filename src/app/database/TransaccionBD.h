#pragma once

#include "app/database/BaseDatosLocal.h"
#include "platform/db/Conexion.h"

// Runs `trabajo` in a transaction of DatosBrivalaVR (a savepoint inside an open one): committed
// when it returns, rolled back when it throws, and the exception goes on to the caller.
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
