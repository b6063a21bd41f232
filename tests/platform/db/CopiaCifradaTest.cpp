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
        CifrarArchivo(origen.Database, "aes-128:36092");
        conexion.Abrir(AbridorSQLCipher(origen));
        for (const char* sql : { "CREATE TABLE T (Nombre TEXT)", "INSERT INTO T VALUES ('uno')",
                 "INSERT INTO T VALUES ('dos')", "PRAGMA user_version = 9" })
            TConsulta(conexion, sql).ExecSQL();
    }

    TempDir dir;
    const TParametrosSQLite origen { dir.file("base.s3db"), "aes-128", "36092" };
    const QString destino = dir.file("copia.s3db");
    TConexion conexion; // kept open: the rows stay in the write-ahead log
};

TEST_F(CopiaCifradaTest, CopiaCifradaConLaMismaClaveYTodasLasFilas)
{
    ASSERT_TRUE(QFile::exists(origen.Database + "-wal"));

    CopiarBaseDatos(origen, destino);

    EXPECT_EQ(EstadoCifrado(destino, "aes-128:36092"), "AES-128-CBC");
    TConexion copia;
    copia.Abrir(AbridorSQLCipher({ destino, "aes-128", "36092" }));
    EXPECT_EQ(Filas(copia), QStringList({ "dos", "uno" }));
    TConsulta version(copia, "PRAGMA user_version");
    version.Open();
    EXPECT_EQ(version.Fields(0).AsInteger(), 9);
}

TEST_F(CopiaCifradaTest, TransaccionEnCursoNoEntraEnLaCopia)
{
    conexion.StartTransaction();
    TConsulta(conexion, "INSERT INTO T VALUES ('a medias')").ExecSQL();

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

    ASSERT_TRUE(existente.open(QIODevice::ReadOnly));
    EXPECT_EQ(existente.readAll(), QByteArray("anterior"));
}

TEST_F(CopiaCifradaTest, ClaveEquivocadaFallaSinDejarArchivo)
{
    EXPECT_THROW(CopiarBaseDatos({ origen.Database, "aes-128", "11111" }, destino), EDatabaseError);
    EXPECT_FALSE(QFile::exists(destino));
}

}
