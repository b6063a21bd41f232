/*
 * Reads the last inserted key with the active engine's own query, over the calling thread's
 * DatosBrivalaVR connection.
 */
#include "core/database/UltimoIdInsertado.h"

#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Consulta.h"

int UltimoIdInsertado()
{
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor("SELECT last_insert_rowid() AS Id", "SELECT CAST(@@IDENTITY AS INT) AS Id"));
    consulta.Open();
    return consulta.FieldByName("Id").AsInteger();
}
