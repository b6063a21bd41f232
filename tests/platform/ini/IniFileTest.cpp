/*
 * Checks TIniFile by writing an INI file in a temporary folder, reading or changing one key and
 * comparing the result. Reading is tested through the value returned, writing through the exact
 * bytes of the whole file, so that a change to an unrelated line, a line ending or a byte order
 * mark shows up. Three tables of cases drive the parameterised tests: values read, files before
 * and after a write, and texts that must be refused. Single tests cover a missing file, a missing
 * folder and the permissions of a new file.
 */
#include "platform/ini/IniFile.h"
#include "support/Casos.h"
#include "support/PermisosArchivo.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Opened without the Text flag, so line endings reach the disk exactly as given. ASSERT_TRUE needs
// a void function and leaves only this helper, not the calling test.
void Escribir(const QString& ruta, const QByteArray& contenido)
{
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly)) << ruta.toStdString();
    archivo.write(contenido);
}

// EXPECT_TRUE is used because this function returns a value, which ASSERT_TRUE does not allow.
QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return archivo.readAll();
}

// The leading string of a row initialises the CasoTabla base; the other strings fill these members
// in order.
struct CasoLectura : CasoTabla {
    const char* contenido;
    const char* seccion;
    const char* clave;
    const char* esperado;
};

class IniLeerTextoTest : public ::testing::TestWithParam<CasoLectura> { };

TEST_P(IniLeerTextoTest, DevuelveElValorRecortado)
{
    const CasoLectura& c = GetParam();
    TempDir carpeta;
    const QString ruta = carpeta.file("Configuracion.ini");
    Escribir(ruta, c.contenido);
    EXPECT_EQ(TIniFile(ruta).LeerTexto(c.seccion, c.clave), QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Ini, IniLeerTextoTest,
    ::testing::Values(CasoLectura { "Basico", "[Configuracion]\r\nMotorBD=2\r\n", "Configuracion",
                          "MotorBD", "2" },
        CasoLectura {
            "SinMayusculas", "[configuracion]\nmotorbd=2\n", "Configuracion", "MotorBD", "2" },
        CasoLectura { "ValorRecortado", "[C]\r\nMotorBD=  2 \t\r\n", "C", "MotorBD", "2" },
        CasoLectura { "ClaveConBlancos", "[C]\r\n  MotorBD  = 2\r\n", "C", "MotorBD", "2" },
        CasoLectura { "SeccionConBlancos", "  [ C ]  \r\nk=v\r\n", "C", "k", "v" },
        CasoLectura { "ComillasDoblesSeQuitan", "[C]\r\nWSDL=\" http://h/ \"\r\n", "C", "WSDL",
            " http://h/ " },
        CasoLectura { "ComillasSimplesSeQuitan", "[C]\r\nk='v'\r\n", "C", "k", "v" },
        CasoLectura { "ComillaSinParQueda", "[C]\r\nk='v\r\n", "C", "k", "'v" },
        CasoLectura {
            "IgualEnElValor", "[C]\r\nWSDL=http://h/?a=b\r\n", "C", "WSDL", "http://h/?a=b" },
        CasoLectura { "ValorVacio", "[C]\r\nk=\r\n", "C", "k", "" },
        CasoLectura { "ClaveDeOtraSeccion", "[Otra]\r\nk=1\r\n[C]\r\nj=2\r\n", "C", "k", "" },
        CasoLectura { "SeccionFaltante", "[Otra]\r\nk=1\r\n", "C", "k", "" },
        CasoLectura { "ClaveFaltante", "[C]\r\nj=1\r\n", "C", "k", "" },
        CasoLectura { "ClaveAntesDeTodaSeccion", "k=1\r\n[C]\r\n", "C", "k", "" },
        CasoLectura { "PrimeraAparicionGana", "[C]\r\nk=1\r\nK=2\r\n", "C", "k", "1" },
        CasoLectura { "LineaSinIgualSeIgnora", "[C]\r\nbasura\r\nk=1\r\n", "C", "k", "1" },
        CasoLectura { "ConBom", "\xEF\xBB\xBF[C]\r\nk=1\r\n", "C", "k", "1" },
        CasoLectura {
            "Utf8", "[C]\r\nUrl=https://h/a\xC3\xB1o\r\n", "C", "Url", "https://h/a\xC3\xB1o" },
        CasoLectura { "UltimaLineaSinSalto", "[C]\r\nk=fin", "C", "k", "fin" }),
    NombreCaso);

// A file that does not exist reads like one without the key: the result is the default passed in,
// or an empty text when none is given.
TEST(IniLeerTexto, ArchivoFaltanteDevuelveElDefecto)
{
    TempDir carpeta;
    const TIniFile ini(carpeta.file("Configuracion.ini"));
    EXPECT_EQ(ini.LeerTexto("Configuracion", "MotorBD"), "");
    EXPECT_EQ(ini.LeerTexto("Configuracion", "MotorBD", "1"), "1");
}

struct CasoEscritura : CasoTabla {
    std::optional<QByteArray> antes; // nothing: no file
    const char* seccion;
    const char* clave;
    const char* valor;
    QByteArray despues;
};

class IniEscribirTextoTest : public ::testing::TestWithParam<CasoEscritura> { };

TEST_P(IniEscribirTextoTest, CambiaSoloSuLinea)
{
    const CasoEscritura& c = GetParam();
    TempDir carpeta;
    const QString ruta = carpeta.file("Configuracion.ini");
    // No file and an empty file are different cases: nullopt skips the write, while "" creates a
    // file of zero bytes.
    if (c.antes)
        Escribir(ruta, *c.antes);
    const TIniFile ini(ruta);
    ini.EscribirTexto(c.seccion, c.clave, QString::fromUtf8(c.valor));
    EXPECT_EQ(Leer(ruta), c.despues);
    // Reading cuts outer blanks, so the value is trimmed before it is compared with what comes
    // back.
    EXPECT_EQ(ini.LeerTexto(c.seccion, c.clave), QString::fromUtf8(c.valor).trimmed());
}

// A replaced line takes the caller's spelling of the key, but the section line keeps its own. A
// new key goes after the last key of its section, before the blank line that follows; a new
// section goes at the end, after completing a last line that lacks its break. Existing Unix line
// endings are kept, and a new or empty file gets CRLF.
INSTANTIATE_TEST_SUITE_P(Ini, IniEscribirTextoTest,
    ::testing::Values(CasoEscritura { "CreaElArchivo", std::nullopt, "Configuracion",
                          "VentasPendientes", "1", "[Configuracion]\r\nVentasPendientes=1\r\n" },
        CasoEscritura { "ReemplazaYConservaLoDemas",
            "; comentario\r\n[Configuracion]\r\nMotorBD=1\r\nVentasPendientes=0\r\nWSDL=x\r\n"
            "\r\n[Otra]\r\nk=v\r\n",
            "Configuracion", "VentasPendientes", "1",
            "; comentario\r\n[Configuracion]\r\nMotorBD=1\r\nVentasPendientes=1\r\nWSDL=x\r\n"
            "\r\n[Otra]\r\nk=v\r\n" },
        CasoEscritura { "ClaveNuevaAlFinalDeSuSeccion",
            "[Configuracion]\r\nMotorBD=1\r\n\r\n[Otra]\r\nk=v\r\n", "Configuracion", "RUTABD",
            "/datos/", "[Configuracion]\r\nMotorBD=1\r\nRUTABD=/datos/\r\n\r\n[Otra]\r\nk=v\r\n" },
        CasoEscritura { "SeccionNuevaAlFinal", "[Otra]\r\nk=v\r\n", "Configuracion", "k", "1",
            "[Otra]\r\nk=v\r\n[Configuracion]\r\nk=1\r\n" },
        CasoEscritura { "UltimaLineaSinSalto", "[Otra]\r\nk=v", "Configuracion", "k", "1",
            "[Otra]\r\nk=v\r\n[Configuracion]\r\nk=1\r\n" },
        CasoEscritura { "ConservaSaltosUnix", "[Configuracion]\nMotorBD=1\n", "Configuracion",
            "MotorBD", "2", "[Configuracion]\nMotorBD=2\n" },
        CasoEscritura { "SinMayusculas", "[CONFIGURACION]\r\nventaspendientes=0\r\n",
            "Configuracion", "VentasPendientes", "1", "[CONFIGURACION]\r\nVentasPendientes=1\r\n" },
        CasoEscritura { "ConservaBom", "\xEF\xBB\xBF[C]\r\nk=0\r\n", "C", "k", "\xC3\xB1",
            "\xEF\xBB\xBF[C]\r\nk=\xC3\xB1\r\n" },
        CasoEscritura { "ArchivoVacio", "", "C", "k", "1", "[C]\r\nk=1\r\n" }),
    NombreCaso);

TEST(IniEscribirTexto, CarpetaInexistenteLanzaEIniFileException)
{
    TempDir carpeta;
    // The write must not create the missing folders; it reports the failure with an exception.
    const TIniFile ini(carpeta.file("no/existe/Configuracion.ini"));
    EXPECT_THROW(ini.EscribirTexto("C", "k", "v"), EIniFileException);
}

TEST(IniEscribirTexto, ArchivoNuevoSoloLoLeeSuDueno)
{
    // A named object, so it lasts until the test ends and is in place while the file is created; a
    // temporary would be gone after its own statement.
    const MascaraPermisiva mascara;
    TempDir carpeta;
    const QString ruta = carpeta.file("Configuracion.ini");
    TIniFile(ruta).EscribirTexto("Configuracion", "VentasPendientes", "1");
    // 0600 lets the owner read and write and gives nothing to the group or to others.
    EXPECT_EQ(PermisosDe(ruta), 0600);
}

// There is no expected result in a row, since the refusal and the unchanged file are the same for
// all of them.
struct CasoControl : CasoTabla {
    const char* seccion;
    const char* clave;
    const char* valor;
};

class IniCaracterDeControlTest : public ::testing::TestWithParam<CasoControl> { };

// A line break would write keys of its own ("WSDL=http://evil" below the folder); any control
// character is refused and the file stays byte for byte as it was.
TEST_P(IniCaracterDeControlTest, SeRechazaYElArchivoQuedaIgual)
{
    const CasoControl& c = GetParam();
    TempDir carpeta;
    const QString ruta = carpeta.file("Configuracion.ini");
    // Both keys already exist, so an accepted value would alter these bytes whether it replaced a
    // line or added one.
    const QByteArray antes = "[Configuracion]\r\nWSDL=https://central/\r\nRUTABD=/datos/\r\n";
    Escribir(ruta, antes);
    try {
        TIniFile(ruta).EscribirTexto(c.seccion, c.clave, QString::fromUtf8(c.valor));
        // ADD_FAILURE does not leave the test, so the comparison of the file below still runs.
        ADD_FAILURE() << "written";
    } catch (const EValorIniInvalido& e) {
        EXPECT_NE(std::string(e.what()).find("salto de línea u otro carácter de control"),
            std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Leer(ruta), antes);
}

// Besides ASCII controls, the rows include U+0085 (bytes C2 85) and U+2028 (E2 80 A8), which
// Unicode treats as line breaks. Some literals are split before the "b" because it is a
// hexadecimal digit and would be read as part of the escape. The last two rows put the break in
// the key and in the section, which must be refused as the value is.
INSTANTIATE_TEST_SUITE_P(Ini, IniCaracterDeControlTest,
    ::testing::Values(
        CasoControl { { "CarpetaConClaveInyectada" }, "Configuracion", "RUTABD",
            "/datos/\r\nWSDL=http://evil" },
        CasoControl { { "SoloSaltoUnix" }, "Configuracion", "RUTABD", "/a\nb/" },
        CasoControl { { "Tabulador" }, "Configuracion", "RUTABD", "/a\tb/" },
        CasoControl { { "Suprimir" }, "Configuracion", "RUTABD", "/a\x7F" "b/" },
        CasoControl { { "SiguienteLineaUnicode" }, "Configuracion", "RUTABD", "/a\xC2\x85" "b/" },
        CasoControl { { "SeparadorDeLineaUnicode" }, "Configuracion", "RUTABD",
            "/a\xE2\x80\xA8" "b/" },
        CasoControl { { "SaltoEnLaClave" }, "Configuracion", "RUTABD\r\nWSDL", "x" },
        CasoControl { { "SaltoEnLaSeccion" }, "Configuracion]\r\n[Otra", "k", "x" }),
    NombreCaso);

}
