/*
 * Checks CopiarBaseDatos, which writes a copy of a database to a new file: what the copy contains,
 * how it is encrypted, and what happens when the target exists or the password is wrong. The
 * fixture keeps an encrypted source open while it is copied, so the copy has to work beside a live
 * connection. A separate test uses unencrypted files to prove that columns chosen for emptying
 * leave no trace in the copy and stay intact in the source.
 */
#include "platform/db/sqlcipher/CopiaCifrada.h"

#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/sqlcipher/Cifrado.h"

#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList Filas(TConexion& conexion)
{
    TConsulta consulta(conexion, "SELECT Nombre FROM T ORDER BY Nombre");
    consulta.Open();
    QStringList filas;
    for (; !consulta.Eof(); consulta.Next())
        filas.append(consulta.FieldByName("Nombre").AsString());
    return filas;
}

class CopiaCifradaTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The cipher and password are one string here and two fields in origen; they have to
        // agree, since the connection then opens this file with origen's fields.
        CifrarArchivo(origen.Database, "aes-128:36092");
        conexion.Abrir(AbridorSQLCipher(origen));
        for (const char* sql : { "CREATE TABLE T (Nombre TEXT)", "INSERT INTO T VALUES ('uno')",
                 "INSERT INTO T VALUES ('dos')", "PRAGMA user_version = 9" })
            TConsulta(conexion, sql).ExecSQL();
    }

    // origen and destino build their paths from dir in their initializers, so dir has to be
    // declared before them.
    TempDir dir;
    const TParametrosSQLite origen { dir.file("base.s3db"), "aes-128", "36092" };
    const QString destino = dir.file("copia.s3db");
    TConexion conexion; // kept open: the rows stay in the write-ahead log
};

TEST_F(CopiaCifradaTest, CopiaCifradaConLaMismaClaveYTodasLasFilas)
{
    // Confirms the premise of the test: a write-ahead log exists beside the main file, so rows may
    // not be in the main file yet and copying that file alone could lose them.
    ASSERT_TRUE(QFile::exists(origen.Database + "-wal"));

    CopiarBaseDatos(origen, destino);

    EXPECT_EQ(EstadoCifrado(destino, "aes-128:36092"), "AES-128-CBC");
    TConexion copia;
    copia.Abrir(AbridorSQLCipher({ destino, "aes-128", "36092" }));
    EXPECT_EQ(Filas(copia), QStringList({ "dos", "uno" }));
    TConsulta version(copia, "PRAGMA user_version");
    version.Open();
    // user_version lives in the database header and not in a table, so it shows that the copy
    // carries more than rows.
    EXPECT_EQ(version.Fields(0).AsInteger(), 9);
}

TEST_F(CopiaCifradaTest, TransaccionEnCursoNoEntraEnLaCopia)
{
    conexion.StartTransaction();
    TConsulta(conexion, "INSERT INTO T VALUES ('a medias')").ExecSQL();

    // The copy is made while the write transaction is still open on the source; it must neither
    // fail nor include the uncommitted row.
    CopiarBaseDatos(origen, destino);
    conexion.Rollback();

    TConexion copia;
    copia.Abrir(AbridorSQLCipher({ destino, "aes-128", "36092" }));
    EXPECT_EQ(Filas(copia), QStringList({ "dos", "uno" }));
}

TEST_F(CopiaCifradaTest, DestinoExistenteNoSeSobrescribe)
{
    QFile existente(destino);
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.write("anterior");
    existente.close();

    EXPECT_THROW(CopiarBaseDatos(origen, destino), EDatabaseError);

    // The throw alone is not enough: the old content must also still be there, neither truncated
    // nor replaced.
    ASSERT_TRUE(existente.open(QIODevice::ReadOnly));
    EXPECT_EQ(existente.readAll(), QByteArray("anterior"));
}

TEST_F(CopiaCifradaTest, ClaveEquivocadaFallaSinDejarArchivo)
{
    EXPECT_THROW(CopiarBaseDatos({ origen.Database, "aes-128", "11111" }, destino), EDatabaseError);
    // A failed copy must not leave a partial file, which would also make a later attempt fail
    // because the target exists.
    EXPECT_FALSE(QFile::exists(destino));
}

TEST(CopiaVaciada, ColumnasVaciadasSoloEnLaCopiaYSinRastroEnSusPaginas)
{
    TempDir dir;
    // Plain files, so that the copy's bytes can be searched.
    const TParametrosSQLite origen { dir.file("base.s3db"), "", "" };
    const QString destino = dir.file("copia.s3db");
    // The marker is 13 characters, repeated to 260, so even a fragment left in a page would very
    // likely hold one whole repetition for the search to find.
    const QString secreto = QString("ClaveSecreta-").repeated(20);
    {
        TConexion conexion;
        conexion.Abrir(AbridorSQLCipher(origen));
        TConsulta(conexion, "CREATE TABLE U (Usuario TEXT, Password TEXT)").ExecSQL();
        for (const char* usuario : { "ana", "luis" }) {
            TConsulta alta(conexion, "INSERT INTO U VALUES (:U, :P)");
            alta.ParamByName("U").SetAsString(usuario);
            alta.ParamByName("P").SetAsString(secreto + usuario);
            alta.ExecSQL();
        }
    }

    // Columns or tables the file lacks are passed over.
    CopiarBaseDatos(origen, destino,
        { { "U", "password" }, { "U", "NoExiste" }, { "TablaQueNoExiste", "Clave" } });

    QFile bytes(destino);
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    EXPECT_FALSE(bytes.readAll().contains("ClaveSecreta-"));
    TConexion copia;
    copia.Abrir(AbridorSQLCipher({ destino, "", "" }));
    // Joining text with NULL gives NULL in SQL, so IFNULL is what keeps the user name visible and
    // tells an emptied password from an empty string.
    TConsulta filas(copia, "SELECT Usuario || '=' || IFNULL(Password, 'NULL') FROM U ORDER BY 1");
    filas.Open();
    QStringList vistas;
    for (; !filas.Eof(); filas.Next())
        vistas.append(filas.Fields(0).AsString());
    EXPECT_EQ(vistas, QStringList({ "ana=NULL", "luis=NULL" }));
    // The source is opened again to show that the emptying touched only the copy.
    TConexion viva;
    viva.Abrir(AbridorSQLCipher(origen));
    TConsulta guardada(viva, "SELECT Password FROM U WHERE Usuario = 'ana'");
    guardada.Open();
    EXPECT_EQ(guardada.Fields(0).AsString(), secreto + "ana");
}

}
