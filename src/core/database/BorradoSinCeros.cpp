/*
 * Turns SQLite's secure_delete off for a scope, and back on in the destructor if the constructor
 * found it on. The setting belongs to the calling thread's connection, so the object has to end on
 * the thread that made it.
 */
#include "core/database/BorradoSinCeros.h"

#include "core/ConfiguracionEstacion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"

namespace {

void Fijar(bool Encendido)
{
    DatosBrivalaVR().EjecutarScript(Encendido ? QStringLiteral("PRAGMA secure_delete = ON")
                                              : QStringLiteral("PRAGMA secure_delete = OFF"));
}

}

TBorradoSinCeros::TBorradoSinCeros()
{
    if (Estacion().MotorBaseDatos() != 1)
        return;
    TConsulta actual(DatosBrivalaVR(), "PRAGMA secure_delete");
    actual.Open();
    // An inner object finds the setting already off and stays inactive, so the outermost alone
    // restores it.
    if (actual.Fields(0).AsInteger() != 1)
        return;
    Fijar(false);
    activo_ = true;
}

TBorradoSinCeros::~TBorradoSinCeros()
{
    if (!activo_)
        return;
    try {
        Fijar(true);
    } catch (...) {
        // A connection that cannot take the pragma leaves freed pages as they are until it closes.
    }
}
