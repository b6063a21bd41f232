/*
 * Checks the permissions of the files left by opening, copying and encrypting a SQLCipher
 * database: each must end as 0600.
 */
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/Cifrado.h"
#include "platform/db/sqlcipher/CopiaCifrada.h"

#include "support/PermisosArchivo.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Under a permissive process mask, every file the driver makes is still its user's alone.
class ArchivosPrivadosBDTest : public testing::Test {
protected:
    // Members are built in order, so the mask is in place before the folder exists, and base can
    // use dir.
    const MascaraPermisiva mascara;
    TempDir dir;
    const TParametrosSQLite base { dir.file("base.s3db"), "aes-128", "36092" };
};

TEST_F(ArchivosPrivadosBDTest, BaseNuevaYSuBitacoraDeEscritura)
{
    TConexion conexion;
    conexion.Abrir(AbridorSQLCipher(base));
    TConsulta(conexion, "CREATE TABLE T (Nombre TEXT)").ExecSQL();
    TConsulta(conexion, "INSERT INTO T VALUES ('uno')").ExecSQL();

    // Looked at while conexion is open, since SQLite normally deletes "-wal" and "-shm" when the
    // last connection closes.
    ASSERT_TRUE(QFile::exists(base.Database + "-wal"));
    EXPECT_EQ(PermisosDe(base.Database), 0600);
    EXPECT_EQ(PermisosDe(base.Database + "-wal"), 0600);
    EXPECT_EQ(PermisosDe(base.Database + "-shm"), 0600);

    const QString copia = dir.file("copia.s3db");
    CopiarBaseDatos(base, copia);
    EXPECT_EQ(PermisosDe(copia), 0600);
}

TEST_F(ArchivosPrivadosBDTest, ArchivoCifradoEnSuLugar)
{
    QFile plano(base.Database);
    ASSERT_TRUE(plano.open(QIODevice::WriteOnly));
    plano.close();
    // Shows that the mask does let others read, so the 0600 below comes from CifrarArchivo.
    ASSERT_EQ(PermisosDe(base.Database), 0644);

    CifrarArchivo(base.Database, "aes-128:36092");

    EXPECT_EQ(PermisosDe(base.Database), 0600);
}

}
