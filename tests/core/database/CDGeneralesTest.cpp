/*
 * Checks two groups of LNGenerales calls that work on the shared connection DatosBrivalaVR:
 * marking a user as closed normally, and switching SQL Server's IDENTITY_INSERT around insertions.
 * The first group uses a temporary database and reads back the user rows and the logs. The second
 * puts a recording driver behind the connection and compares the statements it received, with the
 * engine setting loaded beforehand because it decides whether any are sent.
 */
#include "core/database/CDGenerales.h"
#include "core/database/LNGenerales.h"

#include "core/BaseDatosTemporal.h"
#include "core/ControladorGrabador.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/ui/Mensajes.h"

#include "support/ConexionPrueba.h"
#include "support/ImpresionQt.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class CierreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bd.Ejecutar(
            "INSERT INTO IdsConfiguracion (Usuario, Activo, CierreNormal) VALUES ('juan', 1, 0);"
            "INSERT INTO IdsConfiguracion (Usuario, Activo, CierreNormal) VALUES ('ana', 1, 0);");
    }

    QStringList Marcas() const
    {
        // Rows come back as Usuario|Activo|CierreNormal, so a normal close turns juan|1|0 into
        // juan|0|1.
        return bd.Filas("SELECT Usuario, Activo, CierreNormal FROM IdsConfiguracion ORDER BY ID");
    }

    BaseDatosTemporal bd;
    int ventasPendientes = 0;
};

TEST_F(CierreTest, CierreNormalMarcaAlUsuarioEnMinusculasYSinBlancos)
{
    LNGenerales::RegistrarCierreNormal("  JUAN ");
    EXPECT_EQ(Marcas(), QStringList({ "juan|0|1", "ana|1|0" }));
    EXPECT_TRUE(
        bd.LogOperaciones().contains("-Cierre normal de la aplicación por usuariio: juan\r\n"));
}

TEST_F(CierreTest, SinUsuarioNoSeRegistraNada)
{
    LNGenerales::RegistrarCierreNormal("");
    LNGenerales::RegistrarCierreAplicacion("", [this] { ++ventasPendientes; });
    EXPECT_EQ(Marcas(), QStringList({ "juan|1|0", "ana|1|0" }));
    EXPECT_EQ(ventasPendientes, 0);
    // The absent log file shows that both calls return before writing anything, not merely that no
    // row matched.
    EXPECT_FALSE(QFile::exists(RutaEnCarpetaPrograma(ArchivoLogOperaciones)));
}

TEST_F(CierreTest, CierreDeLaAplicacionMarcaYGuardaVentasPendientes)
{
    LNGenerales::RegistrarCierreAplicacion("Ana", [this] { ++ventasPendientes; });
    EXPECT_EQ(Marcas(), QStringList({ "juan|1|0", "ana|0|1" }));
    EXPECT_EQ(ventasPendientes, 1);
}

TEST_F(CierreTest, ErrorDeBaseDeDatosSeRegistraYNoSigue)
{
    // Closing the connection first makes both calls fail. Each logs its own error, hence the count
    // of 2, and the pending sales callback is not reached once the marking has failed.
    DatosBrivalaVR().Cerrar();
    LNGenerales::RegistrarCierreNormal("juan");
    LNGenerales::RegistrarCierreAplicacion("juan", [this] { ++ventasPendientes; });
    EXPECT_EQ(ventasPendientes, 0);
    EXPECT_EQ(bd.LogExcepciones().count("Error durante el cierre de la aplicación motivo: "), 2);
}

class IdentityInsertTest : public ::testing::Test {
protected:
    // The connection outlives the test while its driver writes into grabacion, a member of this
    // fixture, so it is closed before the members are destroyed.
    void TearDown() override { DatosBrivalaVR().Cerrar(); }

    TGrabacion grabacion;
    ContestadorMensajes mensajes;
};

TEST_F(IdentityInsertTest, EnSQLServerEnvuelveLasInsercionesDeLaTabla)
{
    CargarMotorPrueba(2);
    DatosBrivalaVR().Abrir(AbridorGrabador(grabacion));
    {
        // The inner scope ends the guard's life, and its destructor sends the OFF. SQL Server lets
        // only one table per session have the setting on, so a guard left alive would block the
        // next table.
        TIdentityInsert identidad("IdsArticulos");
        grabacion.Registro.append("inserciones");
    }
    EXPECT_EQ(grabacion.Registro,
        QStringList({ "Ejecutar SET IDENTITY_INSERT IdsArticulos ON []", "inserciones",
            "Ejecutar SET IDENTITY_INSERT IdsArticulos OFF []" }));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(IdentityInsertTest, EnSQLiteNoHaceNada)
{
    CargarMotorPrueba(1);
    DatosBrivalaVR().Abrir(AbridorGrabador(grabacion));
    {
        TIdentityInsert identidad("IdsArticulos");
    }
    EXPECT_EQ(grabacion.Registro, QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(IdentityInsertTest, ErroresSeMuestranYTablaDesconocidaNoLlegaAlSQL)
{
    CargarMotorPrueba(2);
    DatosBrivalaVR().Abrir(AbridorGrabador(grabacion));
    grabacion.TextoQueFalla = "IdsClientes";
    LNGenerales::IDENTITY_INSERT_ON("IdsClientes");
    // The name is joined into the SQL text, so one that is not a known table is reported as a
    // message and not executed. The failing IdsClientes, by contrast, does reach the driver and is
    // recorded.
    LNGenerales::IDENTITY_INSERT_ON("IdsClientes; DROP TABLE x");
    EXPECT_EQ(
        grabacion.Registro, QStringList({ "Ejecutar SET IDENTITY_INSERT IdsClientes ON []" }));
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "falla grabada: SET IDENTITY_INSERT IdsClientes ON",
            "Tabla desconocida: IdsClientes; DROP TABLE x" }));
}

}
