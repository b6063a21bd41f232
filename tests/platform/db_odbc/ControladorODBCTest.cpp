/*
 * Runs queries, scripts and transactions through TConexion and TConsulta on a real ODBC connection
 * to a SQLite file. The fixture opens that file in its own temporary folder and creates table T,
 * so a test starts from an empty table. Insertar and Nombres write and read the Nombre column, and
 * most transaction tests compare the names left at the end. The thread tests hand the same
 * connection to the transacciones_hilos helpers. Building the connection string and failing to
 * load a driver are tested without the fixture.
 */
#include "platform/db/odbc/ControladorODBC.h"

#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/TransaccionesEntreHilos.h"

#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

// The ODBC driver's own paths run here against Debian's SQLite ODBC driver; this executable does
// not link SQLCipher, so only one SQLite build is ever loaded.

namespace {

const QString DriverSQLite = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";

// A value with a semicolon, brace or blank must be wrapped in braces, or "x;Database=otra" would
// add a second key. Inside the braces a closing brace is doubled and an opening one is left alone:
// a}b{ becomes {a}}b{}.
TEST(CadenaConexionODBCTest, CitaLosValoresQuePodrianAnadirClaves)
{
    const struct {
        const char* nombre;
        QString valor;
        QString esperado;
    } casos[] = {
        { "Simple", "servidor1", "Server=servidor1;" },
        { "PuntoYComa", "x;Database=otra", "Server={x;Database=otra};" },
        { "Llaves", "a}b{", "Server={a}}b{};" },
        { "Blancos", "mi servidor", "Server={mi servidor};" },
        { "Vacio", "", "Server=;" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(CadenaConexionODBC({ { "Server", caso.valor } }), caso.esperado);
    }
    EXPECT_EQ(CadenaConexionODBC({ { "A", "1" }, { "B", "2" } }), "A=1;B=2;");
}

class ControladorODBCTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexion.Abrir(AbridorODBC(Cadena()));
        conexion.EjecutarScript(
            "CREATE TABLE T (Id INTEGER PRIMARY KEY, Nombre TEXT, Cantidad REAL, "
            "Foto BLOB)");
    }

    // Without syncing to disk: the threads' tests commit a thousand times.
    QString Cadena() const
    {
        // The database has to be a file, not an in-memory one: reopening it after Cerrar must find
        // the committed rows, and the separate connections of the threads must share one table.
        return CadenaConexionODBC({ { "Driver", DriverSQLite }, { "Database", dir.file("odbc.db") },
            { "SyncPragma", "OFF" } });
    }

    void Insertar(const QString& nombre)
    {
        TConsulta consulta(conexion, "INSERT INTO T (Nombre) VALUES (:PNombre)");
        consulta.ParamByName("PNombre").SetAsString(nombre);
        consulta.ExecSQL();
    }

    QStringList Nombres()
    {
        // SQLite numbers an omitted INTEGER PRIMARY KEY one above the highest in the table, so
        // ordering by Id gives the rows in order of insertion.
        TConsulta consulta(conexion, "SELECT Nombre FROM T ORDER BY Id");
        consulta.Open();
        QStringList nombres;
        for (; !consulta.Eof(); consulta.Next())
            nombres.append(consulta.FieldByName("Nombre").AsString());
        return nombres;
    }

    // Declared before the connection and so destroyed after it: the folder outlives the connection
    // that uses a file in it.
    TempDir dir;
    TConexion conexion;
};

TEST_F(ControladorODBCTest, ValoresDeCadaTipoVuelvenIguales)
{
    // The quote, the semicolons, the comment mark and the parameter name must all come back as
    // plain data; text pasted into the SQL would break the statement.
    const QString texto = "Ñandú O'Brien; DROP TABLE T; -- :PNombre";
    // The length is given because the first byte is zero, where a constructor that looks for the
    // terminator would stop. The seven bytes are 00, 01, FF, a blank and "fin".
    const QByteArray foto("\x00\x01\xff fin", 7);
    TConsulta inserta(conexion,
        "INSERT INTO T (Id, Nombre, Cantidad, Foto) VALUES (:PId, :PNombre, :PCantidad, :PFoto)");
    // Parameter names match whatever their case, and the value is too large for 32 bits, so it
    // also checks that the key is bound and read as 64 bits.
    inserta.ParamByName("pid").SetAsLargeInt(5000000000LL);
    inserta.ParamByName("PNOMBRE").SetAsString(texto);
    inserta.ParamByName("PCantidad").SetAsFloat(-12.75);
    inserta.ParamByName("PFoto").SetAsBytes(foto);
    EXPECT_EQ(inserta.ExecSQL(), 1);
    // The same query object runs again with new values; a cleared parameter must be stored as NULL
    // and not keep the value of the first run.
    inserta.ParamByName("PId").SetAsInteger(7);
    inserta.ParamByName("PNombre").Clear();
    inserta.ParamByName("PCantidad").Clear();
    inserta.ParamByName("PFoto").Clear();
    inserta.ExecSQL();

    // Descending order puts the row with Id 5000000000 first and the one with Id 7, which holds
    // the nulls, second.
    TConsulta lee(conexion, "SELECT Id, Nombre, Cantidad, Foto FROM T ORDER BY Id DESC");
    lee.Open();
    ASSERT_EQ(lee.RecordCount(), 2);
    EXPECT_EQ(lee.FieldByName("Id").AsLargeInt(), 5000000000LL);
    EXPECT_EQ(lee.FieldByName("Nombre").AsString(), texto);
    EXPECT_DOUBLE_EQ(lee.FieldByName("Cantidad").AsFloat(), -12.75);
    EXPECT_EQ(lee.FieldByName("Foto").AsBytes(), foto);
    lee.Next();
    EXPECT_EQ(lee.FieldByName("Id").AsInteger(), 7);
    EXPECT_TRUE(lee.FieldByName("Nombre").IsNull());
    EXPECT_TRUE(lee.FieldByName("Cantidad").IsNull());
    EXPECT_TRUE(lee.FieldByName("Foto").IsNull());
}

TEST_F(ControladorODBCTest, ValoresLargosSeLeenCompletos)
{
    // The 3000 numbers with their separators make 16890 characters, or 19890 bytes in UTF-8, and
    // the changing numbers reveal a piece that is lost or repeated.
    QString largo;
    for (int k = 0; k < 3000; ++k)
        largo += QString("%1ñ,").arg(k);
    QByteArray bytes(20000, '\0');
    // The pattern repeats every 251 bytes, which shares no factor with a power of two, so losing a
    // block of such a size would shift it.
    for (int k = 0; k < bytes.size(); ++k)
        bytes[k] = char(k % 251);
    TConsulta inserta(conexion, "INSERT INTO T (Nombre, Foto) VALUES (:PNombre, :PFoto)");
    inserta.ParamByName("PNombre").SetAsString(largo);
    inserta.ParamByName("PFoto").SetAsBytes(bytes);
    inserta.ExecSQL();

    TConsulta lee(conexion, "SELECT Nombre, Foto FROM T");
    lee.Open();
    EXPECT_EQ(lee.FieldByName("Nombre").AsString(), largo);
    EXPECT_EQ(lee.FieldByName("Foto").AsBytes(), bytes);
}

TEST_F(ControladorODBCTest, ParametroRepetidoSeEnlazaEnCadaLugar)
{
    Insertar("a");
    Insertar("b");
    // One assignment must fill both :P and :p. With "b", row "a" fails both conditions, since 'ab'
    // is not 'bb', and row "b" meets them, so the count is 1.
    TConsulta consulta(
        conexion, "SELECT count(*) AS N FROM T WHERE Nombre = :P OR Nombre || :p = 'bb'");
    consulta.ParamByName("P").SetAsString("b");
    consulta.Open();
    EXPECT_EQ(consulta.FieldByName("n").AsInteger(), 1);

    TConsulta borra(conexion, "DELETE FROM T WHERE Nombre <> :P");
    borra.ParamByName("P").SetAsString("zzz");
    EXPECT_EQ(borra.ExecSQL(), 2);
}

TEST_F(ControladorODBCTest, TransaccionInternaDeshechaConservaLaExterna)
{
    // The inner rollback removes only "interna". The inner commit keeps "confirmada" within the
    // outer transaction, which the last Commit ends; the next rollback is then an outer one and
    // drops only "deshecha".
    conexion.StartTransaction();
    Insertar("externa");
    conexion.StartTransaction();
    Insertar("interna");
    conexion.Rollback();
    conexion.StartTransaction();
    Insertar("confirmada");
    conexion.Commit();
    conexion.Commit();
    conexion.StartTransaction();
    Insertar("deshecha");
    conexion.Rollback();
    Insertar("sin transaccion");
    EXPECT_EQ(Nombres(), QStringList({ "externa", "confirmada", "sin transaccion" }));
}

TEST_F(ControladorODBCTest, CerrarDentroDeUnaTransaccionLaDescarta)
{
    Insertar("antes");
    conexion.StartTransaction();
    Insertar("sin confirmar");
    conexion.Cerrar();
    conexion.Abrir(AbridorODBC(Cadena()));
    EXPECT_EQ(Nombres(), QStringList({ "antes" }));
}

TEST_F(ControladorODBCTest, ScriptPorLotesYErrorConElMensajeDelDriver)
{
    // A line with GO ends a batch and is not sent as SQL; the last one has no line break after it
    // and its statement no semicolon.
    conexion.EjecutarScript("INSERT INTO T (Nombre) VALUES ('a');\nGO\n"
                            "INSERT INTO T (Nombre) VALUES ('b')\nGO");
    EXPECT_EQ(Nombres(), QStringList({ "a", "b" }));
    try {
        TConsulta(conexion, "SELECT * FROM NoExiste").Open();
        FAIL() << "sin excepción";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("no such table: NoExiste"), std::string::npos)
            << e.what();
    }
}

// Each thread of the connection gets its own ODBC connection, as in SQL Server mode.
TEST_F(ControladorODBCTest, LoQueEscribeElPrincipalSobreviveAlDeshacerDelTrabajador)
{
    // The callback inserts through the shared connection, and its row must be the only one in
    // Filas, with no error from the worker.
    const transacciones_hilos::TResultadoHilos r
        = transacciones_hilos::MientrasUnTrabajadorTieneUnaTransaccion(
            conexion, std::chrono::milliseconds(300), [&] { Insertar("del principal"); });
    EXPECT_EQ(r.ErrorTrabajador, "");
    EXPECT_EQ(r.Filas, QStringList({ "del principal" }));
}

TEST_F(ControladorODBCTest, ElPrincipalNoVeLoQueElTrabajadorNoConfirmo)
{
    Insertar("confirmada");
    QStringList leidas;
    // The callback fills leidas by reference, so the list can be checked after the call; it may
    // hold only the row inserted beforehand.
    const transacciones_hilos::TResultadoHilos r
        = transacciones_hilos::MientrasUnTrabajadorTieneUnaTransaccion(
            conexion, std::chrono::seconds(60), [&] { leidas = Nombres(); });
    EXPECT_EQ(r.ErrorTrabajador, "");
    EXPECT_EQ(leidas, QStringList({ "confirmada" }));
}

TEST_F(ControladorODBCTest, AnidadasDeDosHilosNoSeMezclan)
{
    constexpr int vueltas = 1000;
    // An empty list is expected here; the names left in the table are then compared with the ones
    // computed for the same number of rounds.
    EXPECT_EQ(transacciones_hilos::AnidadasEnDosHilos(conexion, vueltas), QStringList());
    EXPECT_EQ(
        transacciones_hilos::Nombres(conexion), transacciones_hilos::FilasDeAnidadas(vueltas));
}

// The suite has a name of its own because googletest does not allow TEST and TEST_F in one suite.
TEST(ControladorODBCConexionTest, DriverInexistenteFallaAlConectar)
{
    EXPECT_THROW(
        AbrirODBC(CadenaConexionODBC({ { "Driver", "/no/existe/driver.so" } })), EDatabaseError);
}

}
