#include "EstacionVentaAgil.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

namespace {

// A window of 1366 x 768, the smallest the shops use.
class PaginaVentaAgilCambioGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        ventana.resize(1366, 768);
        QApplication::processEvents();
    }

    // Paid in cash: P11 (100.00) with 150.00 handed over.
    void PagarConCiento50()
    {
        Capturar("P11");
        Pagina()->spdbtnModuloPagoVentaAgilClick();
        ASSERT_TRUE(Drawer()->isVisible());
        Drawer()->edtPagoEfectivoAgil->setText("150");
        Drawer()->edtPagoEfectivoAgil->setFocus();
        Enter();
        ASSERT_FALSE(Drawer()->isVisible());
        QApplication::processEvents();
    }
};

// Whole on screen: as tall and as wide as its font needs for its text, and nothing of it cut by
// the controls that hold it.
void EsperarLegible(const QLabel* etiqueta)
{
    SCOPED_TRACE(etiqueta->objectName().toStdString());
    ASSERT_TRUE(etiqueta->isVisible());
    const QFontMetrics metricas = etiqueta->fontMetrics();
    EXPECT_GE(etiqueta->height(), metricas.height());
    EXPECT_GE(etiqueta->width(), metricas.horizontalAdvance(etiqueta->text()));
    EXPECT_EQ(etiqueta->visibleRegion(), QRegion(etiqueta->rect()));
}

// 150.00 - 100.00 = 50.00 of change; the total stays 100.00.
TEST_F(PaginaVentaAgilCambioGuiTest, TotalYCambioSeLeenEnterosTrasPagar)
{
    ASSERT_NO_FATAL_FAILURE(PagarConCiento50());

    ventana.grab().save(qEnvironmentVariable("TOVANEL_CAPTURA", "/dev/null"), "PNG");
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$100.00 MXN");
    EXPECT_EQ(Pagina()->lblTotalCambioVentaAgil->text(), "$50.00");
    for (const char* nombre : { "lblLeyendaTotalVentaAgil", "lblTotalVentaAgil",
             "lblLeyendaCambioVentaAgil", "lblTotalCambioVentaAgil" })
        EsperarLegible(Pagina()->findChild<QLabel*>(nombre));
}

// The next sale hides the change and keeps the total whole.
TEST_F(PaginaVentaAgilCambioGuiTest, LaVentaSiguienteOcultaElCambio)
{
    ASSERT_NO_FATAL_FAILURE(PagarConCiento50());

    Capturar("P12");
    QApplication::processEvents();

    EXPECT_FALSE(Pagina()->layCambioVentaAgil->isVisible());
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$50.00 MXN");
    EsperarLegible(Pagina()->lblTotalVentaAgil);
}

}
