/*
 * Runs queries and transactions against a real SQLCipher file: parameter binding, field lookup by
 * name, affected rows, engine errors, nested transactions, scripts and concurrent writers. The
 * fixture opens an encrypted database in a temporary directory and creates table T; many tests
 * then write with Insertar and read back with Nombres. A query is built from the connection and
 * its text, gets its parameters by name, and is then run with ExecSQL for changes or Open for
 * rows, which are walked with Eof and Next.
 */
#include "platform/db/Consulta.h"
#include "platform/db/Conexion.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// GoogleTest builds a new fixture object for each test, so rows and open transactions do not carry
// over from one test to the next.
class ConsultaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CerrarDentroDeUnaTransaccionLaDescarta opens this same file a second time, so the file
        // name, cipher and password here have to stay equal to the ones it passes.
        conexion.Abrir(AbridorSQLCipher({ dir.file("prueba.s3db"), "aes-128", "36092" }));
        Ejecutar(
            "CREATE TABLE T (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nombre TEXT, Cantidad REAL, "
            "Flag TEXT, Foto BLOB)");
    }

    qint64 Ejecutar(const QString& sql) { return TConsulta(conexion, sql).ExecSQL(); }

    // The name travels as a bound value, not as part of the SQL text, so quotes, semicolons or
    // colons in it need no escaping.
    void Insertar(const QString& nombre)
    {
        TConsulta consulta(conexion, "INSERT INTO T (Nombre) VALUES (:PNombre)");
        consulta.ParamByName("PNombre").SetAsString(nombre);
        consulta.ExecSQL();
    }

    // Id is AUTOINCREMENT, so ordering by it gives the names in the order they were inserted,
    // which the expected lists rely on. An empty table gives an empty list.
    QStringList Nombres()
    {
        TConsulta consulta(conexion, "SELECT Nombre FROM T ORDER BY Id");
        consulta.Open();
        QStringList nombres;
        for (; !consulta.Eof(); consulta.Next())
            nombres.append(consulta.FieldByName("nombre").AsString());
        return nombres;
    }

    // Members are destroyed in reverse order of declaration, so conexion goes away before the
    // directory that holds its file.
    TempDir dir;
    TConexion conexion;
};

// Texts of every width bound together in one statement read back as written: empty, accented,
// outside the basic plane (two UTF-16 units, four UTF-8 bytes) and longer than a few KiB.
TEST_F(ConsultaTest, TextosDeTodoAnchoEnUnaSentenciaSeLeenComoSeEscribieron)
{
    // One repetition is 9 UTF-16 units (the emoji takes two) and 13 UTF-8 bytes, so the whole text
    // has 13500 units and 19500 bytes. The size check at the end counts units.
    const QString largo = QStringLiteral("ñandú 🙂 ").repeated(1500);
    const QStringList textos { "", "Café con leche", QStringLiteral("🙂 caritas 😀"), largo, "fin" };
    // PA appears twice, so five values fill six columns and F must repeat what A holds.
    TConsulta lee(conexion, "SELECT :PA AS A, :PB AS B, :PC AS C, :PD AS D, :PE AS E, :PA AS F");
    const char* const parametros[] = { "PA", "PB", "PC", "PD", "PE" };
    for (int k = 0; k < textos.size(); ++k)
        lee.ParamByName(parametros[k]).SetAsString(textos[k]);
    lee.Open();
    const char* const columnas[] = { "A", "B", "C", "D", "E" };
    for (int k = 0; k < textos.size(); ++k)
        EXPECT_EQ(lee.FieldByName(columnas[k]).AsString(), textos[k]) << columnas[k];
    EXPECT_EQ(lee.FieldByName("F").AsString(), "");
    EXPECT_EQ(lee.FieldByName("D").AsString().size(), 9 * 1500);
}

TEST_F(ConsultaTest, ParametrosSinDistinguirMayusculasYRepetidos)
{
    // :PNombre and :pnombre are one parameter, so the single value set under a third spelling,
    // pNOMBRE, lands in both Nombre and Flag.
    TConsulta inserta(
        conexion, "INSERT INTO T (Nombre, Cantidad, Flag) VALUES (:PNombre, :PCantidad, :pnombre)");
    inserta.ParamByName("pNOMBRE").SetAsString("uno");
    inserta.ParamByName("PCANTIDAD").SetAsFloat(2.5);
    EXPECT_EQ(inserta.ExecSQL(), 1);

    TConsulta lee(conexion, "SELECT Nombre, Cantidad, Flag FROM T WHERE Nombre = :P AND Flag = :p");
    lee.ParamByName("P").SetAsString("uno");
    lee.Open();
    ASSERT_EQ(lee.RecordCount(), 1);
    EXPECT_EQ(lee.FieldByName("FLAG").AsString(), "uno");
    EXPECT_DOUBLE_EQ(lee.FieldByName("cantidad").AsFloat(), 2.5);
}

TEST_F(ConsultaTest, ValoresConComillaYPuntoYComaSeGuardanTalCual)
{
    // The values carry what would end a literal, start a comment or look like a parameter if they
    // were pasted into the SQL. The last one contains the very name Insertar binds, which must
    // stay plain text.
    const QString valores[] = {
        "O'Brien; DROP TABLE T; --",
        "\"comillas\" y ''dobles''",
        "Ñandú :PNombre ¿?",
    };
    for (const QString& valor : valores)
        Insertar(valor);
    EXPECT_EQ(Nombres(), QStringList(std::begin(valores), std::end(valores)));
}

TEST_F(ConsultaTest, ParametroSinValorEsNuloYNombreDesconocidoFalla)
{
    // PNombre is deliberately left unset: the statement still runs and stores NULL in that column.
    // Flag is a TEXT column, and its "-1" has to read back as true.
    TConsulta consulta(conexion, "INSERT INTO T (Nombre, Flag) VALUES (:PNombre, :PFlag)");
    consulta.ParamByName("PFlag").SetAsString("-1");
    consulta.ExecSQL();
    EXPECT_THROW(consulta.ParamByName("PNoExiste"), EDatabaseError);

    TConsulta lee(conexion, "SELECT Nombre, Flag FROM T");
    lee.Open();
    EXPECT_TRUE(lee.FieldByName("Nombre").IsNull());
    EXPECT_TRUE(lee.FieldByName("Flag").AsBoolean());
    EXPECT_THROW(lee.FieldByName("NoExiste"), EDatabaseError);
}

// Names of any case find the first column of that name, in every query with those columns and
// after queries with other columns of the same names.
TEST_F(ConsultaTest, CampoPorNombreEsLaPrimeraColumnaDeEseNombre)
{
    struct TCaso {
        const char* Sql;
        int Codigo; // FieldByName of "codigo", "Codigo" and "CODIGO"
        int Otro; // FieldByName("Otro")
    };
    // The columns move between cases: Otro is fourth, third, first and fourth again. The last case
    // repeats the first text, so positions remembered from the queries in between would give a
    // wrong value.
    const TCaso casos[] = {
        { "SELECT 1 AS codigo, 2 AS Codigo, 3 AS CODIGO, 4 AS Otro", 1, 4 },
        { "SELECT 5 AS Codigo, 6 AS codigo, 7 AS Otro", 5, 7 },
        { "SELECT 8 AS Otro, 9 AS CODIGO", 9, 8 },
        { "SELECT 1 AS codigo, 2 AS Codigo, 3 AS CODIGO, 4 AS Otro", 1, 4 },
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Sql);
        TConsulta consulta(conexion, caso.Sql);
        consulta.Open();
        for (const char* nombre : { "codigo", "Codigo", "CODIGO" })
            EXPECT_EQ(consulta.FieldByName(nombre).AsInteger(), caso.Codigo) << nombre;
        EXPECT_EQ(consulta.FieldByName("otro").AsInteger(), caso.Otro);
        EXPECT_THROW(consulta.FieldByName("Codigos"), EDatabaseError);
    }
}

// A name finds its parameter or column however it is given (a UTF-8 literal, a QString, a
// Latin-1 view), accented or not, in the text's case or another; a near miss is refused.
TEST_F(ConsultaTest, NombreEnCualquierFormaDeTexto)
{
    struct TCaso {
        const char* Forma;
        QAnyStringView Ano; // the parameter PAño
        QAnyStringView Mes; // the parameter PMes
        int Valor;
    };
    // QAnyStringView does not own its text, so these two strings need names that outlive the
    // array; a temporary QString in the initializer would leave the view dangling by the time the
    // loop reads it.
    const QString anoMayusculas = QString::fromUtf8("pAÑO");
    const QString mes = QStringLiteral("PMes");
    const TCaso casos[] = {
        { "UTF-8", "PAño", "PMES", 1 },
        { "QString", anoMayusculas, mes, 2 },
        { "Latin-1", QLatin1StringView("PA\xf1o"), QLatin1StringView("pmes"), 3 },
    };
    // One query object serves all the cases: its parameters are set again and it is reopened each
    // time. With the value 2, Año gives 2 and Mes gives 20, which shows that each name reached its
    // own parameter.
    TConsulta consulta(conexion, "SELECT :PAño AS Año, :PMes * 10 AS Mes");
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Forma);
        consulta.ParamByName(caso.Ano).SetAsInteger(caso.Valor);
        consulta.ParamByName(caso.Mes).SetAsInteger(caso.Valor);
        consulta.Open();
        EXPECT_EQ(consulta.FieldByName("Año").AsInteger(), caso.Valor);
        EXPECT_EQ(consulta.FieldByName(QString::fromUtf8("AÑO")).AsInteger(), caso.Valor);
        EXPECT_EQ(consulta.FieldByName(QLatin1StringView("a\xf1o")).AsInteger(), caso.Valor);
        EXPECT_EQ(consulta.FieldByName("mes").AsInteger(), caso.Valor * 10);
        // Case is ignored but the accent is not: Ano is a different name from Año.
        EXPECT_THROW(consulta.FieldByName("Ano"), EDatabaseError);
    }
    EXPECT_THROW(consulta.ParamByName("PAno"), EDatabaseError);
}

// The same text run again after its table changed, here or on another thread's engine, reads
// the table's new columns.
TEST_F(ConsultaTest, MismaSentenciaTrasCambiarLaTablaLeeSusColumnasNuevas)
{
    struct TCaso {
        const char* Cambio;
        bool OtroHilo;
        QStringList Columnas;
        const char* Campo;
        int Valor;
    };
    // The cases build on each other and cannot be reordered: each one changes the table the
    // previous one left. The second, for example, adds E to the C and D made by the first, and E
    // exists only until the third drops the table.
    const TCaso casos[] = {
        { "DROP TABLE U; CREATE TABLE U (C INTEGER, D INTEGER); INSERT INTO U VALUES (3, 4)",
            false, { "C", "D" }, "D", 4 },
        { "ALTER TABLE U ADD COLUMN E INTEGER; UPDATE U SET E = 5", false, { "C", "D", "E" },
            "E", 5 },
        { "DROP TABLE U; CREATE TABLE U (A INTEGER, B INTEGER); INSERT INTO U VALUES (6, 7)",
            true, { "A", "B" }, "A", 6 },
        { "DROP TABLE U; CREATE TABLE U (F INTEGER, G INTEGER); INSERT INTO U VALUES (8, 9)",
            true, { "F", "G" }, "G", 9 },
    };
    conexion.EjecutarScript("CREATE TABLE U (A INTEGER, B INTEGER); INSERT INTO U VALUES (1, 2)");
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Cambio);
        // Running the text before the change gives this thread a chance to keep something prepared
        // for the old columns; the same text below must not answer with them.
        TConsulta antes(conexion, "SELECT * FROM U");
        antes.Open();
        // The thread is joined at once, so the change is complete before the second query starts.
        // What varies is the thread that makes it, not the timing.
        if (caso.OtroHilo)
            std::thread([&] { conexion.EjecutarScript(caso.Cambio); }).join();
        else
            conexion.EjecutarScript(caso.Cambio);
        TConsulta despues(conexion, "SELECT * FROM U");
        despues.Open();
        QStringList columnas;
        for (int k = 0; k < despues.FieldCount(); ++k)
            columnas.append(despues.FieldName(k));
        EXPECT_EQ(columnas, caso.Columnas);
        EXPECT_EQ(despues.FieldByName(caso.Campo).AsInteger(), caso.Valor);
        EXPECT_EQ(despues.RecordCount(), 1);
    }
}

TEST_F(ConsultaTest, BytesYEnterosGrandesVuelvenIguales)
{
    // The length is explicit because the first byte is zero: without it the constructor would stop
    // there and give an empty array. The 7 bytes are 00, 01, FF, a space and "fin".
    const QByteArray foto("\x00\x01\xff fin", 7);
    TConsulta inserta(conexion, "INSERT INTO T (Id, Foto) VALUES (:PId, :PFoto)");
    // 5000000000 does not fit in 32 bits, so a narrowing anywhere on the way in or out would
    // change it.
    inserta.ParamByName("PId").SetAsLargeInt(5000000000LL);
    inserta.ParamByName("PFoto").SetAsBytes(foto);
    inserta.ExecSQL();

    TConsulta lee(conexion, "SELECT Id, Foto FROM T");
    lee.Open();
    EXPECT_EQ(lee.FieldByName("Id").AsLargeInt(), 5000000000LL);
    EXPECT_EQ(lee.FieldByName("Foto").AsBytes(), foto);
}

TEST_F(ConsultaTest, ResultadoVacioDaCamposNulos)
{
    // T has no rows here, yet its columns can still be looked up by name after Open, and they read
    // as an empty string and 0 instead of throwing.
    TConsulta consulta(conexion, "SELECT Id, Nombre FROM T WHERE Id > :PId");
    consulta.ParamByName("PId").SetAsInteger(0);
    consulta.Open();
    EXPECT_TRUE(consulta.Eof());
    EXPECT_TRUE(consulta.IsEmpty());
    EXPECT_EQ(consulta.FieldByName("Nombre").AsString(), "");
    EXPECT_EQ(consulta.FieldByName("Id").AsInteger(), 0);
}

TEST_F(ConsultaTest, ExecSQLDevuelveFilasAfectadas)
{
    Insertar("a");
    Insertar("b");
    Insertar("a");
    TConsulta borra(conexion, "DELETE FROM T WHERE Nombre = :PNombre");
    borra.ParamByName("PNombre").SetAsString("a");
    EXPECT_EQ(borra.ExecSQL(), 2);
    // The parameter keeps its value between runs, so this deletes "a" again and finds no rows
    // left.
    EXPECT_EQ(borra.ExecSQL(), 0);
}

TEST_F(ConsultaTest, VariasSentenciasEnUnTextoConParametros)
{
    // Both statements share one set of parameters: PA is used in each, and the second joins y and
    // x into "yx".
    TConsulta consulta(conexion,
        "INSERT INTO T (Nombre) VALUES (:PA); INSERT INTO T (Nombre) VALUES (:PB || :PA);");
    consulta.ParamByName("PA").SetAsString("x");
    consulta.ParamByName("PB").SetAsString("y");
    consulta.ExecSQL();
    EXPECT_EQ(Nombres(), QStringList({ "x", "yx" }));
}

TEST_F(ConsultaTest, ErrorDelMotorLlegaConSuMensaje)
{
    try {
        Ejecutar("INSERT INTO NoExiste VALUES (1)");
        FAIL() << "sin excepción";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("no such table: NoExiste"), std::string::npos)
            << e.what();
    }
    // A failed statement must leave the connection usable for the next one.
    Insertar("sigue");
    EXPECT_EQ(Nombres(), QStringList({ "sigue" }));
}

TEST_F(ConsultaTest, TransaccionInternaDeshechaConservaLaExterna)
{
    conexion.StartTransaction();
    Insertar("externa");
    conexion.StartTransaction();
    Insertar("interna");
    // This undoes only the inner level. The outer transaction stays open, so "despues" belongs to
    // it and another inner one can begin.
    conexion.Rollback();
    Insertar("despues");
    conexion.StartTransaction();
    Insertar("confirmada");
    conexion.Commit();
    // Committing the inner level does not end the transaction; it takes one Commit for each
    // StartTransaction still open.
    EXPECT_TRUE(conexion.InTransaction());
    conexion.Commit();
    EXPECT_FALSE(conexion.InTransaction());
    EXPECT_EQ(Nombres(), QStringList({ "externa", "despues", "confirmada" }));
}

TEST_F(ConsultaTest, TransaccionExternaDeshechaDescartaTodo)
{
    Insertar("antes");
    conexion.StartTransaction();
    Insertar("externa");
    conexion.StartTransaction();
    Insertar("interna");
    // The inner commit is only provisional: the outer rollback that follows takes "interna" away
    // as well.
    conexion.Commit();
    conexion.Rollback();
    EXPECT_EQ(Nombres(), QStringList({ "antes" }));
    // No level is open any more, so a further Commit is an error and not a silent no-op.
    EXPECT_THROW(conexion.Commit(), EDatabaseError);
}

TEST_F(ConsultaTest, CerrarDentroDeUnaTransaccionLaDescarta)
{
    Insertar("antes");
    conexion.StartTransaction();
    conexion.StartTransaction();
    Insertar("sin confirmar");
    // Two levels are open at this point, and a single Cerrar has to discard both.
    conexion.Cerrar();
    EXPECT_FALSE(conexion.InTransaction());
    conexion.Abrir(AbridorSQLCipher({ dir.file("prueba.s3db"), "aes-128", "36092" }));
    EXPECT_EQ(Nombres(), QStringList({ "antes" }));
}

TEST_F(ConsultaTest, ScriptEjecutaLotesYSeDetieneEnElPrimerError)
{
    conexion.EjecutarScript("INSERT INTO T (Nombre) VALUES ('a'); INSERT INTO T (Nombre) "
                            "VALUES ('b');\nGO\nINSERT INTO T (Nombre) VALUES ('c')\ngo\n");
    EXPECT_EQ(Nombres(), QStringList({ "a", "b", "c" }));
    // The first batch has already run when the second fails, and its row "d" stays: a script is
    // not undone as a whole. The third batch is not reached, so there is no "e".
    EXPECT_THROW(conexion.EjecutarScript("INSERT INTO T (Nombre) VALUES ('d')\nGO\nSELEC 1\nGO\n"
                                         "INSERT INTO T (Nombre) VALUES ('e')"),
        EDatabaseError);
    EXPECT_EQ(Nombres(), QStringList({ "a", "b", "c", "d" }));
}

TEST_F(ConsultaTest, HilosEscribenALaVezSinPerderFilas)
{
    constexpr int hilos = 4;
    constexpr int filas = 200;
    std::vector<std::thread> trabajadores;
    std::atomic<int> errores = 0;
    for (int h = 0; h < hilos; ++h) {
        // h is captured by value because the loop goes on changing it. The rest is captured by
        // reference, which holds because the threads are joined before the test returns.
        trabajadores.emplace_back([&, h] {
            for (int k = 0; k < filas; ++k) {
                try {
                    Insertar(QString("%1-%2").arg(h).arg(k));
                    TConsulta cuenta(conexion, "SELECT count(*) AS N FROM T WHERE Nombre LIKE :P");
                    // arg replaces only %1; the final % stays as the LIKE wildcard, so thread 2
                    // counts the names that match "2-%".
                    cuenta.ParamByName("P").SetAsString(QString("%1-%").arg(h));
                    cuenta.Open();
                    // Only this thread writes names with its prefix, so after insert k it must see
                    // exactly k + 1 of them, whatever the others do.
                    if (cuenta.FieldByName("N").AsInteger() != k + 1)
                        ++errores;
                } catch (const std::exception&) {
                    // An exception that left the thread function would end the whole program, so
                    // it is counted here and checked after the joins.
                    ++errores;
                }
            }
        });
    }
    for (auto& t : trabajadores)
        t.join();
    EXPECT_EQ(errores, 0);
    EXPECT_EQ(Nombres().size(), hilos * filas);
}

}
