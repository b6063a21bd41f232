/*
 * Probes the web services, and reads, writes and claims the Sincronizando mark in
 * IdsConfiguracion. The three database functions return at once unless MotorBaseDatos() is 2, and
 * they share one WHERE clause and one binding helper, so they address the same row.
 * ReclamarSincronizacion tries a conditional UPDATE first and reads the mark only when no row
 * changed. Errors from the statements end in InformarError and are turned into a plain result.
 */
#include "sync/EstatusSincronizacion.h"

#include "core/ConfiguracionEstacion.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "services/wsSeguridad.h"

namespace {

// Starts with a space because it is appended straight to a statement. Its three parameter names
// must match those bound in AsignarUsuario.
const char* const FiltroUsuario
    = " WHERE Usuario= :Usuario AND Licencia= :Licencia AND Password= :Password";

// Normalises each credential before binding it, so that the comparison uses the same form in all
// three statements. Call it before Open or ExecSQL.
void AsignarUsuario(
    TConsulta& consulta, const QString& Usuario, const QString& Licencia, const QString& Password)
{
    consulta.ParamByName("Usuario").SetAsString(NormalizarUsuario(Usuario));
    consulta.ParamByName("Licencia").SetAsString(NormalizarLicencia(Licencia));
    consulta.ParamByName("Password").SetAsString(NormalizarPassword(Password));
}

void InformarError(const QString& texto)
{
    EscribirLogExcepciones(texto);
    ShowMessage(texto);
}

}

bool VerificarConexionServiciosWeb()
{
    EscribirLogOperaciones("Se inició la verificación de conexión con los servicios web");
    bool responde = true;
    try {
        // The answer itself is dropped: a call that returns counts as reachable, and only an
        // exception turns the result to false.
        wsSeguridad::GetwsSeguridadSoap().ValidaCredencialesUsuario();
    } catch (const std::exception&) {
        responde = false;
        EscribirLogExcepciones(
            "No se pudo conectar con los servicios web de Tovanel para continuar la operación");
    }
    EscribirLogOperaciones("Se terminó la verificación de conexión con los servicios web");
    return responde;
}

bool ObtenerEstatusSincronizacion(
    const QString& Usuario, const QString& Licencia, const QString& Password)
{
    if (Estacion().MotorBaseDatos() != 2)
        return false;
    try {
        TConsulta consulta(DatosBrivalaVR(),
            QString("SELECT Sincronizando FROM IdsConfiguracion") + FiltroUsuario);
        AsignarUsuario(consulta, Usuario, Licencia, Password);
        consulta.Open();
        // Eof is tested first, so the field is not read without a row. A user without a row gives
        // false, just like a mark other than 1.
        return !consulta.Eof() && consulta.FieldByName("Sincronizando").AsInteger() == 1;
    } catch (const std::exception& e) {
        InformarError("Error al verificar sincronización motivo: " + MensajeDe(e));
        return false;
    }
}

void CambiaEstatusControl(
    const QString& Usuario, const QString& Licencia, int Sincronizando, const QString& Password)
{
    if (Estacion().MotorBaseDatos() != 2)
        return;
    try {
        TConsulta consulta(DatosBrivalaVR(),
            QString("UPDATE IdsConfiguracion SET Sincronizando= :Sincronizando") + FiltroUsuario);
        consulta.ParamByName("Sincronizando").SetAsInteger(Sincronizando);
        AsignarUsuario(consulta, Usuario, Licencia, Password);
        consulta.ExecSQL();
    } catch (const std::exception& e) {
        InformarError("Error al actualizar estatus de sincronización motivo: " + MensajeDe(e));
    }
}

EReclamoSincronizacion ReclamarSincronizacion(
    const QString& Usuario, const QString& Licencia, const QString& Password)
{
    if (Estacion().MotorBaseDatos() != 2)
        return EReclamoSincronizacion::SinMarca;
    try {
        // A NULL mark counts as free.
        TConsulta consulta(DatosBrivalaVR(),
            QString("UPDATE IdsConfiguracion SET Sincronizando= 1") + FiltroUsuario
                + " AND COALESCE(Sincronizando, 0) <> 1");
        AsignarUsuario(consulta, Usuario, Licencia, Password);
        // ExecSQL gives the number of rows changed. With the mark at 0 or NULL the row changes and
        // this run owns it; with the mark at 1 the condition excludes the row, the count is 0 and
        // the read below decides.
        if (consulta.ExecSQL() > 0)
            return EReclamoSincronizacion::Propia;
    } catch (const std::exception& e) {
        InformarError("Error al actualizar estatus de sincronización motivo: " + MensajeDe(e));
        return EReclamoSincronizacion::SinMarca;
    }
    // No changed row means either that the mark was already 1 or that the user has no row; this
    // read tells them apart. If the read fails, it has already been reported and gives false,
    // hence SinMarca.
    return ObtenerEstatusSincronizacion(Usuario, Licencia, Password)
        ? EReclamoSincronizacion::OtraEnCurso
        : EReclamoSincronizacion::SinMarca;
}
