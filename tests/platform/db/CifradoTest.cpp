/*
 * Checks CifrarArchivo, which turns a database file into an encrypted one in its own place, and
 * EstadoCifrado, which tells how a file looks to a given key. The tests build a file in a
 * temporary folder, encrypt it, and then judge it by its first bytes, its reported state and the
 * rows a connection with the key reads. They cover new, plain and foreign-key files, leftovers of
 * a broken run, a failed copy and a file with pending WAL rows.
 */
#include "platform/db/sqlcipher/Cifrado.h"

#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Algorithm and key joined by a colon, the form CifrarArchivo and EstadoCifrado take;
// TParametrosSQLite takes the two apart.
const QString contrasena = "aes-128:36092";

QByteArray Cabecera(const QString& ruta)
{
    QFile archivo(ruta);
    archivo.open(QIODevice::ReadOnly);
    return archivo.read(16);
}

// Works through a connection local to the call, so the tests don't hold one open themselves when
// they go on to encrypt or inspect the file.
void EjecutarEn(const TParametrosSQLite& parametros, const QStringList& sentencias)
{
    TConexion conexion;
    conexion.Abrir(AbridorSQLCipher(parametros));
    for (const QString& sql : sentencias)
        TConsulta(conexion, sql).ExecSQL();
}

QStringList Filas(const TParametrosSQLite& parametros)
{
    TConexion conexion;
    conexion.Abrir(AbridorSQLCipher(parametros));
    // The order is by name and not by insertion, which is why the tests expect "dos" before "uno".
    TConsulta consulta(conexion, "SELECT Nombre FROM T ORDER BY Nombre");
    consulta.Open();
    QStringList filas;
    for (; !consulta.Eof(); consulta.Next())
        filas.append(consulta.FieldByName("Nombre").AsString());
    return filas;
}

const QStringList sentenciasDatos = {
    "CREATE TABLE T (Nombre TEXT)",
    "INSERT INTO T VALUES ('uno')",
    "INSERT INTO T VALUES ('dos')",
    "PRAGMA user_version = 7",
};

TEST(CifradoTest, ArchivoInexistenteSeCreaCifradoYSoloAbreConLaClave)
{
    TempDir dir;
    const QString ruta = dir.file("nueva.s3db");
    // A file that does not exist yet counts as unencrypted instead of raising an error.
    EXPECT_EQ(EstadoCifrado(ruta, contrasena), "<unencrypted>");

    CifrarArchivo(ruta, contrasena);

    // A plain SQLite file starts with these 15 characters and a zero byte; the length 16 takes in
    // the literal's terminating zero.
    EXPECT_NE(Cabecera(ruta), QByteArray("SQLite format 3", 16));
    EXPECT_EQ(EstadoCifrado(ruta, contrasena), "AES-128-CBC");
    EXPECT_THROW(AbrirSQLCipher({ ruta, "", "" }), EDatabaseError);
    EXPECT_NO_THROW(AbrirSQLCipher({ ruta, "aes-128", "36092" }));
    // Nothing else may remain in the folder, neither a working copy nor the "-wal" and "-shm" of
    // the openings above.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({ "nueva.s3db" }));
}

TEST(CifradoTest, ArchivoSinCifrarSeCifraEnSuLugarConSusDatos)
{
    TempDir dir;
    const QString ruta = dir.file("vieja.s3db");
    EjecutarEn({ ruta, "", "" }, sentenciasDatos);
    // Makes sure the starting file really is plain, or the encryption below would prove nothing.
    ASSERT_EQ(Cabecera(ruta), QByteArray("SQLite format 3", 16));

    CifrarArchivo(ruta, contrasena);

    EXPECT_EQ(EstadoCifrado(ruta, contrasena), "AES-128-CBC");
    const TParametrosSQLite conClave { ruta, "aes-128", "36092" };
    EXPECT_EQ(Filas(conClave), QStringList({ "dos", "uno" }));
    TConexion conexion;
    conexion.Abrir(AbridorSQLCipher(conClave));
    // user_version is kept in the file header and not in a table, so copying the tables alone
    // would lose the 7.
    TConsulta version(conexion, "PRAGMA user_version");
    version.Open();
    EXPECT_EQ(version.Fields(0).AsInteger(), 7);
}

TEST(CifradoTest, OtraClaveDaEstadoCifradoYNoSeAbre)
{
    TempDir dir;
    const QString ruta = dir.file("ajena.s3db");
    CifrarArchivo(ruta, "aes-128:11111");
    EjecutarEn({ ruta, "aes-128", "11111" }, sentenciasDatos);

    // An encrypted file that this key cannot read gives "<encrypted>"; the cipher's name is given
    // only when the key fits.
    EXPECT_EQ(EstadoCifrado(ruta, contrasena), "<encrypted>");
    EXPECT_THROW(AbrirSQLCipher({ ruta, "aes-128", "36092" }), EDatabaseError);
    EXPECT_EQ(Filas({ ruta, "aes-128", "11111" }), QStringList({ "dos", "uno" }));
}

TEST(CifradoTest, RestosDeUnCifradoInterrumpidoSeDescartan)
{
    TempDir dir;
    const QString ruta = dir.file("vieja.s3db");
    EjecutarEn({ ruta, "", "" }, sentenciasDatos);
    // Takes the name of the working copy and fills it with text that is no database, as a run cut
    // short might leave it.
    QFile resto(ruta + "-cifrando");
    ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
    resto.write("copia a medias");
    resto.close();

    CifrarArchivo(ruta, contrasena);

    EXPECT_EQ(Filas({ ruta, "aes-128", "36092" }), QStringList({ "dos", "uno" }));
    EXPECT_FALSE(QFile::exists(ruta + "-cifrando"));
}

TEST(CifradoTest, FalloAMitadDejaElOriginalIntacto)
{
    TempDir dir;
    const QString ruta = dir.file("vieja.s3db");
    EjecutarEn({ ruta, "", "" }, sentenciasDatos);
    QFile original(ruta);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray antes = original.readAll();
    original.close();
    // The copy cannot be written where a folder stands in its way.
    ASSERT_TRUE(QDir(dir.path()).mkpath("vieja.s3db-cifrando/dentro"));

    // The folder in the way holds another one, so a removal that only takes empty folders cannot
    // clear it either.
    EXPECT_THROW(CifrarArchivo(ruta, contrasena), EDatabaseError);

    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), antes);
    EXPECT_EQ(EstadoCifrado(ruta, contrasena), "<unencrypted>");
}

// Connections keep the file in WAL mode; a program killed while one is open leaves the newest
// rows in the "-wal" file beside it. Copying the three files while the connection is open makes
// that state.
TEST(CifradoTest, ArchivoConRestosDelModoWALDaSuEstadoYSusFilas)
{
    TempDir dir;
    const QString ruta = dir.file("viva.s3db");
    const QString copia = dir.file("tras-corte.s3db");
    CifrarArchivo(ruta, contrasena);
    TConexion conexion;
    conexion.Abrir(AbridorSQLCipher({ ruta, "aes-128", "36092" }));
    for (const QString& sql : sentenciasDatos)
        TConsulta(conexion, sql).ExecSQL();
    ASSERT_TRUE(QFile::exists(ruta + "-wal"));
    // The empty suffix is the database itself. Without its "-wal" the copy could lack rows not yet
    // moved into the main file.
    for (const char* sufijo : { "", "-wal", "-shm" })
        ASSERT_TRUE(QFile::copy(ruta + sufijo, copia + sufijo));

    EXPECT_EQ(EstadoCifrado(ruta, contrasena), "AES-128-CBC");
    EXPECT_EQ(EstadoCifrado(copia, contrasena), "AES-128-CBC");
    EXPECT_EQ(EstadoCifrado(copia, "aes-128:11111"), "<encrypted>");
    EXPECT_EQ(Filas({ copia, "aes-128", "36092" }), QStringList({ "dos", "uno" }));
}

TEST(CifradoTest, AlgoritmoDesconocidoFalla)
{
    TempDir dir;
    // Two ways to fail: an algorithm that is not known, and a text with no colon to part algorithm
    // from key.
    EXPECT_THROW(CifrarArchivo(dir.file("x.s3db"), "des:36092"), EDatabaseError);
    EXPECT_THROW(CifrarArchivo(dir.file("x.s3db"), "36092"), EDatabaseError);
}

}
