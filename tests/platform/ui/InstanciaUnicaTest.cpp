#include "platform/ui/InstanciaUnica.h"
#include "support/TempDir.h"

#include <QFile>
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

}
