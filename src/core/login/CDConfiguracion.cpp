/*
 * Reads and writes the users' rows of IdsConfiguracion and moves the UltimoLogin mark between
 * them. Signing in with another user or adding one first notes the present holder in the session
 * and clears every mark, then writes the new one, all in one transaction; deleting a user can
 * later hand the mark back to the noted holder. Failures are mostly logged and answered with a
 * neutral value, but EliminarConfigUsuario and CargarDatosUsuarioServicioWeb let them reach the
 * caller.
 */
#include "core/login/CDConfiguracion.h"

#include "core/ConfiguracionEstacion.h"
#include "core/GanchosVentana.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/database/TransaccionBD.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/settings/GanchosConfiguracion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "services/Credenciales.h"

namespace {

// Gives the last-sign-in mark back to the user who held it when no row holds it any more.
void DevolverUltimoLogin()
{
    // No earlier holder was noted, so there is nobody to give the mark to.
    if (Sesion().UsuarioUltimoLoginAnterior().isEmpty())
        return;
    // The NOT EXISTS condition keeps the mark from being held twice. Example: A held it, B was
    // added and took it; deleting B leaves no mark and A gets it back, while deleting a third user
    // C changes nothing because B still holds it.
    TConsulta consulta(DatosBrivalaVR(),
        "UPDATE IdsConfiguracion SET UltimoLogin = :PUltimoLogin WHERE Usuario = :PUsuario AND "
        "NOT EXISTS (SELECT 1 FROM IdsConfiguracion WHERE UltimoLogin = :PUltimoLogin)");
    consulta.ParamByName("PUltimoLogin").SetAsInteger(1);
    consulta.ParamByName("PUsuario").SetAsString(Sesion().UsuarioUltimoLoginAnterior());
    consulta.ExecSQL();
}

// Runs inside the transaction of its two callers, so that a failure in their own write also brings
// the cleared marks back.
void QuitarUltimoLogin()
{
    // The holder has to be read before the update below, which wipes the only trace of who it was.
    TConsulta titular(
        DatosBrivalaVR(), "SELECT Usuario FROM IdsConfiguracion WHERE UltimoLogin = :PUltimoLogin");
    titular.ParamByName("PUltimoLogin").SetAsInteger(1);
    titular.Open();
    // Without a holder the name noted earlier stays. This matters when
    // CambiarUsuarioSeleccionSistema clears the marks but matches no row and AgregarConfigUsuario
    // follows: the second call finds no mark and must not lose the name the first one noted.
    if (!titular.IsEmpty())
        CambiarSesion().TomarMarcaUltimoLogin(titular.FieldByName("Usuario").AsString());
    TConsulta consulta(DatosBrivalaVR(), "Update IdsConfiguracion Set UltimoLogin = :PUltimoLogin");
    consulta.ParamByName("PUltimoLogin").SetAsInteger(0);
    consulta.ExecSQL();
}

// The first row of a one-parameter look-up by user.
TConsulta ConsultaPorUsuario(const QString& sql, const QString& Usuario)
{
    // The SQL passed in must name its parameter :PUsuario. The query is returned open, so callers
    // can read a field directly from the result; errors are left to them.
    TConsulta consulta(DatosBrivalaVR(), sql);
    consulta.ParamByName("PUsuario").SetAsString(NormalizarUsuario(Usuario));
    consulta.Open();
    return consulta;
}

}

namespace CDConfiguracion {

void EliminarConfigUsuario(const QString& Usuario)
{
    // The deletion comes first because DevolverUltimoLogin acts only when no row holds the mark,
    // and the row being deleted may be the holder. One transaction keeps both changes together.
    EnTransaccion([&] {
        TConsulta consulta(
            DatosBrivalaVR(), "DELETE FROM IdsConfiguracion WHERE Usuario = :Usuario");
        consulta.ParamByName("Usuario").SetAsString(NormalizarUsuario(Usuario));
        consulta.ExecSQL();
        DevolverUltimoLogin();
    });
}

bool ObtenerConfigSincVentaAuto(int IdEmpresa)
{
    try {
        // The first text matches the name without regard to case through COLLATE NOCASE, a
        // collation of SQLite; the second leaves case to the collation of the SQL Server column.
        TConsulta consulta(DatosBrivalaVR(),
            SQLSegunMotor("SELECT SincVentaAuto FROM IdsConfiguracion WHERE Usuario = :PUsuario "
                          "COLLATE NOCASE AND IdEmpresa = :PIdEmpresa",
                "SELECT SincVentaAuto FROM IdsConfiguracion WHERE Usuario = :PUsuario AND "
                "IdEmpresa = :PIdEmpresa"));
        consulta.ParamByName("PUsuario").SetAsString(UsuarioActual());
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        // No row reads as the empty value.
        const QString valor = consulta.FieldByName("SincVentaAuto").AsString();
        // The empty value is answered before StrToBool sees it. Text that makes the conversion
        // throw ends in the handler below and also reads as false.
        return !valor.isEmpty() && StrToBool(valor);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener configuracion SincVentaAuto. "
                               "CDConfiguracion.ObtenerConfigSincVentaAuto: "
            + MensajeDe(e));
        return false;
    }
}

void CambiarUsuarioSeleccionSistema(const QString& Usuario, const QString& Password,
    const QString& Licencia, int Activo, int CierreNormal, std::uint8_t UltimoLogin)
{
    try {
        // The try block surrounds the transaction, so an error leaves EnTransaccion before it is
        // caught and logged here; catching it inside would hide the failure from the transaction.
        EnTransaccion([&] {
            // Must come before the update: it sets every row to 0 and would otherwise erase the
            // new mark.
            QuitarUltimoLogin();
            // The password is stored, not matched: a password changed on the central service
            // replaces the stored one, so that the next offline sign-in takes the new one.
            TConsulta consulta(DatosBrivalaVR(),
                "UPDATE IdsConfiguracion SET Password = :Password , Activo = :Activo, "
                "CierreNormal = :CierreNormal, UltimoLogin = :PUltimoLogin  WHERE Usuario = "
                ":Usuario and Licencia = :Licencia");
            // User and account key must both match. A row of the same user with another key keeps
            // its password and state, but has lost its mark above.
            consulta.ParamByName("Usuario").SetAsString(NormalizarUsuario(Usuario));
            consulta.ParamByName("Password").SetAsString(NormalizarPassword(Password));
            consulta.ParamByName("Licencia").SetAsString(NormalizarLicencia(Licencia));
            consulta.ParamByName("Activo").SetAsInteger(Activo);
            consulta.ParamByName("CierreNormal").SetAsInteger(CierreNormal);
            // The caller decides the mark: with 0 no row holds it after this call, since all were
            // just cleared.
            consulta.ParamByName("PUltimoLogin").SetAsInteger(UltimoLogin);
            consulta.ExecSQL();
        });
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al cambiar usuario en la selección del sistema asociado "
                               "CDConfiguracion.CambiarUsuarioSeleccionSistema: "
            + MensajeDe(e));
    }
}

bool VerificarNoHayUsuario(const QString& Usuario)
{
    try {
        // An error gives the same false as an existing user, so a caller that adds a user only on
        // true adds none while the database cannot be read.
        return ConsultaPorUsuario(
            "SELECT ID FROM IdsConfiguracion WHERE Usuario = :PUsuario", Usuario)
            .IsEmpty();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al verificar no hay usuario CDConfiguración.VerificarNoHayUsuario: "
            + MensajeDe(e));
        return false;
    }
}

void AgregarConfigUsuario(const QString& Usuario, const QString& Password, const QString& Licencia,
    int Activo, int CierreNormal)
{
    try {
        EnTransaccion([&] {
            // Clears the old mark in the same transaction, so that the inserted row, written with
            // 1, becomes its only holder.
            QuitarUltimoLogin();
            TConsulta consulta(DatosBrivalaVR(),
                SQLSegunMotor("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, Activo, "
                              "CierreNormal, UltimoLogin) VALUES(:PUsuario, :PPassword, "
                              ":PLicencia, :PActivo, :PCierreNormal, :PUltimoLogin)",
                    "INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, Activo, "
                    "CierreNormal, Sincronizando, UltimoLogin) VALUES(:PUsuario, :PPassword, "
                    ":PLicencia, :PActivo, :PCierreNormal, :PSincronizando, :PUltimoLogin)"));
            consulta.ParamByName("PUsuario").SetAsString(NormalizarUsuario(Usuario));
            consulta.ParamByName("PPassword").SetAsString(NormalizarPassword(Password));
            consulta.ParamByName("PLicencia").SetAsString(NormalizarLicencia(Licencia));
            consulta.ParamByName("PActivo").SetAsInteger(Activo);
            consulta.ParamByName("PCierreNormal").SetAsInteger(CierreNormal);
            // Only the SQL Server text contains :PSincronizando, so the value is bound only for
            // that engine. This test and the choice made by SQLSegunMotor must stay in step.
            if (Estacion().MotorBaseDatos() == 2)
                consulta.ParamByName("PSincronizando").SetAsInteger(1);
            consulta.ParamByName("PUltimoLogin").SetAsInteger(1);
            consulta.ExecSQL();
        });
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al agregar configuracion usuario CD.AgregarConfigUsuario: " + MensajeDe(e));
    }
}

int ObtenerContadorCantidadRegistros()
{
    try {
        TConsulta consulta(
            DatosBrivalaVR(), "SELECT COUNT(*) as TotalUsuarios FROM IdsConfiguracion");
        consulta.Open();
        // COUNT gives one row even for an empty table. It counts rows, not distinct users, and 0
        // can also mean that the query failed.
        return consulta.FieldByName("TotalUsuarios").AsInteger();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener contador cantidad registros "
                               "CDConfiguracion.ObtenerContadorCantidadRegistros: "
            + MensajeDe(e));
        return 0;
    }
}

int ObtenerIdEmpresa(const QString& Usuario)
{
    try {
        // When a user has several rows, ORDER BY ID makes the one with the lowest ID decide.
        return ConsultaPorUsuario(
            "SELECT IdEmpresa FROM IdsConfiguracion WHERE Usuario = :PUsuario ORDER BY ID", Usuario)
            .FieldByName("IdEmpresa")
            .AsInteger();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener IdEmpresa CDConfiguración.ObtenerIdEmpresa: " + MensajeDe(e));
        return 0;
    }
}

TRespuesta ObtenerUltimoUsuarioLogueado(const QString& Usuario, const QString& Password)
{
    // Starting from the empty result makes a wrong password, a user without the mark and a
    // database error look alike to the caller. Example: after B signs in, A is refused offline
    // even with the right password, because the mark is now on B's row.
    TRespuesta respuesta = RespuestaVacia();
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Select Licencia From IdsConfiguracion Where Usuario = :PUsuario and Password = "
            ":PContrasena and UltimoLogin = :PUltimoLogin");
        consulta.ParamByName("PUsuario").SetAsString(NormalizarUsuario(Usuario));
        consulta.ParamByName("PContrasena").SetAsString(NormalizarPassword(Password));
        consulta.ParamByName("PUltimoLogin").SetAsInteger(1);
        consulta.Open();
        if (!consulta.IsEmpty())
            respuesta = { 0, "Éxito!", consulta.FieldByName("Licencia").AsString() };
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Erro al consultar ultimo logueado " + MensajeDe(e));
    }
    return respuesta;
}

void ObtenerSerieFolioDevolucion()
{
    try {
        // Works in two steps: the user's row names the return register, and that register selects
        // the series and folio in IdsInformacionVendedor.
        const QString caja = ConsultaPorUsuario(
            "SELECT NumeroCajaDevolucion FROM IdsConfiguracion WHERE Usuario = :PUsuario",
            UsuarioActual())
                                 .FieldByName("NumeroCajaDevolucion")
                                 .AsString();
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT SerieVenta, FolioVenta FROM IdsInformacionVendedor WHERE Caja = :PCaja");
        consulta.ParamByName("PCaja").SetAsString(caja);
        consulta.Open();
        // The window hook is called once for each row of the register, and not at all when there
        // is none.
        for (; !consulta.Eof(); consulta.Next())
            GanchosVentana().MostrarSerieFolioDevolucion(
                consulta.FieldByName("SerieVenta").AsString(),
                consulta.FieldByName("FolioVenta").AsString());
    } catch (const std::exception& e) {
        // Built once so that the message on screen and the log line carry the same text.
        const QString texto
            = NombreClase(e) + " Error al obtener serie y folio devolución : " + MensajeDe(e);
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
    }
}

void CargarDatosUsuarioServicioWeb()
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT Usuario, Password, Licencia, URLWebService FROM IdsConfiguracion ORDER BY ID");
    consulta.Open();
    // With no stored row the session and the address on screen stay as they are.
    if (consulta.IsEmpty())
        return;
    // Both values are read here so that the database work stays on the calling thread and only the
    // screen work moves to the main one.
    const QString password = consulta.FieldByName("Password").AsString();
    const QString url = consulta.FieldByName("URLWebService").AsString();
    // The block captures local variables by reference, so it has to finish before this function
    // returns.
    EjecutarEnHiloPrincipal([&] {
        const CredencialesServicio login = CredencialesServicioTalCual();
        CambiarSesion().Iniciar(NormalizarUsuario(login.EditUsuario),
            NormalizarLicencia(login.EditLicencia), NormalizarPassword(password));
        // An empty stored address does not overwrite the one already shown.
        if (!url.isEmpty())
            GanchosConfiguracion().MostrarUrlServicio(url);
    });
}

}
