/*
 * Opens the report window on a remission note too long for one page and checks its preview and its
 * two outputs. The fixture draws the 60-line note and shows it; the output tests then pick an
 * entry of the printer list and press the print button. What came out is read from the spool, from
 * the chosen file and from the texts kept in `mensajes`.
 */
#include "screens/ReporteA4Ventana.h"
#include "core/Sesion.h"

#include "documents/FormatoRemision.h"
#include "printing/RemisionPrueba.h"
#include "support/ImpresionQt.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

// Sale 1 with 60 lines, its note drawn, then its report window opened.
class ReporteA4VentanaTest : public RemisionPrueba {
protected:
    void SetUp() override
    {
        RemisionPrueba::SetUp();
        Venta(1);
        Producto(40, "P-40");
        for (int i = 0; i < 60; ++i)
            LineaRemision(1, 40, 1, 10, 0, 10);
        // The drawing call takes no sale id, so the sale has to be chosen in the session first.
        CambiarSesion().ElegirUltimaVenta(1);
        reporte = MostrarReporteRemision(CDGenerales::GenerarFormatoRemision(false));
    }

    void Elegir(const QString& impresora) const
    {
        const int indice = reporte->cbImpresoraReporte->findText(impresora);
        ASSERT_GE(indice, 0) << impresora.toStdString();
        reporte->cbImpresoraReporte->setCurrentIndex(indice);
    }

    TfrmFastReport* reporte = nullptr;
};

TEST_F(ReporteA4VentanaTest, VistaPreviaConCadaPagina)
{
    EXPECT_TRUE(reporte->isVisible());
    EXPECT_GE(reporte->Paginas(), 2);
    // The preview holds one label per page.
    EXPECT_EQ(reporte->Paginas(), int(reporte->MainReporte->findChildren<QLabel*>().size()));
}

TEST_F(ReporteA4VentanaTest, ImprimeEnElSpoolTodasLasPaginas)
{
    Elegir(NombreImpresoraSpool);

    reporte->btnImprimirReporte->click();

    EXPECT_EQ(QStringList({ "0001-remision.pdf" }), Spool());
    EXPECT_EQ(QStringList(), mensajes.Textos());
}

TEST_F(ReporteA4VentanaTest, GuardaPdfEnElArchivoElegido)
{
    const QString archivo = spool.file("elegido.pdf");
    mensajes.AgregarRuta(archivo);
    Elegir(OpcionPdfReporte);

    reporte->btnImprimirReporte->click();

    QFile pdf(archivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

TEST_F(ReporteA4VentanaTest, PdfCanceladoNoEscribeNada)
{
    // No path is queued with AgregarRuta, so the save dialog counts as cancelled; its title is
    // still recorded.
    Elegir(OpcionPdfReporte);

    reporte->btnImprimirReporte->click();

    EXPECT_EQ(QStringList(), Spool());
    EXPECT_EQ(QStringList({ "Guardar remisión" }), mensajes.Textos());
}

}
