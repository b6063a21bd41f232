/*
 * Checks, on real temporary folders, the helpers that create folders and files open to their owner
 * alone. The cases read the mode bits back with PermisosDe and compare them in octal, so a result
 * counts only once it is on disk. Several run under MascaraPermisiva, where a plain QFile comes
 * out as 0644, so a private mode has to be the helper's own doing. What already exists keeps its
 * mode until HacerPrivado or HacerCarpetaPrivada is called on it.
 */
#include "platform/rtl/ArchivosPrivados.h"

#include "support/PermisosArchivo.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(ArchivosPrivados, CarpetasCreadasSonDelDuenoYLasExistentesNoCambian)
{
    const MascaraPermisiva mascara;
    TempDir dir;
    // The root gets 0750, which is neither the 0700 under test nor the 0755 a plain mkdir gives,
    // so the last mode check would show a rewrite in either direction.
    ASSERT_TRUE(QFile::setPermissions(dir.path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup));

    EXPECT_TRUE(CrearCarpetaPrivada(dir.file("a/b/c")));

    EXPECT_EQ(PermisosDe(dir.file("a")), 0700);
    EXPECT_EQ(PermisosDe(dir.file("a/b")), 0700);
    EXPECT_EQ(PermisosDe(dir.file("a/b/c")), 0700);
    EXPECT_EQ(PermisosDe(dir.path()), 0750);
    // Creating a path that is already there counts as success.
    EXPECT_TRUE(CrearCarpetaPrivada(dir.file("a/b/c")));
}

TEST(ArchivosPrivados, CarpetaBajoUnArchivoNoSePuedeCrear)
{
    TempDir dir;
    QFile archivo(dir.file("archivo"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    EXPECT_FALSE(CrearCarpetaPrivada(dir.file("archivo/sub")));
}

TEST(ArchivosPrivados, ArchivoNuevoVacioDelDuenoYElExistenteIntacto)
{
    const MascaraPermisiva mascara;
    TempDir dir;
    const QString nuevo = dir.file("nuevo.s3db");
    EXPECT_TRUE(CrearArchivoPrivado(nuevo));
    EXPECT_EQ(PermisosDe(nuevo), 0600);
    EXPECT_EQ(QFile(nuevo).size(), 0);

    const QString existente = dir.file("existente");
    QFile archivo(existente);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("datos");
    archivo.close();
    // Without this check the mask itself could be giving private modes, and the 0600 expected
    // above would prove nothing.
    ASSERT_EQ(PermisosDe(existente), 0644);
    EXPECT_TRUE(CrearArchivoPrivado(existente));
    EXPECT_EQ(PermisosDe(existente), 0644);
    // The five bytes of "datos" are still there: the existing file was not truncated.
    EXPECT_EQ(QFile(existente).size(), 5);

    EXPECT_TRUE(HacerPrivado(existente));
    EXPECT_EQ(PermisosDe(existente), 0600);
    // The parent "no" is missing: unlike CrearCarpetaPrivada, this call does not make the folders
    // above.
    EXPECT_FALSE(CrearArchivoPrivado(dir.file("no/existe")));
    EXPECT_FALSE(HacerPrivado(dir.file("no/existe")));
}

TEST(ArchivosPrivados, MascaraDelProcesoDejaPrivadoLoQueCualquieraCree)
{
    const MascaraPermisiva previa;
    // Called with the permissive mask in force, so the private modes below can come only from this
    // call.
    RestringirArchivosNuevos();
    TempDir dir;
    QFile archivo(dir.file("de-otra-biblioteca"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("carpeta"));
    EXPECT_EQ(PermisosDe(archivo.fileName()), 0600);
    EXPECT_EQ(PermisosDe(dir.file("carpeta")), 0700);
}

// A link is never followed: neither the link to a file nor the link to a folder changes what it
// points to, and each is refused. A folder is not a file, nor a file a folder.
TEST(ArchivosPrivados, UnEnlaceNoSeSigueYSeRechaza)
{
    const MascaraPermisiva mascara;
    TempDir dir;
    TempDir fuera;
    QFile ajeno(fuera.file("ajeno.txt"));
    ASSERT_TRUE(ajeno.open(QIODevice::WriteOnly));
    ajeno.close();
    ASSERT_TRUE(QDir(fuera.path()).mkdir("carpeta"));
    ASSERT_EQ(PermisosDe(ajeno.fileName()), 0644);
    ASSERT_EQ(PermisosDe(fuera.file("carpeta")), 0755);
    ASSERT_TRUE(QFile::link(ajeno.fileName(), dir.file("enlace.txt")));
    ASSERT_TRUE(QFile::link(fuera.file("carpeta"), dir.file("enlace-carpeta")));

    EXPECT_FALSE(HacerPrivado(dir.file("enlace.txt")));
    EXPECT_FALSE(HacerCarpetaPrivada(dir.file("enlace-carpeta")));
    EXPECT_FALSE(HacerPrivado(fuera.file("carpeta")));
    EXPECT_FALSE(HacerCarpetaPrivada(ajeno.fileName()));

    EXPECT_EQ(PermisosDe(ajeno.fileName()), 0644);
    EXPECT_EQ(PermisosDe(fuera.file("carpeta")), 0755);
    // The same folder is accepted by its real path, so the refusal above was due to the link.
    EXPECT_TRUE(HacerCarpetaPrivada(fuera.file("carpeta")));
    EXPECT_EQ(PermisosDe(fuera.file("carpeta")), 0700);
}

}
