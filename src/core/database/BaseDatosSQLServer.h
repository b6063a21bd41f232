#pragma once

#include "platform/db/Controlador.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TConexion;

// SQL Server mode: one database per account on a shared server, created or opened at log-in
// from "Script.sql" beside the program.

inline constexpr const char* ArchivoScriptSQLServer = "Script.sql";
inline constexpr const char* MarcaBaseDeDatos = "$BaseDeDatos";

// The SQLite text in SQLite mode, the SQL Server text otherwise.
QString SQLSegunMotor(const QString& SQLite, const QString& SQLServer);

// "TovanelDesconectado" followed by the account key's decimal digits, ASCII letters and "@".
QString NombreBaseDatosCuenta(const QString& Licencia);

// The script with every "$BaseDeDatos" (exact case) replaced by the database name.
QString PrepararScript(const QString& Script, const QString& BaseDatos);

// Tables whose downloads store the services' identifiers in their identity key.
QStringList TablasIdentityInsert();

struct TParametrosSQLServer {
    QString Servidor;
    QString Usuario;
    QString Clave;
    QString BaseDatos;
};

// ODBC connection string of the FreeTDS driver with SQL Server authentication.
QString CadenaConexionSQLServer(const TParametrosSQLServer& Parametros);

using TAbridorSQLServer
    = std::function<std::unique_ptr<IControlador>(const TParametrosSQLServer& Parametros)>;

// Opens a SQL Server database through FreeTDS.
std::unique_ptr<IControlador> AbrirSQLServer(const TParametrosSQLServer& Parametros);

// Connects `Conexion` (one session per thread, each opened with `Abrir`) to the server's "master",
// creates the account's database when the server has none of that name (names compared without
// regard to case), reconnects to it, runs the prepared script in one transaction and then
// `CargarDatos`. Failures are logged and give false; a failure after the server answered rolls the
// transaction back.
bool CrearBaseDatosSQLServerEn(TConexion& Conexion, const TAbridorSQLServer& Abrir,
    const QString& Licencia, const std::function<void()>& CargarDatos);

// SET IDENTITY_INSERT ON for its life, OFF at its end; does nothing in SQLite mode.
class TIdentityInsert {
public:
    explicit TIdentityInsert(const QString& Tabla);
    ~TIdentityInsert();
    TIdentityInsert(const TIdentityInsert&) = delete;
    TIdentityInsert& operator=(const TIdentityInsert&) = delete;

private:
    QString tabla_;
};
