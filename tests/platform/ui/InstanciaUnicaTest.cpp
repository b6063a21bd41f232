#include "platform/ui/InstanciaUnica.h"
#include "support/Esperar.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

class InstanciaUnicaTest : public ::testing::Test {
protected:
    void SetUp() override { EstablecerCarpetaInstancia(carpeta.path()); }

    void TearDown() override
    {
        LiberarInstanciaUnica();
        EstablecerCarpetaInstancia(QString());
    }

    // Exit code of the helper trying to take the lock in the same folder.
    int ProbarEnOtroProceso()
    {
        QProcess ayudante;
        ayudante.start(AYUDANTE_INSTANCIA_UNICA, { carpeta.path(), "probar" });
        EXPECT_TRUE(ayudante.waitForFinished(30000));
        return ayudante.exitStatus() == QProcess::NormalExit ? ayudante.exitCode() : -1;
    }

    TempDir carpeta;
};

TEST_F(InstanciaUnicaTest, OtroProcesoNoLaObtieneMientrasSeRetiene)
{
    ASSERT_TRUE(AdquirirInstanciaUnica());
    EXPECT_TRUE(QFile::exists(carpeta.file("Tovanel")));
    EXPECT_TRUE(AdquirirInstanciaUnica()) << "the holder asking again keeps it";
    EXPECT_EQ(ProbarEnOtroProceso(), 1);

    LiberarInstanciaUnica();
    EXPECT_EQ(ProbarEnOtroProceso(), 0);
}

TEST_F(InstanciaUnicaTest, BloqueoDeUnProcesoVivoImpideYElDeUnoMuertoNo)
{
    QProcess ayudante;
    ayudante.start(AYUDANTE_INSTANCIA_UNICA, { carpeta.path(), "retener" });
    ASSERT_TRUE(ayudante.waitForReadyRead(30000));
    ASSERT_EQ(ayudante.readAllStandardOutput().trimmed(), "listo");
    EXPECT_FALSE(AdquirirInstanciaUnica());

    ayudante.kill();
    ASSERT_TRUE(ayudante.waitForFinished(30000));
    ASSERT_TRUE(QFile::exists(carpeta.file("Tovanel"))) << "the killed process left its lock";
    EXPECT_TRUE(AdquirirInstanciaUnica());
}

// The window socket lies beside the lock in the private folder, not under a name of the shared
// temporary folder; the socket and lock a killed copy leaves are taken over, and a later start
// reaches the new holder through them.
TEST_F(InstanciaUnicaTest, ElSocketDeUnaCopiaMuertaSeRetomaEnLaCarpetaPrivada)
{
    QProcess muerta;
    muerta.start(AYUDANTE_INSTANCIA_UNICA, { carpeta.path(), "escuchar" });
    ASSERT_TRUE(muerta.waitForReadyRead(30000));
    ASSERT_EQ(muerta.readAllStandardOutput().trimmed(), "listo");
    const QFileInfo socket(carpeta.file("Tovanel.sock"));
    ASSERT_TRUE(socket.exists());
    muerta.kill();
    ASSERT_TRUE(muerta.waitForFinished(30000));
    ASSERT_TRUE(QFileInfo::exists(socket.filePath())) << "the killed copy left its socket";

    ASSERT_TRUE(AdquirirInstanciaUnica());
    int pedidas = 0;
    EscucharPeticionesVentana([&pedidas] { ++pedidas; });
    QProcess segunda;
    segunda.start(AYUDANTE_INSTANCIA_UNICA, { carpeta.path(), "pedir" });
    EXPECT_TRUE(EsperarHasta([&] { return segunda.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(segunda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segunda.exitCode(), 0);
    EXPECT_EQ(pedidas, 1);
}

}
