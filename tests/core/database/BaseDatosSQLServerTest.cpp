/*
 * Checks how the program prepares its SQL Server database: the name derived from an account, the
 * marks replaced in the script, the connection string and the whole creation run. The plain tests
 * call free functions with small tables of cases. The fixture tests put a recording driver in
 * place of a real one, so a run is judged by the exact sequence of opens, batches and transaction
 * steps. The program folder, connection settings and script must be in place before a run starts.
 */
#include "core/database/BaseDatosSQLServer.h"

#include "core/ControladorGrabador.h"
#include "core/Logs.h"
#include "platform/db/Conexion.h"
#include "platform/rtl/CarpetaPrograma.h"

#include "support/ConexionPrueba.h"
#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <QFile>

#include <thread>

#include <gtest/gtest.h>

namespace {

// The account is reduced to ASCII letters, digits and @ behind a fixed prefix, since the result
// goes unquoted into CREATE DATABASE. "ab-12 3#" keeps "ab123", and "ñandú1" loses its two
// accented letters and keeps "and1". An empty account yields the prefix alone.
TEST(BaseDatosSQLServerTest, NombreDeLaBaseDeDatosDeLaCuenta)
{
    const struct {
        const char* nombre;
        QString licencia;
        QString baseDatos;
    } casos[] = {
        { "QuitaLoQueNoEsLetraDigitoNiArroba", "ab-12 3#", "TovanelDesconectadoab123" },
        { "Vacia", "", "TovanelDesconectado" },
        { "ConservaMayusculasYArroba", "Cuenta@Norte7", "TovanelDesconectadoCuenta@Norte7" },
        { "LetrasNoASCII", "ñandú1", "TovanelDesconectadoand1" },
        { "IntentoDeInyeccion", "x]; DROP DATABASE y; --", "TovanelDesconectadoxDROPDATABASEy" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(NombreBaseDatosCuenta(caso.licencia), caso.baseDatos);
    }
}

TEST(BaseDatosSQLServerTest, PrepararScriptReemplazaCadaMarcaExacta)
{
    const struct {
        const char* nombre;
        QString script;
        QString preparado;
    } casos[] = {
        { "SinMarca", "CREATE TABLE A (x INT)", "CREATE TABLE A (x INT)" },
        { "TodasLasMarcas", "USE [$BaseDeDatos]\nALTER DATABASE $BaseDeDatos SET X",
            "USE [Tov1]\nALTER DATABASE Tov1 SET X" },
        { "OtraMayusculaNoEsMarca", "USE [$basededatos]", "USE [$basededatos]" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(PrepararScript(caso.script, "Tov1"), caso.preparado);
    }
}

TEST(BaseDatosSQLServerTest, TablasConIdentityInsert)
{
    // The permission and company tables keep the services' ids beside a local key that the
    // engine assigns.
    QStringList tablas = TablasIdentityInsert();
    // Both lists are sorted, so the order of the tables is free while a missing, extra or repeated
    // name still fails.
    tablas.sort();
    QStringList esperadas
        = QStringList({ "idsCategoriaClientes", "idsCategoriaPrecios", "IdsAlmacenes",
            "IdsArticulos", "IdsCatalogoFormaPago", "IdsClientes", "IdsConfiguracionesBasculas",
            "IdsEmpresasImpuestos", "idsEstatusClientes", "IdsEstatusDevolucion", "IdsFormasPago",
            "idsInformacionVendedor", "IdsMonedas", "idsPaises", "IdsPaquetesImpuestos",
            "idsProductosImpuestos", "IdsPromociones", "IdsRazonDevoluciones", "IdsTiposCambio" });
    esperadas.sort();
    EXPECT_EQ(tablas, esperadas);
}

TEST(BaseDatosSQLServerTest, SQLSegunMotor)
{
    // SQLSegunMotor takes no engine argument, so the setting loaded just before decides: 1 picks
    // the first text and 2 the second.
    CargarMotorPrueba(1);
    EXPECT_EQ(SQLSegunMotor("LIMIT 1", "TOP 1"), "LIMIT 1");
    CargarMotorPrueba(2);
    EXPECT_EQ(SQLSegunMotor("LIMIT 1", "TOP 1"), "TOP 1");
}

TEST(BaseDatosSQLServerTest, CadenaDeConexionConFreeTDS)
{
    // The password goes between braces so that its semicolon does not end the value, and a closing
    // brace within it is doubled: c;la}ve becomes {c;la}}ve}.
    EXPECT_EQ(CadenaConexionSQLServer({ "srv\\sql", "sa", "c;la}ve", "master" }),
        "Driver=FreeTDS;Server=srv\\sql;UID=sa;PWD={c;la}}ve};Database=master;TDS_Version=7.4;");
}

class CrearBaseDatosSQLServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EstablecerCarpetaPrograma(dir.path());
        CargarConexionPrueba({ { "MotorBD", "2" }, { "MSSQLServidor", "srv" },
            { "MSSQLUsuario", "sa" }, { "MSSQLClave", "clave" } });
        grabacion.TextoConFilas = "sys.master_files";
    }

    // The folder set in SetUp is not held by the fixture, so it is replaced here, before dir goes
    // away with the other members.
    void TearDown() override { EstablecerCarpetaPrograma(QString()); }

    void EscribirScript(const QByteArray& texto)
    {
        QFile archivo(dir.file("Script.sql"));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(texto);
    }

    bool Crear(const QString& licencia)
    {
        return CrearBaseDatosSQLServerEn(
            conexion,
            [this](const TParametrosSQLServer& p) -> std::unique_ptr<IControlador> {
                // The attempt is recorded before the failure is raised, so an open that fails
                // still shows in Registro. Sessions that do open share the same grabacion, which
                // puts the steps on master and on the account's database in one ordered list.
                grabacion.Registro.append(
                    QString("Abrir %1 %2 %3 %4").arg(p.Servidor, p.Usuario, p.Clave, p.BaseDatos));
                if (p.BaseDatos == fallaAlAbrir)
                    throw EDatabaseError("servidor inalcanzable");
                return std::make_unique<TControladorGrabador>(grabacion);
            },
            licencia, [this] { ++cargas; });
    }

    QString LogExcepciones() const
    {
        QFile archivo(RutaEnCarpetaPrograma(ArchivoLogExcepciones));
        archivo.open(QIODevice::ReadOnly);
        return QString::fromUtf8(archivo.readAll());
    }

    TempDir dir;
    TGrabacion grabacion;
    TConexion conexion;
    QString fallaAlAbrir = "\x01";
    int cargas = 0;
};

const QString consultaExiste = "Ejecutar SELECT name, type_desc FROM sys.master_files WHERE "
                               "type_desc= ? and name = ? [ROWS, TovanelDesconectadoAB12]";

// The database is looked up and created from master before the transaction begins, because SQL
// Server refuses CREATE DATABASE inside one. GO lines only separate batches, so this script
// becomes two, both between Iniciar and Confirmar.
TEST_F(CrearBaseDatosSQLServerTest, BaseNuevaSeCreaYElScriptCorreEnUnaTransaccion)
{
    EscribirScript("USE [$BaseDeDatos]\nGO\nCREATE TABLE T (x INT)\nGO\n");

    EXPECT_TRUE(Crear("AB-12"));

    EXPECT_EQ(grabacion.Registro,
        QStringList({ "Abrir srv sa clave master", consultaExiste,
            "Lote USE [master]\nCREATE DATABASE TovanelDesconectadoAB12",
            "Abrir srv sa clave TovanelDesconectadoAB12", "Iniciar 1",
            "Lote USE [TovanelDesconectadoAB12]", "Lote CREATE TABLE T (x INT)", "Confirmar 1" }));
    EXPECT_EQ(cargas, 1);
}

// The name found differs from TovanelDesconectadoAB12 only in case and still counts as present, so
// no CREATE DATABASE is sent. The script runs all the same, so it has to tolerate tables that
// already exist.
TEST_F(CrearBaseDatosSQLServerTest, BaseExistenteConOtrasMayusculasNoSeCreaDeNuevo)
{
    EscribirScript("SELECT 1");
    grabacion.Filas = QStringList({ "tovanelDESCONECTADOab12" });

    EXPECT_TRUE(Crear("AB-12"));

    EXPECT_EQ(grabacion.Registro,
        QStringList({ "Abrir srv sa clave master", consultaExiste,
            "Abrir srv sa clave TovanelDesconectadoAB12", "Iniciar 1", "Lote SELECT 1",
            "Confirmar 1" }));
}

TEST_F(CrearBaseDatosSQLServerTest, OtroHiloAbreSuPropiaSesionEnLaBaseDeLaCuenta)
{
    EscribirScript("SELECT 1");
    grabacion.Filas = QStringList({ "TovanelDesconectadoAB12" });
    ASSERT_TRUE(Crear("AB-12"));
    grabacion.Registro.clear();

    // The thread has no session yet, so its first use opens one straight on the account's
    // database, without passing through master. The join keeps the two threads from writing to
    // grabacion at once and fixes the order. The last SELECT has no Abrir before it because the
    // main thread keeps its session.
    std::thread([this] {
        conexion.StartTransaction();
        conexion.Ejecutar(AnalizarSentencia("DELETE FROM T"), {});
        conexion.Commit();
    }).join();
    conexion.Ejecutar(AnalizarSentencia("SELECT 1"), {});

    EXPECT_EQ(grabacion.Registro,
        QStringList({ "Abrir srv sa clave TovanelDesconectadoAB12", "Iniciar 1",
            "Ejecutar DELETE FROM T []", "Confirmar 1", "Ejecutar SELECT 1 []" }));
}

TEST_F(CrearBaseDatosSQLServerTest, ServidorInalcanzableDaFalsoYSeRegistra)
{
    fallaAlAbrir = "master";
    EXPECT_FALSE(Crear("AB-12"));
    EXPECT_EQ(grabacion.Registro, QStringList({ "Abrir srv sa clave master" }));
    EXPECT_TRUE(LogExcepciones().contains(
        "Error al intentar conectar al motor de base de datos SQL Server motivo: servidor "
        "inalcanzable"));
    EXPECT_EQ(cargas, 0);
}

// A batch is recorded before it fails, so the last entry tells how far a run got. Without a
// script, or with the batch MAL failing, the transaction is already open and Deshacer closes the
// list. A failing CREATE DATABASE comes before the transaction, so there is nothing to undo.
TEST_F(CrearBaseDatosSQLServerTest, FallosTrasConectarDeshacenYSeRegistran)
{
    const struct {
        const char* nombre;
        QByteArray script; // empty: no Script.sql beside the program
        QString falla;
        QString ultimo;
    } casos[] = {
        { "SinScript", "", "\x01", "Deshacer 1" },
        { "ScriptConError", "CREATE TABLE A (x INT)\nGO\nMAL\nGO\nCREATE TABLE B (y INT)", "MAL",
            "Deshacer 1" },
        { "CreacionDeLaBaseFalla", "SELECT 1", "CREATE DATABASE",
            "Lote USE [master]\nCREATE "
            "DATABASE TovanelDesconectadoAB12" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The cases share one fixture, so the script, the record and the log of the previous case
        // are cleared first. cargas is not reset because no case may reach the callback.
        QFile::remove(dir.file("Script.sql"));
        if (!caso.script.isEmpty())
            EscribirScript(caso.script);
        grabacion.Registro.clear();
        grabacion.TextoQueFalla = caso.falla;
        QFile::remove(RutaEnCarpetaPrograma(ArchivoLogExcepciones));

        EXPECT_FALSE(Crear("AB-12"));

        EXPECT_EQ(grabacion.Registro.last(), caso.ultimo);
        EXPECT_FALSE(grabacion.Registro.contains("Confirmar 1"));
        EXPECT_FALSE(grabacion.Registro.contains("Lote CREATE TABLE B (y INT)"));
        EXPECT_TRUE(LogExcepciones().contains("Error al conectar a la BD motivo: "))
            << LogExcepciones().toStdString();
        EXPECT_FALSE(conexion.InTransaction());
        EXPECT_EQ(cargas, 0);
    }
}

}
