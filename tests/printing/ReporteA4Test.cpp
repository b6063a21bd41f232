/*
 * Checks the A4 report at three levels: how rows are split into pages, how many pages reach a PDF,
 * and the preview image. PaginarReporteA4 decides the split from the row count alone, and the PDF
 * test requires the printed pages to agree with it.
 */
#include "printing/ReporteA4.h"

#include "support/TempDir.h"

#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Builds a report with the given number of rows. The total is fixed text and matches the rows only
// for 60 of them at 10 each.
TReporteA4 Reporte(int filas)
{
    TReporteA4 r;
    r.NumeroOrden = "V1";
    r.RazonSocial = "Cliente Setenta";
    for (int i = 0; i < filas; ++i)
        r.Filas.push_back({ 1, QString("P-%1").arg(i), "Artículo", 10, 10 });
    r.TOTAL = "$ 600.00";
    return r;
}

// Pages in a PDF file: its page objects.
int PaginasPdf(const QString& archivo)
{
    QFile pdf(archivo);
    // -1 can never equal a number of printed pages, so an unreadable file fails the comparison.
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead skips "/Type /Pages", the node that groups the pages and would add one to the
    // count.
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf.readAll()).count(pagina));
}

// Desde and Hasta form a half-open range, so each page must start where the previous one ended and
// the last must end at the row count. An empty range is allowed, as with zero rows, which still
// give one page with title and summary.
TEST(ReporteA4, PaginasCubrenCadaFilaUnaVez)
{
    for (const int filas : { 0, 1, 33, 34, 60, 200 }) {
        SCOPED_TRACE(filas);
        const std::vector<TPaginaReporteA4> paginas = PaginarReporteA4(filas);
        ASSERT_FALSE(paginas.empty());
        EXPECT_TRUE(paginas.front().Titulo);
        EXPECT_TRUE(paginas.back().Resumen);
        int siguiente = 0;
        for (size_t i = 0; i < paginas.size(); ++i) {
            EXPECT_EQ(siguiente, paginas[i].Desde) << "page " << i;
            EXPECT_LE(paginas[i].Desde, paginas[i].Hasta) << "page " << i;
            EXPECT_EQ(i == 0, paginas[i].Titulo) << "page " << i;
            EXPECT_EQ(i + 1 == paginas.size(), paginas[i].Resumen) << "page " << i;
            siguiente = paginas[i].Hasta;
        }
        EXPECT_EQ(filas, siguiente);
    }
}

TEST(ReporteA4, UnaPaginaParaPocasFilas)
{
    EXPECT_EQ(1u, PaginarReporteA4(0).size());
    EXPECT_EQ(1u, PaginarReporteA4(10).size());
}

TEST(ReporteA4, SesentaFilasEnVariasPaginasDelPdf)
{
    TempDir carpeta;
    const QString archivo = carpeta.file("remision.pdf");
    int impresas = 0;
    {
        // The writer lives in its own block because the PDF is completed when it is destroyed; the
        // file is read only after that.
        QPdfWriter pdf(archivo);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        impresas = ImprimirReporteA4(pdf, Reporte(60));
    }
    EXPECT_GE(impresas, 2);
    EXPECT_EQ(int(PaginarReporteA4(60).size()), impresas);
    EXPECT_EQ(impresas, PaginasPdf(archivo));
}

TEST(ReporteA4, VistaEnProporcionA4)
{
    const QImage pagina = ImagenPaginaReporteA4(Reporte(3), 0, 420);

    // A4 measures 210 by 297 mm, so a width of 420 pixels gives a height of 594.
    EXPECT_EQ(QSize(420, 594), pagina.size());
    // The FOLIO label box is shaded.
    EXPECT_NE(pagina.pixel(0, 0), pagina.pixel(240, 26));
}

}
