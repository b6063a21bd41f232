/*
 * Creates or opens one account's SQL Server database and supplies helpers for the statements and
 * connections of that mode. CrearBaseDatosSQLServerEn connects first to "master", creates the
 * database if needed, reconnects to it and runs the script in a transaction. The opener comes in
 * as a parameter, so the same steps run over whatever it opens. TIdentityInsert wraps a block of
 * inserts and switches the setting through CDGenerales.
 */
#include "core/database/BaseDatosSQLServer.h"

#include "core/ConfiguracionEstacion.h"
#include "core/Logs.h"
#include "core/database/CDGenerales.h"
#include "core/database/EsquemaLocal.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/odbc/ControladorODBC.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/rtl/Errores.h"

#include <QFile>

namespace {

bool CaracterDeNombre(QChar c)
{
    // CREATE DATABASE takes no bound name, so this filter decides what can enter the statement
    // text: quotes, spaces, brackets and accented letters are dropped.
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '@';
}

bool BaseDatosExiste(TConexion& conexion, const QString& nombre)
{
    // The view has one row per database file; "ROWS" leaves out the logs, and CREATE DATABASE
    // without options gives the data file the database's own name, so one matching row means it
    // exists.
    TConsulta consulta(conexion,
        "SELECT name, type_desc FROM sys.master_files WHERE type_desc= :Ptype_desc and name = "
        ":Pname");
    consulta.ParamByName("Ptype_desc").SetAsString("ROWS");
    consulta.ParamByName("Pname").SetAsString(nombre);
    consulta.Open();
    // SQL Server names ignore case; the account key reaches here in either case.
    return consulta.RecordCount() == 1
        && consulta.FieldByName("name").AsString().compare(nombre, Qt::CaseInsensitive) == 0;
}

QString LeerScript()
{
    QFile archivo(RutaEnCarpetaPrograma(ArchivoScriptSQLServer));
    if (!archivo.open(QIODevice::ReadOnly))
        throw EDatabaseError(archivo.errorString() + " (" + archivo.fileName() + ")");
    return QString::fromUtf8(archivo.readAll());
}

// Every thread of the connection gets its own session on `baseDatos`.
TAbridorControlador AbridorSesiones(const TAbridorSQLServer& abrir, const QString& baseDatos)
{
    // The station's server and credentials are copied here; a session opened later by another
    // thread uses these values even if the station's change.
    const TParametrosSQLServer parametros = { Estacion().MSSQLServidorActual(),
        Estacion().MSSQLUsuarioActual(), Estacion().MSSQLClaveActual(), baseDatos };
    return [abrir, parametros] { return abrir(parametros); };
}

}

QString SQLSegunMotor(const QString& SQLite, const QString& SQLServer)
{
    return Estacion().MotorBaseDatos() == 1 ? SQLite : SQLServer;
}

QString NombreBaseDatosCuenta(const QString& Licencia)
{
    // A key "ab-12@x" gives "TovanelDesconectadoab12@x"; a key with no accepted character gives
    // the bare prefix.
    QString nombre = QStringLiteral("TovanelDesconectado");
    for (QChar c : Licencia)
        if (CaracterDeNombre(c))
            nombre += c;
    return nombre;
}

QString PrepararScript(const QString& Script, const QString& BaseDatos)
{
    return QString(Script).replace(QLatin1String(MarcaBaseDeDatos), BaseDatos, Qt::CaseSensitive);
}

QStringList TablasIdentityInsert()
{
    QStringList tablas;
    for (const TTablaLocal& tabla : TablasLocales())
        if (tabla.IdentityInsert)
            tablas.append(QString::fromLatin1(tabla.Nombre));
    return tablas;
}

QString CadenaConexionSQLServer(const TParametrosSQLServer& Parametros)
{
    return CadenaConexionODBC({
        { "Driver", "FreeTDS" },
        { "Server", Parametros.Servidor },
        { "UID", Parametros.Usuario },
        { "PWD", Parametros.Clave },
        { "Database", Parametros.BaseDatos },
        { "TDS_Version", "7.4" },
    });
}

std::unique_ptr<IControlador> AbrirSQLServer(const TParametrosSQLServer& Parametros)
{
    return AbrirODBC(CadenaConexionSQLServer(Parametros));
}

bool CrearBaseDatosSQLServerEn(TConexion& Conexion, const TAbridorSQLServer& Abrir,
    const QString& Licencia, const std::function<void()>& CargarDatos)
{
    try {
        Conexion.Abrir(AbridorSesiones(Abrir, "master"));
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al intentar conectar al motor de base de datos SQL Server motivo: "
            + MensajeDe(e));
        return false;
    }
    try {
        const QString nombre = NombreBaseDatosCuenta(Licencia);
        // SQL Server refuses CREATE DATABASE inside a transaction, so it runs before
        // StartTransaction. If the script then fails, the new database stays, and the next call
        // finds it and runs the script again.
        if (!BaseDatosExiste(Conexion, nombre))
            Conexion.EjecutarScript("USE [master]\nCREATE DATABASE " + nombre);
        Conexion.Abrir(AbridorSesiones(Abrir, nombre));
        Conexion.StartTransaction();
        Conexion.EjecutarScript(PrepararScript(LeerScript(), nombre));
        Conexion.Commit();
        // Runs after the commit: if it throws, the result is false but the script's committed work
        // stays.
        if (CargarDatos)
            CargarDatos();
        return true;
    } catch (const std::exception& e) {
        try {
            if (Conexion.InTransaction())
                Conexion.Rollback();
        } catch (const std::exception&) {
            // The failure being reported below is the one that matters.
        }
        EscribirLogExcepciones("Error al conectar a la BD motivo: " + MensajeDe(e));
        return false;
    }
}

TIdentityInsert::TIdentityInsert(const QString& Tabla)
    : tabla_(Tabla)
{
    // SQL Server lets a session keep this on for one table at a time, so two of these objects must
    // not overlap on a thread.
    CDGenerales::IDENTITY_INSERT_ON(tabla_);
}

TIdentityInsert::~TIdentityInsert()
{
    CDGenerales::IDENTITY_INSERT_OFF(tabla_);
}
