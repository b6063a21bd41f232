/*
 * Runs the real executable as a child process on temporary folders and judges it from outside, by
 * its exit code, the files it leaves and their permissions. The data folder goes in as an argument
 * and the lock folder through the environment, so a test decides whether two instances meet. The
 * waits are bounded, so a start that hangs fails its test instead of stalling it.
 */
#include "EntornoApp.h"
#include "platform/ui/InstanciaUnica.h"

#include "support/Esperar.h"
#include "support/PermisosArchivo.h"
#include "support/TempDir.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Starts the program on `carpeta` with the lock folder `instancia`.
QProcess* IniciarPrograma(const QString& carpeta, const QString& instancia)
{
    // The caller owns the returned process and has to wait on it, because start() returns before
    // the program is up.
    auto* programa = new QProcess;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    entorno.insert("TOVANEL_CARPETA_INSTANCIA", instancia);
    programa->setProcessEnvironment(entorno);
    programa->start(TOVANEL_EXE, { "--dir", carpeta });
    return programa;
}

TEST(Arranque, SegundaInstanciaTerminaConCeroSinEscribirNada)
{
    TempDir instancia;
    TempDir carpeta;
    EstablecerCarpetaInstancia(instancia.path());
    // The test process takes the lock itself, so the child given the same folder is the second
    // instance.
    ASSERT_TRUE(AdquirirInstanciaUnica());

    std::unique_ptr<QProcess> segunda(IniciarPrograma(carpeta.path(), instancia.path()));
    ASSERT_TRUE(segunda->waitForFinished(20000));
    EXPECT_EQ(segunda->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segunda->exitCode(), 0);
    EXPECT_TRUE(QDir(carpeta.path()).isEmpty()) << QDir(carpeta.path()).entryList().join(",").toStdString();

    // The lock is let go before the TempDir destructors run at the end of the scope.
    LiberarInstanciaUnica();
    EstablecerCarpetaInstancia(QString());
}

TEST(Arranque, PrimeraInstanciaAbreLaVentanaYCreaSuBaseDeDatos)
{
    TempDir instancia;
    TempDir carpeta;
    std::unique_ptr<QProcess> programa(IniciarPrograma(carpeta.path(), instancia.path()));
    ASSERT_TRUE(programa->waitForStarted(10000));
    // The database appears during start-up; a loaded machine may take a while.
    EXPECT_TRUE(EsperarHasta(
        [&] { return QFile::exists(carpeta.file("TovanelDesconectado.s3db")); }, 30000));
    // Still running after start-up: the window is up and the event loop turns.
    EXPECT_FALSE(programa->waitForFinished(3000)) << programa->readAllStandardError().toStdString();
    // The program would keep running, so it is killed; the wait lets it end before the temporary
    // folders are removed.
    programa->kill();
    programa->waitForFinished(5000);
}

TEST(Arranque, LoQueElProgramaCreaSoloLoLeeSuUsuario)
{
    const MascaraPermisiva mascara;
    TempDir instancia;
    TempDir raiz;
    // Neither level of this path exists yet, so the program has to create both, and both are
    // checked below.
    const QString carpeta = raiz.file("nueva/caja");
    std::unique_ptr<QProcess> programa(IniciarPrograma(carpeta, instancia.path()));
    ASSERT_TRUE(programa->waitForStarted(10000));
    const QString base = carpeta + "/TovanelDesconectado.s3db";
    // SQLite keeps the -wal file beside a database in use, so once it appears both files can be
    // checked.
    ASSERT_TRUE(EsperarHasta([&] { return QFile::exists(base + "-wal"); }, 30000))
        << programa->readAllStandardError().toStdString();

    EXPECT_EQ(PermisosDe(raiz.file("nueva")), 0700);
    EXPECT_EQ(PermisosDe(carpeta), 0700);
    EXPECT_EQ(PermisosDe(base), 0600);
    EXPECT_EQ(PermisosDe(base + "-wal"), 0600);
    // Made by Qt with no permissions of ours: the start-up mask keeps it private.
    EXPECT_EQ(PermisosDe(instancia.file("Tovanel")), 0600);
    programa->kill();
    programa->waitForFinished(5000);
}

}
