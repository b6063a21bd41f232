/*
 * Fills the remission page from a stored sale and checks what reaches the widgets, the returned
 * values, the PNG file and the captured messages. The fixture stores one sale with one taxed line
 * and picks it in the session, and the tests then call GenerarFormatoRemision and read the page.
 * The sale drawn is the one the session holds, so a test that wants another sale has to choose it
 * before generating again.
 */
#include "documents/FormatoRemision.h"
#include "core/Sesion.h"

#include "documents/DatosRemision.h"
#include "printing/RemisionPrueba.h"
#include "screens/PaginaImprimirFormato.h"
#include "screens/PaginaRemision.h"
#include "support/ImpresionQt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

class FormatoRemisionTest : public RemisionPrueba {
protected:
    void SetUp() override
    {
        RemisionPrueba::SetUp();
        Venta(1);
        Producto(40, "P-40");
        Impuesto(40, "IEPS", "Tasa", 0.08);
        // The line is worth 100 before tax and 108 with it: 100 x 0.08 = 8 of IEPS, the amounts
        // the first test looks for.
        LineaRemision(1, 40, 1, 100, 0, 108);
        CambiarSesion().ElegirUltimaVenta(1);
    }

    TPaginaRemision* remision() const { return ventana.templateRemision; }
};

TEST_F(FormatoRemisionTest, LlenaElLayoutYGuardaLaImagen)
{
    const QString salida = qEnvironmentVariable("TOVANEL_REMISION_PNG");

    const TValoresReporteRemision valores = CDGenerales::GenerarFormatoRemision(false);

    EXPECT_EQ(QStringList(), mensajes.Textos());
    EXPECT_EQ("V1", remision()->edtFolio->text());
    EXPECT_EQ("Tienda Norte", remision()->edtAliasTienda->text());
    EXPECT_EQ(1, remision()->strgrdRemision->rowCount());
    EXPECT_EQ("$ 108.00", remision()->strgrdRemision->item(0, 4)->text());
    EXPECT_EQ("$ 100.00", remision()->lblSubTotalResultado->text());
    EXPECT_EQ("$ 8.00", remision()->lblIEPSResultado->text());
    EXPECT_EQ("CIENTO OCHO Pesos 00/100 MXN", remision()->edtImporteLetra->text());
    EXPECT_EQ("$ 108.00", valores.Total);
    const QImage png(RutaPng());
    EXPECT_EQ(QSize(1275, 1650), png.size());
    const QPixmap mostrada = ventana.tbitemImprimirFormato->imgFormatoRemision->pixmap();
    EXPECT_EQ(QSize(1275, 1650), mostrada.size());
    // The layout is drawn, not a blank sheet.
    int marcados = 0;
    // Every third pixel on both axes gives 425 x 550 = 233,750 samples, so the limit of 2,000 asks
    // for a little under 1% of them to be non-white.
    for (int y = 0; y < png.height(); y += 3)
        for (int x = 0; x < png.width(); x += 3)
            marcados += png.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(marcados, 2000) << "Remision.png is almost blank";
    // With the variable unset or empty no copy is written.
    if (!salida.isEmpty())
        png.save(salida);
}

TEST_F(FormatoRemisionTest, UnaSegundaVentaReemplazaLaPrimera)
{
    CDGenerales::GenerarFormatoRemision(false);
    // Sale 2 gets no lines, so an empty grid and a total of $ 0.00 show that nothing of V1 is left
    // on the page.
    Venta(2);
    CambiarSesion().ElegirUltimaVenta(2);

    CDGenerales::GenerarFormatoRemision(true);

    EXPECT_EQ(0, remision()->strgrdRemision->rowCount());
    EXPECT_EQ("V2", remision()->edtFolio->text());
    EXPECT_EQ("$ 0.00", remision()->lblTotalResultado->text());
}

TEST_F(FormatoRemisionTest, UnErrorSeAvisaYNoDejaValoresViejos)
{
    CDGenerales::GenerarFormatoRemision(false);
    // The first call has already filled the page; losing the detail table makes the second one
    // fail, so old values would show up if they were kept.
    bd.Ejecutar("DROP TABLE IdsPedidosDetalle");

    const TValoresReporteRemision valores = CDGenerales::GenerarFormatoRemision(false);

    EXPECT_EQ(
        QStringList({ "Ocurrió un error a generar el formato de remisión" }), mensajes.Textos());
    EXPECT_EQ(QString(), valores.Total);
    EXPECT_EQ(QString(), remision()->memDatosClientes->toPlainText());
}

TEST_F(FormatoRemisionTest, LimpiaGridVaciaCadaCelda)
{
    CDGenerales::GenerarFormatoRemision(false);

    remision()->LimpiaGridRemision();

    QTableWidget* grid = remision()->strgrdRemision;
    // The row itself has to survive the clearing, and the loop reads item(0, c), so the test stops
    // here without it.
    ASSERT_EQ(1, grid->rowCount());
    for (int c = 0; c < grid->columnCount(); ++c)
        EXPECT_EQ(QString(), grid->item(0, c)->text()) << "column " << c;
}

}
