/*
 * Opens the program's local SQLite file and brings its schema up to date. AbrirBaseDatosLocal runs
 * the steps in order: ConectarBD fills the shared `parametros` with the path, CifrarBD adds the
 * encryption, and ConectarDatosBrivalaVR opens the connection and then creates or upgrades the
 * tables. Each step relies on what the one before left in `parametros` and in the station's
 * settings. Errors of the schema statements themselves are caught and logged, so the start goes on
 * with whatever could be made.
 */
#include "core/database/BaseDatosLocal.h"

#include "core/Configuracion.h"
#include "core/ConfiguracionEstacion.h"
#include "core/Logs.h"
#include "core/database/CortesAnteriores.h"
#include "core/database/EsquemaLocal.h"
#include "core/database/TransaccionBD.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/sqlcipher/Cifrado.h"
#include "platform/ini/IniFile.h"
#include "platform/rtl/ArchivosPrivados.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/Mensajes.h"

#include <QDir>
#include <QFile>

namespace {

TParametrosSQLite parametros;

// The database folder configured as `ruta`.
QString CarpetaDe(const QString& ruta)
{
    if (QDir::isRelativePath(ruta))
        return CarpetaPrograma() + u'/' + ruta;
    return ruta;
}

QString CarpetaBD()
{
    return CarpetaDe(Estacion().RutaBaseDatos());
}

QString ContrasenaCifrado()
{
    // The file functions take algorithm and password as one text joined by a colon; the connection
    // parameters take the two apart, as CifrarBD sets them.
    return QString::fromLatin1(AlgoritmoCifradoBD) + u':' + QLatin1String(ClaveCifradoBD);
}

}

TConexion& DatosBrivalaVR()
{
    static TConexion conexion;
    return conexion;
}

const TParametrosSQLite& ParametrosDatosBrivalaVR()
{
    return parametros;
}

QString RutaArchivoBD()
{
    // No separator is added, so the configured folder has to end with one: "datos/" gives
    // "datos/TovanelDesconectado.s3db" under the program folder, while an empty folder already
    // ends in the slash CarpetaDe puts in.
    return CarpetaBD() + QLatin1String(ArchivoBaseDatos);
}

void ConectarBD()
{
    if (Estacion().MotorBaseDatos() != 1)
        return;
    // Starts from empty values, so a path or password from an earlier connect cannot outlive a
    // failure below.
    parametros = TParametrosSQLite();
    try {
        const TIniFile ini(RutaArchivoConfiguracion());
        const QString ruta = Trim(ini.LeerTexto(SeccionConfiguracion, "RUTABD"));
        const QString terminal = Trim(ini.LeerTexto(SeccionConfiguracion, "Terminal"));
        if (!terminal.isEmpty() && StrToInt(Trim(terminal)) == 1)
            LeerCredencialesServidor(ini);
        const QString archivo = CarpetaDe(ruta) + QLatin1String(ArchivoBaseDatos);
        // Whether the file exists is recorded now, before encrypting or opening can create it;
        // DatosBrivalaVRAfterConnect later chooses between creating and upgrading by this answer.
        // CarpetaBD below also reads back the folder stored here.
        CambiarEstacion().BaseDatosElegida(
            ruta, QDir(CarpetaDe(ruta)).exists() && QFile::exists(archivo));
        // A folder that cannot be made shows up as the connection's error.
        CrearCarpetaPrivada(CarpetaBD());
        // Set last: after a failure above the path stays empty, and CifrarBD then stops with
        // EDatabaseError.
        parametros.Database = archivo;
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al conectar la BD : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
    }
}

void CifrarBD()
{
    DatosBrivalaVR().Cerrar();
    if (parametros.Database.isEmpty())
        throw EDatabaseError("No se ha indicado el archivo de la base de datos");
    const QString contrasena = ContrasenaCifrado();
    if (EstadoCifrado(parametros.Database, contrasena) == QLatin1String(EstadoSinCifrar))
        CifrarArchivo(parametros.Database, contrasena);
    // Read again because the encryption above changes the state. A file still plain or under
    // another password leaves Encrypt and Password empty.
    const QString estado = EstadoCifrado(parametros.Database, contrasena);
    if (estado != QLatin1String(EstadoSinCifrar)
        && estado != QLatin1String(EstadoCifradoOtraClave)) {
        parametros.Encrypt = QString::fromLatin1(AlgoritmoCifradoBD);
        parametros.Password = QString::fromLatin1(ClaveCifradoBD);
    }
}

void ConectarDatosBrivalaVR()
{
    DatosBrivalaVR().Abrir(AbridorSQLCipher(parametros));
    DatosBrivalaVRAfterConnect();
}

namespace {

// A file whose first start ended before its tables were made holds none.
bool SinTablas()
{
    TConsulta c(
        DatosBrivalaVR(), "SELECT COUNT(*) AS Tablas FROM sqlite_master WHERE type = 'table'");
    c.Open();
    return c.FieldByName("Tablas").AsInteger() == 0;
}

}

void DatosBrivalaVRAfterConnect()
{
    if (Estacion().MotorBaseDatos() != 1)
        return;
    // A missing file and a file without tables both get the full schema; only a file with tables
    // is upgraded. SinTablas runs only when the file was there before the connect.
    if (Estacion().ArchivoBDExiste() && !SinTablas())
        ActualizarTablasBD();
    else
        CrearTablasBD();
}

void CrearTablasBD()
{
    try {
        // All or nothing: a start cut short leaves a file without tables, made whole next time.
        EnTransaccion([] {
            for (const TTablaLocal& tabla : TablasLocales())
                DatosBrivalaVR().EjecutarScript(QString::fromLatin1(tabla.Sentencia));
            for (const char* indice : IndicesLocales())
                DatosBrivalaVR().EjecutarScript(QString::fromLatin1(indice));
        });
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al crear tablas de BD : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
    }
}

namespace {

// Whether `tabla` lacks `columna`; a file without the table lacks nothing.
bool FaltaColumna(const QString& tabla, const QString& columna)
{
    TConsulta c(DatosBrivalaVR(), "PRAGMA table_info(" + tabla + ")");
    c.Open();
    if (c.IsEmpty())
        return false;
    for (; !c.Eof(); c.Next())
        if (c.FieldByName("name").AsString().compare(columna, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

// A file from before the cuts' ledger gets its columns with its stored cuts' movements assigned.
void AnadirLibroCortesFaltante()
{
    // The missing column marks a file without the ledger; once it is added, later starts return
    // here.
    if (!FaltaColumna(QStringLiteral("idsMovtosVentas"), QStringLiteral("IdCorteCaja")))
        return;
    try {
        AnadirLibroCortes(DatosBrivalaVR(),
            FaltaColumna(QStringLiteral("IdsSkims"), QStringLiteral("IdCorteCaja")));
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e)
            + " Error al asignar los movimientos de los cortes de caja : " + MensajeDe(e));
    }
}

void AnadirColumnasFaltantes()
{
    for (const TColumnaAnadida& columna : ColumnasAnadidas()) {
        const QString tabla = QLatin1String(columna.Tabla);
        const QString nombre = QLatin1String(columna.Columna);
        try {
            if (FaltaColumna(tabla, nombre))
                DatosBrivalaVR().EjecutarScript("ALTER TABLE " + tabla + " ADD COLUMN " + nombre
                    + " " + QLatin1String(columna.Tipo));
        } catch (const std::exception& e) {
            EscribirLogExcepciones(NombreClase(e) + " Error al agregar la columna " + nombre
                + " a la tabla " + tabla + " de BD : " + MensajeDe(e));
        }
    }
}

}

void ActualizarTablasBD()
{
    for (const TTablaLocal* tabla : TablasActualizacion()) {
        try {
            DatosBrivalaVR().EjecutarScript(QString::fromLatin1(tabla->Sentencia));
        } catch (const std::exception& e) {
            EscribirLogExcepciones(NombreClase(e) + " Error al actualizar la tabla "
                + QLatin1String(tabla->Nombre) + " de BD : " + MensajeDe(e));
        }
    }
    // Tables, then columns, then indexes: an index may name a column that an older file gets only
    // in these two steps.
    AnadirLibroCortesFaltante();
    AnadirColumnasFaltantes();
    for (const char* indice : IndicesLocales()) {
        try {
            DatosBrivalaVR().EjecutarScript(QString::fromLatin1(indice));
        } catch (const std::exception& e) {
            EscribirLogExcepciones(
                NombreClase(e) + " Error al crear el índice " + indice + " : " + MensajeDe(e));
        }
    }
}

void AbrirBaseDatosLocal(const std::function<void()>& CargarDatos)
{
    if (Estacion().MotorBaseDatos() != 1)
        return;
    try {
        ConectarBD();
        CifrarBD();
        ConectarDatosBrivalaVR();
        // Reached only if the connection opened; errors thrown by the loader are shown here too,
        // and the caller is not told.
        if (CargarDatos)
            CargarDatos();
    } catch (const EDatabaseError& e) {
        ShowMessage("Error al cargar BD: " + MensajeDe(e));
    } catch (const std::exception& e) {
        ShowMessage("Excepción Cargar BD: " + MensajeDe(e));
    }
}
