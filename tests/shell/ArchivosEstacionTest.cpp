#include "shell/ArchivosEstacion.h"

#include "core/EntornoApp.h"
#include "printing/DestinoImpresion.h"

#include "support/PermisosArchivo.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A file with `permisos`, made whatever the process mask.
void Crear(const QString& ruta, int permisos)
{
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly)) << ruta.toStdString();
    archivo.close();
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), mode_t(permisos)), 0);
}

class ArchivosEstacionTest : public ::testing::Test {
protected:
    ~ArchivosEstacionTest() override { EstablecerCarpetaSpool(QString()); }

    EntornoApp entorno;
    TempDir spool;
    TempDir fuera;
};

// The spool folder is shared with whoever reads it: only the jobs the spool names become the
// user's own, every other file there keeps its permissions, and so does the folder.
TEST_F(ArchivosEstacionTest, EnElSpoolSoloSusTrabajosSeHacenPrivados)
{
    ASSERT_EQ(::chmod(QFile::encodeName(spool.path()).constData(), 0755), 0);
    EstablecerCarpetaSpool(spool.path());
    const QStringList propios = { "0001-pagina.pdf", "0002-Printer Test.raw", "0003-remision.pdf",
        "0004-pagina.pdf.part", "S2-0001-pagina.pdf" };
    const QStringList ajenos = { "ticket-1.txt", "0005-lector.log", "pagina.pdf",
        "S1-0001-pagina.pdf", "S2-pagina.pdf", "0006-pagina.pdf.bak" };
    for (const QString& nombre : propios + ajenos)
        Crear(spool.file(nombre), 0644);

    HacerPrivadosArchivosEstacion();

    for (const QString& nombre : propios)
        EXPECT_EQ(PermisosDe(spool.file(nombre)), 0600) << nombre.toStdString();
    for (const QString& nombre : ajenos)
        EXPECT_EQ(PermisosDe(spool.file(nombre)), 0644) << nombre.toStdString();
    EXPECT_EQ(PermisosDe(spool.path()), 0755);
}

// "Facturas" beside the database that is a link to a folder elsewhere: neither that folder nor
// the invoices in it change, while the program's own files are made private.
TEST_F(ArchivosEstacionTest, UnaCarpetaFacturasEnlazadaNoSeToca)
{
    ASSERT_EQ(::chmod(QFile::encodeName(fuera.path()).constData(), 0755), 0);
    Crear(fuera.file("Factura-A-1.pdf"), 0644);
    Crear(entorno.Archivo("Configuracion.ini"), 0644);
    ASSERT_TRUE(QFile::link(fuera.path(), entorno.Archivo("Facturas")));

    HacerPrivadosArchivosEstacion();

    EXPECT_EQ(PermisosDe(fuera.path()), 0755);
    EXPECT_EQ(PermisosDe(fuera.file("Factura-A-1.pdf")), 0644);
    EXPECT_EQ(PermisosDe(entorno.Archivo("Configuracion.ini")), 0600);
}

// A link among the program's files, named as one of them, changes neither itself nor what it
// points to.
TEST_F(ArchivosEstacionTest, UnEnlaceConNombreDeArchivoPropioNoSeSigue)
{
    Crear(fuera.file("ajeno.ini"), 0644);
    ASSERT_TRUE(QFile::link(fuera.file("ajeno.ini"), entorno.Archivo("Configuracion.ini")));
    ASSERT_TRUE(QDir(entorno.Carpeta()).mkdir("Facturas"));
    Crear(entorno.Archivo("Facturas/Factura-A-1.pdf"), 0644);

    HacerPrivadosArchivosEstacion();

    EXPECT_EQ(PermisosDe(fuera.file("ajeno.ini")), 0644);
    EXPECT_EQ(PermisosDe(entorno.Archivo("Facturas")), 0700);
    EXPECT_EQ(PermisosDe(entorno.Archivo("Facturas/Factura-A-1.pdf")), 0600);
}

}
