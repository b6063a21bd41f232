#include "shell/unidadTovanel.h"

#include "core/EntornoApp.h"
#include "platform/ui/Trabajadores.h"
#include "printing/MemoFormato.h"
#include "printing/VistaPreviaTicket.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaFacturacion.h"
#include "screens/PaginaImagenImpresionTicket.h"
#include "shell/utilities/PaginaUtilerias.h"

#include <QAbstractButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The main window on whatever screen the session has: a page taller than the window scrolls, the
// window never grows past the screen's available area, and every button of a page can be
// scrolled into the window. TOVANEL_CAPTURAS names a folder for a screenshot of each page.
class TamanoVentanaTest : public ::testing::Test {
protected:
    EntornoApp entorno;
};

// The button's rectangle in the window, after the pages' scroll box shows it.
QRect RectanguloEnVentana(TfrmTovanel& ventana, QAbstractButton* boton)
{
    if (auto* desplazamiento = ventana.findChild<QScrollArea*>("scrlbxPaginas"))
        desplazamiento->ensureWidgetVisible(boton, 0, 0);
    return QRect(boton->mapTo(&ventana, QPoint(0, 0)), boton->size());
}

TEST_F(TamanoVentanaTest, LaVentanaNoCreceMasQueLaPantallaYCadaBotonSeAlcanza)
{
    TfrmTovanel ventana;
    ventana.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    ASSERT_TRUE(EsperarTrabajadores(10000));
    const QRect disponible = ventana.screen()->availableGeometry();
    // A long ticket rendered into its work page, as the cash cut prints it.
    {
        TLoteMemoFormato lote(MemoFormato());
        for (int i = 0; i < 120; ++i)
            MemoFormato().Add(QStringLiteral("Linea %1 del corte").arg(i));
    }
    MemoToBitmap(MemoFormato());
    ASSERT_GT(ventana.tbitemImagenImpresionTicket->Image3->height(), disponible.height());
    const QString capturas = qEnvironmentVariable("TOVANEL_CAPTURAS");

    // The cash cut first: the tallest page, which once made the window grow.
    QList<QWidget*> paginas { ventana.tbItemCorteCaja };
    for (int i = 0; i < ventana.TabControl1->count(); ++i)
        paginas.append(ventana.TabControl1->widget(i));
    for (QWidget* pagina : paginas) {
        SCOPED_TRACE(pagina->objectName().toStdString());
        ventana.TabControl1->setCurrentWidget(pagina);
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents();
        EXPECT_LE(ventana.height(), disponible.height());
        EXPECT_LE(ventana.width(), disponible.width());
        for (QAbstractButton* boton : pagina->findChildren<QAbstractButton*>()) {
            if (!boton->isVisibleTo(pagina) || boton->width() <= 1)
                continue;
            const QRect rectangulo = RectanguloEnVentana(ventana, boton);
            EXPECT_TRUE(ventana.rect().contains(rectangulo))
                << boton->objectName().toStdString() << " " << rectangulo.y() << "+"
                << rectangulo.height() << " of " << ventana.height();
        }
        if (!capturas.isEmpty())
            ventana.grab().save(capturas + "/" + pagina->objectName() + ".png");
    }
    MemoFormato().Clear();
}

// The utilities page shown after a tall page scrolled to its end takes the window's room, not
// the tall page's, and opens at its top with nothing to scroll.
TEST_F(TamanoVentanaTest, UtileriasTrasUnaPaginaAltaTienenElAltoDeLaVentanaDesdeArriba)
{
    TfrmTovanel ventana;
    ventana.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    ASSERT_TRUE(EsperarTrabajadores(10000));
    {
        TLoteMemoFormato lote(MemoFormato());
        for (int i = 0; i < 120; ++i)
            MemoFormato().Add(QStringLiteral("Linea %1 del corte").arg(i));
    }
    MemoToBitmap(MemoFormato());
    auto* desplazamiento = ventana.findChild<QScrollArea*>("scrlbxPaginas");
    ASSERT_NE(desplazamiento, nullptr);
    ventana.TabControl1->setCurrentWidget(ventana.tbitemImagenImpresionTicket);
    QTest::qWait(0);
    QScrollBar* barra = desplazamiento->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    barra->setValue(barra->maximum());

    TPaginaUtilerias* utilerias = ventana.tbItemUtilerias;
    ventana.TabControl1->setCurrentWidget(utilerias);

    EXPECT_LE(utilerias->height(), desplazamiento->viewport()->height());
    EXPECT_LE(ventana.height(), ventana.screen()->availableGeometry().height());
    EXPECT_EQ(barra->value(), 0);
    EXPECT_EQ(barra->maximum(), 0);
    EXPECT_EQ(utilerias->mapTo(&ventana, QPoint(0, 0)).y(), desplazamiento->y());
    MemoFormato().Clear();
}

// The invoicing page fits its width whatever the window's: its halves and margins follow the
// page at each resize, wider or narrower, and never push it past the window.
TEST_F(TamanoVentanaTest, LaFacturacionCabeEnElAnchoDeLaVentana)
{
    TfrmTovanel ventana;
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    ventana.TabControl1->setCurrentWidget(ventana.tbiFacturacion);
    QScrollArea* desplazamiento = ventana.tbiFacturacion->scrollFacturacion;
    for (const int ancho : { 1000, 760, 1100 }) {
        SCOPED_TRACE(ancho);
        ventana.resize(ancho, 600);
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents();
        EXPECT_LE(desplazamiento->widget()->width(), desplazamiento->viewport()->width());
        EXPECT_FALSE(desplazamiento->horizontalScrollBar()->isVisible());
    }
}

}
