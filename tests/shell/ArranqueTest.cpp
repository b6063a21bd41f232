#include "core/EntornoApp.h"
#include "platform/ui/InstanciaUnica.h"

#include "support/Esperar.h"
#include "support/PermisosArchivo.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Starts the program on `carpeta` with the lock folder `instancia`, and `otras` options.
QProcess* IniciarPrograma(
    const QString& carpeta, const QString& instancia, const QStringList& otras = {})
{
    auto* programa = new QProcess;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    entorno.insert("TOVANEL_CARPETA_INSTANCIA", instancia);
    programa->setProcessEnvironment(entorno);
    programa->start(TOVANEL_EXE, QStringList({ "--dir", carpeta }) + otras);
    return programa;
}

// Waits for the program's mark of its first paint on stderr, keeping what it wrote there.
bool EsperarVentana(QProcess& programa, QByteArray& errores)
{
    return EsperarHasta(
               [&] {
                   errores += programa.readAllStandardError();
                   return errores.contains("Tovanel: ventana de inicio mostrada")
                       || programa.state() == QProcess::NotRunning;
               },
               60000)
        && errores.contains("Tovanel: ventana de inicio mostrada");
}

// A second start while the program runs: the running copy is asked to bring its window to the
// front and answers; the second one says so and ends, with nothing written in its folder.
TEST(Arranque, SegundaInstanciaPideLaVentanaDeLaPrimeraYTermina)
{
    TempDir instancia;
    TempDir carpeta;
    TempDir otraCarpeta;
    std::unique_ptr<QProcess> primera(IniciarPrograma(carpeta.path(), instancia.path()));
    QByteArray errores;
    ASSERT_TRUE(EsperarVentana(*primera, errores)) << errores.toStdString();

    std::unique_ptr<QProcess> segunda(IniciarPrograma(otraCarpeta.path(), instancia.path()));
    ASSERT_TRUE(segunda->waitForFinished(60000));
    EXPECT_EQ(segunda->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segunda->exitCode(), 0);
    EXPECT_TRUE(segunda->readAllStandardError().contains(
        "Tovanel ya está abierto. Se muestra su ventana."));
    EXPECT_TRUE(QDir(otraCarpeta.path()).isEmpty())
        << QDir(otraCarpeta.path()).entryList().join(",").toStdString();
    EXPECT_EQ(primera->state(), QProcess::Running);
    primera->kill();
    primera->waitForFinished(5000);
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
    programa->kill();
    programa->waitForFinished(5000);
}

// The engines and services the sign-in page does not use are opened on their first use, so the
// program's start loads none of them: neither the executable nor what it loads needs them.
TEST(Arranque, ElArranqueNoCargaLasBibliotecasQueSeAbrenAlUsarse)
{
    QProcess ldd;
    ldd.start("ldd", { TOVANEL_EXE });
    ASSERT_TRUE(ldd.waitForFinished(30000));
    ASSERT_EQ(ldd.exitCode(), 0);
    const QString cargadas = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    ASSERT_TRUE(cargadas.contains("libQt6Widgets.so")) << cargadas.toStdString();
    for (const char* diferida : { "libsqlcipher.so", "libzip.so", "libodbc.so", "libcurl.so",
             "libcups.so", "libcrypto.so" })
        EXPECT_FALSE(cargadas.contains(diferida)) << diferida << "\n" << cargadas.toStdString();
}

TEST(Arranque, LoQueElProgramaCreaSoloLoLeeSuUsuario)
{
    const MascaraPermisiva mascara;
    TempDir instancia;
    TempDir raiz;
    const QString carpeta = raiz.file("nueva/caja");
    std::unique_ptr<QProcess> programa(IniciarPrograma(carpeta, instancia.path()));
    ASSERT_TRUE(programa->waitForStarted(10000));
    const QString base = carpeta + "/TovanelDesconectado.s3db";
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

// A station that upgrades from a version that left its files open to all: the start makes the
// program folder and the invoice folder 0700 and the configuration, the logs, the database with
// its journal files, the printed invoices and the spooled jobs 0600. The spool folder, named by
// the set-up, keeps its permissions and so do the other files in it, and a link in it does not
// carry the change elsewhere.
TEST(Arranque, LosArchivosDeUnaVersionAnteriorQuedanPrivados)
{
    TempDir instancia;
    TempDir carpeta;
    TempDir spool;
    TempDir fuera;
    const QString base = carpeta.file("TovanelDesconectado.s3db");
    {
        // An earlier start makes the database; then everything is opened up as before.
        std::unique_ptr<QProcess> anterior(IniciarPrograma(carpeta.path(), instancia.path()));
        ASSERT_TRUE(EsperarHasta([&] { return QFile::exists(base + "-wal"); }, 60000));
        anterior->kill();
        anterior->waitForFinished(5000);
    }
    for (const char* nombre : { "Configuracion.ini", "LogOperacionPosDesconectado.txt",
             "LogExcepcionesPosDesconectado.txt" }) {
        QFile archivo(carpeta.file(nombre));
        ASSERT_TRUE(archivo.open(QIODevice::Append));
        archivo.write("\n");
    }
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("Facturas"));
    for (const QString& nuevo : { spool.file("0001-pagina.pdf"), spool.file("ticket-1.txt"),
             carpeta.file("Facturas/Factura-A-1.pdf"), fuera.file("ajeno.txt") }) {
        QFile archivo(nuevo);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(fuera.file("ajeno.txt"), spool.file("0002-enlace.raw")));
    const QStringList archivos = { base, base + "-wal", base + "-shm",
        carpeta.file("Configuracion.ini"), carpeta.file("LogOperacionPosDesconectado.txt"),
        carpeta.file("LogExcepcionesPosDesconectado.txt"), spool.file("0001-pagina.pdf"),
        carpeta.file("Facturas/Factura-A-1.pdf") };
    const QStringList ajenos = { fuera.file("ajeno.txt"), spool.file("ticket-1.txt") };
    for (const QString& archivo : archivos + ajenos)
        ASSERT_EQ(::chmod(QFile::encodeName(archivo).constData(), 0644), 0)
            << archivo.toStdString();
    for (const QString& carpetaAbierta : { carpeta.path(), spool.path(), carpeta.file("Facturas") })
        ASSERT_EQ(::chmod(QFile::encodeName(carpetaAbierta).constData(), 0755), 0);

    std::unique_ptr<QProcess> programa(
        IniciarPrograma(carpeta.path(), instancia.path(), { "--spool", spool.path() }));
    // The spool comes last in the fix-up.
    ASSERT_TRUE(
        EsperarHasta([&] { return PermisosDe(spool.file("0001-pagina.pdf")) == 0600; }, 60000))
        << programa->readAllStandardError().toStdString();

    EXPECT_EQ(PermisosDe(carpeta.path()), 0700);
    EXPECT_EQ(PermisosDe(carpeta.file("Facturas")), 0700);
    for (const QString& archivo : archivos)
        EXPECT_EQ(PermisosDe(archivo), 0600) << archivo.toStdString();
    EXPECT_EQ(PermisosDe(spool.path()), 0755);
    for (const QString& archivo : ajenos)
        EXPECT_EQ(PermisosDe(archivo), 0644) << archivo.toStdString();
    programa->kill();
    programa->waitForFinished(5000);
}

// A database folder named by RUTABD may be shared with others: the start makes the database
// private and leaves the folder as it was.
TEST(Arranque, LaCarpetaCompartidaDeLaBaseDeDatosNoCambia)
{
    TempDir instancia;
    TempDir carpeta;
    TempDir compartida;
    ASSERT_EQ(::chmod(QFile::encodeName(compartida.path()).constData(), 0770), 0);
    QFile ini(carpeta.file("Configuracion.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Configuracion]\r\nRUTABD=" + QFile::encodeName(compartida.path()) + "/\r\n");
    ini.close();
    const QString base = compartida.file("TovanelDesconectado.s3db");
    // An invoice printed earlier: the fix-up reaches it after the database folder.
    ASSERT_TRUE(QDir(compartida.path()).mkdir("Facturas"));
    const QString factura = compartida.file("Facturas/Factura-A-1.pdf");
    QFile(factura).open(QIODevice::WriteOnly);
    ASSERT_EQ(::chmod(QFile::encodeName(factura).constData(), 0644), 0);

    std::unique_ptr<QProcess> programa(IniciarPrograma(carpeta.path(), instancia.path()));
    ASSERT_TRUE(EsperarHasta([&] { return PermisosDe(factura) == 0600; }, 60000))
        << programa->readAllStandardError().toStdString();

    EXPECT_EQ(PermisosDe(base), 0600);
    EXPECT_EQ(PermisosDe(compartida.file("Facturas")), 0700);
    EXPECT_EQ(PermisosDe(compartida.path()), 0770);
    EXPECT_EQ(PermisosDe(carpeta.path()), 0700);
    programa->kill();
    programa->waitForFinished(5000);
}

}
