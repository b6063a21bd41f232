/*
 * Checks what picking a folder for the local database does to the saved path, the open connection
 * and the encryption of the file. The answer to the file dialog is queued in mensajes before the
 * call; the results are then read from the ini file, the connection parameters and the database
 * itself.
 */
#include "core/settings/CarpetaBaseDatos.h"

#include "core/BaseDatosTemporal.h"
#include "core/Configuracion.h"
#include "platform/db/sqlcipher/Cifrado.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Mensajes.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The station's database is prueba.s3db; the person picks a file in the folder "datos".
class CarpetaBaseDatosTest : public ::testing::Test {
protected:
    // SQLite creates a missing file but not a missing folder, so the folder has to exist before a
    // database is opened in it.
    CarpetaBaseDatosTest() { QDir(bd.Carpeta()).mkpath("datos"); }

    QString Datos() const { return bd.Archivo("datos") + '/'; }
    QString Guardada() const
    {
        // Opens the ini file anew on each call, so it shows what was really saved.
        return TIniFile(RutaArchivoConfiguracion()).LeerTexto(SeccionConfiguracion, "RUTABD");
    }
    QString Cifrado() const { return EstadoCifrado(Datos() + ArchivoBaseDatos, "aes-128:36092"); }

    BaseDatosTemporal bd;
    ContestadorMensajes mensajes;
};

TEST_F(CarpetaBaseDatosTest, CarpetaNuevaCreaLaBaseCifradaConSuEsquema)
{
    // The picked name is otra.s3db, yet the database is expected under ArchivoBaseDatos: only the
    // folder of the choice counts.
    mensajes.AgregarRuta(Datos() + "otra.s3db");

    EXPECT_EQ(CDConfiguracion::BuscarCarpetaBaseDatos(), Datos());

    EXPECT_EQ(Guardada(), Datos());
    EXPECT_EQ(ParametrosDatosBrivalaVR().Database, Datos() + ArchivoBaseDatos);
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsConfiguracion"), QStringList({ "0" }));
    EXPECT_NE(Cifrado(), EstadoSinCifrar);
    EXPECT_NE(Cifrado(), EstadoCifradoOtraClave);
}

TEST_F(CarpetaBaseDatosTest, BaseSinCifrarSeCifraYConservaSusFilas)
{
    DatosBrivalaVR().Abrir(AbridorSQLCipher({ Datos() + ArchivoBaseDatos, "", "" }));
    for (const TTablaLocal& tabla : TablasLocales())
        bd.Ejecutar(tabla.Sentencia);
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario) VALUES ('ana')");
    bd.Abrir();
    // If the file were encrypted already, the last check would prove nothing.
    ASSERT_EQ(Cifrado(), EstadoSinCifrar);
    mensajes.AgregarRuta(Datos() + ArchivoBaseDatos);

    EXPECT_EQ(CDConfiguracion::BuscarCarpetaBaseDatos(), Datos());

    EXPECT_EQ(bd.Filas("SELECT Usuario FROM IdsConfiguracion"), QStringList({ "ana" }));
    EXPECT_NE(Cifrado(), EstadoSinCifrar);
}

TEST_F(CarpetaBaseDatosTest, CancelarDejaLaBaseAbierta)
{
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario) VALUES ('juan')");

    // No path was queued, so the dialog ends without a choice and the result is empty.
    EXPECT_EQ(CDConfiguracion::BuscarCarpetaBaseDatos(), "");

    EXPECT_EQ(Guardada(), "");
    EXPECT_EQ(bd.Filas("SELECT Usuario FROM IdsConfiguracion"), QStringList({ "juan" }));
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Base de datos" }));
}

}
