/*
 * Empties the stored data when a different account comes in, marks an orderly close of the
 * program, switches identity inserts and reports synchronisation progress. The database work goes
 * through the shared connection of DatosBrivalaVR. The database functions offered here catch
 * standard exceptions and turn them into a log line, a message or a false result, so a caller has
 * to look at the result to learn of a failure.
 */
#include "core/database/CDGenerales.h"

#include "core/ConfiguracionEstacion.h"
#include "core/GanchosVentana.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/database/EsquemaLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/login/UsuarioNormalizado.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

namespace {

void MarcarCierreNormal(const QString& usuario)
{
    const QString nombre = NormalizarUsuario(usuario);
    TConsulta consulta(DatosBrivalaVR(),
        "UPDATE IdsConfiguracion SET Activo = :PActivo, CierreNormal = :PCierreNormal WHERE "
        "Usuario = :PUsuario");
    consulta.ParamByName("PActivo").SetAsInteger(0);
    consulta.ParamByName("PCierreNormal").SetAsInteger(1);
    consulta.ParamByName("PUsuario").SetAsString(nombre);
    // A user without a stored row changes nothing and raises no error; the log line is written all
    // the same.
    consulta.ExecSQL();
    EscribirLogOperaciones("Cierre normal de la aplicación por usuariio: " + nombre);
}

void RegistrarErrorCierre(const std::exception& e)
{
    EscribirLogExcepciones("Error durante el cierre de la aplicación motivo: " + MensajeDe(e));
}

void IdentityInsert(const QString& tabla, const char* estado)
{
    // The statement exists only in SQL Server, engine 2, so TIdentityInsert sends nothing in
    // SQLite mode.
    if (Estacion().MotorBaseDatos() != 2)
        return;
    try {
        bool conocida = false;
        // A table name cannot be a bound parameter, so it must match a schema name exactly, case
        // included; an unknown one ends as a message on screen.
        for (const TTablaLocal& t : TablasLocales())
            conocida = conocida || tabla == QLatin1String(t.Nombre);
        // Only a table of the schema reaches the statement text.
        if (!conocida)
            throw EDatabaseError("Tabla desconocida: " + tabla);
        TConsulta(DatosBrivalaVR(), "SET IDENTITY_INSERT " + tabla + u' ' + QLatin1String(estado))
            .ExecSQL();
    } catch (const std::exception& e) {
        ShowMessage(MensajeDe(e));
    }
}

// Any row of the stored data that the central service has not acknowledged.
bool HayTrabajoSinEnviar()
{
    for (const TCondicionSinEnviar& sinEnviar : CondicionesSinEnviar()) {
        TConsulta consulta(DatosBrivalaVR(),
            QStringLiteral("SELECT COUNT(*) AS Pendientes FROM %1 WHERE %2")
                .arg(QLatin1String(sinEnviar.Tabla), QLatin1String(sinEnviar.Condicion)));
        consulta.Open();
        if (consulta.FieldByName("Pendientes").AsInteger() > 0)
            return true;
    }
    return false;
}

bool CuentaGuardada(const QString& Licencia)
{
    TConsulta consulta(
        DatosBrivalaVR(), "select Licencia from idsConfiguracion where Licencia = :PLicencia");
    consulta.ParamByName("PLicencia").SetAsString(NormalizarLicencia(Licencia));
    consulta.Open();
    return !consulta.IsEmpty();
}

}

namespace CDGenerales {

bool EliminarBD()
{
    try {
        // The same account coming back keeps its data, unsent work included, so this test goes
        // before the one for pending rows.
        if (CuentaGuardada(CredencialesServicioTalCual().EditLicencia))
            return true;
        if (HayTrabajoSinEnviar()) {
            EscribirLogOperaciones(TextoTrabajoSinEnviar);
            ShowMessage(TextoTrabajoSinEnviar);
            return false;
        }
        // One transaction covers every table: a failing delete leaves all rows in place and gives
        // false. The tables themselves remain.
        EnTransaccion([] {
            for (const TTablaLocal& tabla : TablasLocales())
                TConsulta(DatosBrivalaVR(), "Delete from " + QLatin1String(tabla.Nombre)).ExecSQL();
        });
        return true;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al eliminar BD CDGenerales.EliminarBD: " + MensajeDe(e));
        return false;
    }
}

void RegistrarCierreNormal(const QString& Usuario)
{
    try {
        MarcarCierreNormal(Usuario);
    } catch (const std::exception& e) {
        RegistrarErrorCierre(e);
    }
}

void RegistrarCierreAplicacion(
    const QString& Usuario, const std::function<void()>& ActualizarVentasPendientes)
{
    if (Usuario.isEmpty())
        return;
    try {
        MarcarCierreNormal(Usuario);
        // The mark is made first; if it fails, the callback is skipped, and an error in either is
        // logged with the same text.
        if (ActualizarVentasPendientes)
            ActualizarVentasPendientes();
    } catch (const std::exception& e) {
        RegistrarErrorCierre(e);
    }
}

bool CrearBaseDatosSQLServer(
    const QString& Licencia, const std::function<void()>& CargarDatosUsuario)
{
    return CrearBaseDatosSQLServerEn(
        DatosBrivalaVR(), AbrirSQLServer, Licencia, CargarDatosUsuario);
}

void IDENTITY_INSERT_ON(const QString& Tabla)
{
    IdentityInsert(Tabla, "ON");
}

void IDENTITY_INSERT_OFF(const QString& Tabla)
{
    IdentityInsert(Tabla, "OFF");
}

}

void CDGenerales::MostrarAvanceSincronizacion(int Indice, const QString& Tabla, int Total)
{
    // Index 0 puts the bar back to zero. For index 3, total 67 and table "Productos" the text is
    // "Sincronizando 3/67 Productos"; a total of 0 passes false as the first argument.
    if (Indice == 0)
        GanchosVentana().MoverBarraSincronizacion(0);
    GanchosVentana().MostrarContadorSincronizacion(
        Total != 0, QString("Sincronizando %1/%2 %3").arg(Indice).arg(Total).arg(Tabla));
}
