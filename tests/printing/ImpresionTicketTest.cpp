/*
 * Prints tickets into a temporary spool folder and reads back the files they leave, comparing raw
 * printer strings byte for byte and PDFs by their page count. The fixture points the process-wide
 * spool setting at that folder, so the order is to fill the memo, print, then list the folder by
 * name. Shown messages and the exception log of the temporary database tell apart the failures the
 * user sees from those that are only recorded. The remaining tests go below the ticket, to
 * destinations and raw escapes, and beside it, to the logo and font settings read from the
 * database.
 */
#include "printing/ImpresionTicket.h"

#include "core/BaseDatosTemporal.h"
#include "platform/ui/Mensajes.h"
#include "printing/CadenaCruda.h"
#include "printing/DestinoImpresion.h"
#include "printing/MemoFormato.h"

#include "support/ImpresionQt.h"
#include "support/PermisosArchivo.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as an empty array, so a missing job shows up as a failed
// comparison in the test that asked for it.
QByteArray LeerArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    archivo.open(QIODevice::ReadOnly);
    return archivo.readAll();
}

int PaginasPdf(const QByteArray& pdf)
{
    // The lookahead leaves out the "/Type /Pages" node of the page tree; without it a one-page PDF
    // would count as two. Latin-1 maps each byte to one character, so binary streams in the PDF
    // cannot upset the conversion.
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(pagina));
}

// PNG is lossless, so a pixel read back after the database round trip can be compared exactly.
QByteArray Png(const QImage& imagen)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    return bytes;
}

class ImpresionTicketTest : public ::testing::Test {
protected:
    ImpresionTicketTest() { EstablecerCarpetaSpool(spool.path()); }
    // The body runs before the members are destroyed, so the setting is cleared while the folder
    // still exists and no later test prints into a deleted one.
    ~ImpresionTicketTest() override { EstablecerCarpetaSpool(QString()); }

    // Sorting by name gives the print order, since job numbers are padded to four digits. Folders
    // are not listed.
    QStringList Spool() const { return QDir(spool.path()).entryList(QDir::Files, QDir::Name); }
    QByteArray Archivo(const QString& nombre) const { return LeerArchivo(spool.file(nombre)); }

    void Ticket(const QStringList& lineas, bool cortar, bool cajon)
    {
        for (const QString& linea : lineas)
            memo.Add(linea);
        memo.SetCortarPapel(cortar);
        memo.SetAbrirCajon(cajon);
    }

    // Declared first and so destroyed last: the database outlives the other members.
    BaseDatosTemporal bd;
    TempDir spool;
    TMemoFormato memo;
    ContestadorMensajes mensajes;
};

// A single ticket can give three jobs, the page and one raw job per switch, all numbered in one
// sequence.
TEST_F(ImpresionTicketTest, CorteYCajonDanLaPaginaYLuegoDosTrabajosConElCortePrimero)
{
    Ticket({ "TIENDA DEMO", "TOTAL 10.00" }, true, true);
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});
    EXPECT_EQ(Spool(),
        (QStringList { "0001-pagina.pdf", "0002-Printer Test.raw", "0003-Printer Test.raw" }));
    EXPECT_EQ(PaginasPdf(Archivo("0001-pagina.pdf")), 1);
    // 1b 40 resets the printer and 1b 69 cuts the paper; each is followed by 0a 0d.
    EXPECT_EQ(Archivo("0002-Printer Test.raw"), QByteArray::fromHex("1b400a0d1b690a0d"));
    // The drawer job has its own reset, then 1b 70 with the pin 00 and the pulse times 64 and fa.
    EXPECT_EQ(Archivo("0003-Printer Test.raw"), QByteArray::fromHex("1b400a0d1b700064fa0a0d"));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// Neither "nueva" nor "spool" exists beforehand, so both levels are created by the code under test
// and both must come out as 0700.
TEST_F(ImpresionTicketTest, LaCarpetaYLosTrabajosDelSpoolSonSoloDelUsuario)
{
    // Must live until the jobs are written: the modes checked below have to come from the spool
    // code itself, not from a strict process mask.
    const MascaraPermisiva mascara;
    const QString carpeta = spool.file("nueva/spool");
    EstablecerCarpetaSpool(carpeta);
    Ticket({ "TIENDA DEMO" }, true, false);
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});
    const QStringList trabajos = QDir(carpeta).entryList(QDir::Files, QDir::Name);
    // An assertion, because the loop below would pass without checking anything on an empty list.
    ASSERT_EQ(trabajos, (QStringList { "0001-pagina.pdf", "0002-Printer Test.raw" }));
    EXPECT_EQ(PermisosDe(spool.file("nueva")), 0700);
    EXPECT_EQ(PermisosDe(carpeta), 0700);
    for (const QString& trabajo : trabajos)
        EXPECT_EQ(PermisosDe(QDir(carpeta).filePath(trabajo)), 0600) << trabajo.toStdString();
}

// With both switches off there is no raw job at all, not even one with the printer reset.
TEST_F(ImpresionTicketTest, SinInterruptoresSoloLaPagina)
{
    Ticket({ "uno" }, false, false);
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});
    EXPECT_EQ(Spool(), QStringList { "0001-pagina.pdf" });
}

// The second print goes on at 3 because the first took 1 for the page and 2 for the drawer;
// nothing is overwritten.
TEST_F(ImpresionTicketTest, LaNumeracionSigueTrasLosArchivosExistentes)
{
    Ticket({ "uno" }, false, true);
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});
    EXPECT_EQ(Spool(),
        (QStringList { "0001-pagina.pdf", "0002-Printer Test.raw", "0003-pagina.pdf",
            "0004-Printer Test.raw" }));
}

// A job number at the end of a 32-bit count, or beyond any count, does not stop the spool: the
// numbering goes on past the first and leaves the second out.
TEST_F(ImpresionTicketTest, UnNumeroEnormeNoDetieneLosTrabajosSiguientes)
{
    // 2147483647 is the largest signed 32-bit value, so the next job needs a wider count; the
    // 23-digit number does not fit in 64 bits either. The files stay empty, as only their names
    // matter.
    for (const char* nombre :
        { "2147483647-pagina.pdf", "99999999999999999999999-Printer Test.raw" }) {
        QFile existente(spool.file(nombre));
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    }
    Ticket({ "uno" }, false, true);
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});

    EXPECT_EQ(mensajes.Textos(), QStringList());
    // Two prints of two jobs each take 2147483648 to 2147483651.
    EXPECT_EQ(Spool(),
        (QStringList { "2147483647-pagina.pdf", "2147483648-pagina.pdf",
            "2147483649-Printer Test.raw", "2147483650-pagina.pdf", "2147483651-Printer Test.raw",
            "99999999999999999999999-Printer Test.raw" }));
}

// After job 999999999999999998, the spool's last number, every print used to fail. The numbering
// now says so once in the log and goes on in a new series of names.
TEST_F(ImpresionTicketTest, ElUltimoNumeroEmpiezaUnaSerieNuevaYLoDiceUnaVez)
{
    QFile ultimo(spool.file("999999999999999998-pagina.pdf"));
    ASSERT_TRUE(ultimo.open(QIODevice::WriteOnly));
    Ticket({ "uno" }, false, true);
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});

    EXPECT_EQ(mensajes.Textos(), QStringList());
    // The second print continues S2 at 0003 instead of opening another series, which is also why
    // the log line is expected just once.
    EXPECT_EQ(Spool(),
        (QStringList { "999999999999999998-pagina.pdf", "S2-0001-pagina.pdf",
            "S2-0002-Printer Test.raw", "S2-0003-pagina.pdf", "S2-0004-Printer Test.raw" }));
    EXPECT_EQ(PaginasPdf(Archivo("S2-0003-pagina.pdf")), 1);
    EXPECT_EQ(bd.LogExcepciones().count("El spool llegó a su último número de trabajo "
                                        "(999999999999999998); los trabajos siguientes empiezan "
                                        "la serie S2"),
        1)
        << bd.LogExcepciones().toStdString();
}

// A folder that holds the last job of the last series still prints: each job takes a series
// the folder does not hold.
TEST_F(ImpresionTicketTest, ConLaUltimaSerieLlenaSigueImprimiendo)
{
    // The first name leaves no higher series to move to, and the second makes S2 a series already
    // in use.
    for (const char* nombre :
        { "S999999999999999998-999999999999999998-pagina.pdf", "S2-0007-pagina.pdf" }) {
        QFile existente(spool.file(nombre));
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    }
    Ticket({ "uno" }, false, false);
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});

    EXPECT_EQ(mensajes.Textos(), QStringList());
    // The first print takes S3, the lowest free series from S2 up; the second finds S3 in the
    // folder and takes S4. Each starts at 0001, and S2 is not continued at 0008.
    EXPECT_EQ(Spool(),
        (QStringList { "S2-0007-pagina.pdf", "S3-0001-pagina.pdf", "S4-0001-pagina.pdf",
            "S999999999999999998-999999999999999998-pagina.pdf" }));
}

// Both switches are on to show that an empty printer name stops the raw jobs as well as the page.
TEST_F(ImpresionTicketTest, SinImpresoraAsignadaAvisaYNoImprimeNada)
{
    Ticket({ "uno" }, true, true);
    ImprimirTicketEn(QString(), memo, {});
    EXPECT_EQ(mensajes.Textos(),
        QStringList { "No hay impresoras asignadas, favor de verificar su configuración" });
    EXPECT_EQ(Spool(), QStringList());
}

TEST_F(ImpresionTicketTest, UnaPaginaFallidaSeRegistraYLasCadenasSiguenSaliendo)
{
    // A folder in the way of the page's file makes the page fail.
    QDir(spool.path()).mkpath("0001-pagina.pdf.part");
    Ticket({ "uno" }, true, true);
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});
    // The failed page uses up no number, so the cut becomes job 1 and the drawer job 2. The
    // failure goes to the log only, with no message to the user.
    EXPECT_EQ(Spool(), (QStringList { "0001-Printer Test.raw", "0002-Printer Test.raw" }));
    EXPECT_TRUE(bd.LogExcepciones().contains("EErrorImpresion Error Impresión Ticket: "))
        << bd.LogExcepciones().toStdString();
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// An empty memo is still a ticket: the page file is written without any line.
TEST_F(ImpresionTicketTest, UnTicketVacioImprimeUnaPaginaVacia)
{
    ImprimirTicketEn(NombreImpresoraSpool, memo, {});
    EXPECT_EQ(Spool(), QStringList { "0001-pagina.pdf" });
}

TEST_F(ImpresionTicketTest, UnPdfDeTresLineasTieneUnaPagina)
{
    const TempDir salida;
    bool dibujado = false;
    // The width follows from 8 dots per millimetre: 80 x 8 = 640.
    DestinoPdf(salida.file("ticket.pdf"))->ImprimirPagina(100, [&](QPainter&, const QRect& pagina) {
        dibujado = true;
        EXPECT_EQ(pagina.width(), 640); // 80 mm at 203 dpi
    });
    // Proves that the callback ran; otherwise the width check inside it could be skipped
    // unnoticed.
    EXPECT_TRUE(dibujado);
    EXPECT_EQ(PaginasPdf(LeerArchivo(salida.file("ticket.pdf"))), 1);
    // A PDF destination takes pages only and answers false to raw bytes.
    EXPECT_FALSE(DestinoPdf(salida.file("otro.pdf"))->EnviarCrudo("x"));
}

// The caller learns of the unknown name from the false result alone: no message and no file.
TEST_F(ImpresionTicketTest, CrudoAImpresoraDesconocidaNoEnviaNada)
{
    EXPECT_FALSE(WriteRawDataToPrinter("NoExiste", CadenaCortarPapel));
    EXPECT_EQ(Spool(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(ImpresionTicketTest, CrudoConEscapeMaloEnviaLoAnteriorYDaFalso)
{
    // The doubled backslash hands over the text \x1, an escape one hex digit short. The "AB"
    // before it has already gone out as job 1, so false does not mean that nothing was sent.
    EXPECT_FALSE(WriteRawDataToPrinter(NombreImpresoraSpool, "AB\\x1"));
    EXPECT_TRUE(WriteRawDataToPrinter(NombreImpresoraSpool, "\\x1B@"));
    EXPECT_EQ(Archivo("0001-Printer Test.raw"), "AB");
    EXPECT_EQ(Archivo("0002-Printer Test.raw"), QByteArray::fromHex("1b40"));
}

// Turning the spool off takes its name out of the printer list and makes opening it give a null
// destination, which callers must check.
TEST_F(ImpresionTicketTest, ElSpoolApagadoNoEsImpresora)
{
    EXPECT_TRUE(ImpresorasDisponibles().contains(NombreImpresoraSpool));
    EstablecerCarpetaSpool(QString());
    EXPECT_FALSE(ImpresorasDisponibles().contains(NombreImpresoraSpool));
    EXPECT_EQ(AbrirDestino(NombreImpresoraSpool), nullptr);
}

// The insertion is pasted into the SQL as a whole row of values, so a case can hold NULL as well
// as quoted text.
struct CasoLogo {
    const char* nombre;
    const char* insercion; // type-1 row of company 7, or none
    bool esperado;
};

// Only the text '-1' in a type 1 row of the company asked for turns the logo on; 'True' does not.
TEST_F(ImpresionTicketTest, ElLogoLoDecideLaConfiguracionDeVentaDeLaEmpresa)
{
    const CasoLogo casos[] = {
        { "MenosUno", "(1, 7, '-1')", true },
        { "Cero", "(1, 7, '0')", false },
        { "True", "(1, 7, 'True')", false },
        { "Vacio", "(1, 7, '')", false },
        { "Nulo", "(1, 7, NULL)", false },
        { "SoloTipoDos", "(2, 7, '-1')", false },
        { "OtraEmpresa", "(1, 8, '-1')", false },
    };
    for (const CasoLogo& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Clears the previous case's row, which could otherwise decide this one.
        bd.Ejecutar("DELETE FROM IdsConfiguracionTicket");
        bd.Ejecutar(QString("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, "
                            "IdEmpresa, LogoTipo) VALUES %1")
                        .arg(caso.insercion));
        EXPECT_EQ(LeerDatosImpresionTicket(7, "ana").LogoTipo, caso.esperado);
    }
}

TEST_F(ImpresionTicketTest, FuenteYLogoSalenDeLaFilaDelUsuarioConElNombreEnlazado)
{
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    TConsulta alta(DatosBrivalaVR(),
        "INSERT INTO IdsConfiguracion (Usuario, Fuente, Puntos, "
        "LogoEmpresa) VALUES (:PUsuario, :PFuente, 18, :PLogo)");
    // The apostrophe would end a quoted SQL literal, so the row is stored and found only if the
    // name travels as a bound parameter.
    alta.ParamByName("PUsuario").SetAsString("o'brien");
    alta.ParamByName("PFuente").SetAsString("Cousine");
    alta.ParamByName("PLogo").SetAsBytes(Png(logo));
    alta.ExecSQL();
    bd.Ejecutar(
        "INSERT INTO IdsConfiguracion (Usuario, Fuente, Puntos) VALUES ('otro', 'BPmono', 9)");

    const TDatosImpresionTicket datos = LeerDatosImpresionTicket(1, "o'brien");
    EXPECT_EQ(datos.Fuente, "Cousine");
    EXPECT_DOUBLE_EQ(datos.Puntos, 18);
    EXPECT_EQ(datos.Logo.size(), QSize(30, 20));
    EXPECT_EQ(datos.Logo.pixelColor(0, 0), QColor(Qt::red));

    // A user without a row gets an empty font and a null image, not the values of one of the two
    // rows present.
    const TDatosImpresionTicket nadie = LeerDatosImpresionTicket(1, "nadie");
    EXPECT_EQ(nadie.Fuente, "");
    EXPECT_TRUE(nadie.Logo.isNull());
}

}
