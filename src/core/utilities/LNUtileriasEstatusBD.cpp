#include "core/utilities/LNUtilerias.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"

namespace {

// Reads a whole result through the engine, so a damaged page or a missing table fails here.
void Leer(const QString& sql)
{
    TConsulta consulta(DatosBrivalaVR(), sql);
    consulta.Open();
    consulta.Close();
}

}

TRespuesta LNUtilerias::VAlidarEstutsBD()
{
    TRespuesta respuesta { 0, QStringLiteral("Éxito!"), QStringLiteral("True") };
    try {
        Leer(QStringLiteral("SELECT * FROM sqlite_master WHERE type = \"table\""));
        TConsulta integridad(DatosBrivalaVR(), QStringLiteral("PRAGMA integrity_check"));
        integridad.Open();
        const QString resultado = integridad.FieldByName("integrity_check").AsString();
        // A sound file answers one row that is exactly "ok"; a damaged one lists its faults.
        if (!integridad.Eof() && resultado != QLatin1String("ok"))
            return { -1, resultado, QStringLiteral("False") };
        for (const TTablaLocal& tabla : TablasLocales())
            Leer(QStringLiteral("SELECT * FROM ") + QLatin1String(tabla.Nombre));
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            QStringLiteral("Error al Validar Estatus BD. LNUtilerias.VAlidarEstutsBD: ")
            + MensajeDe(e));
        return { -1, MensajeDe(e), QStringLiteral("False") };
    }
    return respuesta;
}
