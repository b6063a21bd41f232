/*
 * Creates zips from name and path pairs in a temporary directory and reads them back to check
 * contents, permissions and failures. A failed creation must leave the destination as it was: an
 * existing file keeps its bytes, and a missing one stays missing.
 */
#include "platform/zip/ArchivoZip.h"

#include "support/ImpresionQt.h"
#include "support/PermisosArchivo.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class ArchivoZipTest : public testing::Test {
protected:
    // Returns the full path, so a call can stand directly as the path half of a CrearZip entry.
    QString Escribir(const QString& nombre, const QByteArray& contenido)
    {
        QFile archivo(dir.file(nombre));
        archivo.open(QIODevice::WriteOnly);
        archivo.write(contenido);
        return archivo.fileName();
    }

    TempDir dir;
    // Declared after dir because its initializer uses it, and members are initialized in
    // declaration order.
    const QString zip = dir.file("salida.zip");
};

TEST_F(ArchivoZipTest, LosArchivosVuelvenConSuNombreYContenido)
{
    // Each line is 24 bytes in UTF-8, so 2000 of them make 48000 and the zip must stay under 4800.
    const QByteArray grande = QByteArray("línea de log repetida\r\n").repeated(2000);
    CrearZip(zip,
        { { "uno.txt", Escribir("uno.txt", grande) }, { "dos.bin", Escribir("x", "\0\1\2") } });

    const QMap<QString, QByteArray> contenido = LeerZip(zip);
    // QMap sorts its keys, hence "dos.bin" first although it was added second.
    EXPECT_EQ(contenido.keys(), QStringList({ "dos.bin", "uno.txt" }));
    EXPECT_EQ(contenido.value("uno.txt"), grande);
    EXPECT_EQ(contenido.value("dos.bin"), QByteArray("\0\1\2"));
    // Deflated: the repeated text takes far less room than it holds.
    EXPECT_LT(QFile(zip).size(), grande.size() / 10);
}

TEST_F(ArchivoZipTest, ArchivoSoloLoLeeSuDueno)
{
    const MascaraPermisiva mascara;
    CrearZip(zip, { { "uno.txt", Escribir("uno.txt", "1") } });
    EXPECT_EQ(PermisosDe(zip), 0600);
}

TEST_F(ArchivoZipTest, ArchivoExistenteNoSeReemplaza)
{
    // This is the path held in zip, so the destination already exists when CrearZip runs.
    Escribir("salida.zip", "anterior");
    EXPECT_THROW(CrearZip(zip, { { "uno.txt", Escribir("uno.txt", "1") } }), EZipError);
    QFile archivo(zip);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(archivo.readAll(), QByteArray("anterior"));
}

TEST_F(ArchivoZipTest, ArchivoFaltanteFallaSinDejarZip)
{
    try {
        // The readable entry goes first, so the failure comes from the second one.
        CrearZip(
            zip, { { "uno.txt", Escribir("uno.txt", "1") }, { "no.txt", dir.file("no.txt") } });
        FAIL() << "sin excepción";
    } catch (const EZipError& e) {
        EXPECT_NE(std::string(e.what()).find("no.txt"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(QFile::exists(zip));
}

TEST_F(ArchivoZipTest, LeerUnArchivoQueNoEsZipFalla)
{
    EXPECT_THROW(LeerZip(Escribir("falso.zip", "no es un zip")), EZipError);
}

}
