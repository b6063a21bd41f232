#include "EstacionVentas.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace {

class RejillaVentaGuiTest : public EstacionVentas {
protected:
    // What the window shows of the grid's viewport after the pending repaints, beside what a
    // full repaint of it draws; they differ where a change was left unpainted.
    void EsperarPantallaIgualADibujo(const char* paso) const
    {
        QCoreApplication::processEvents(); // the view's layout, then the repaint it asks for
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QWidget* vista = Pagina()->strgrdDatosVenta->viewport();
        const QPoint origen = vista->mapTo(&ventana, QPoint(0, 0));
        const QImage enPantalla = QGuiApplication::primaryScreen()
                                      ->grabWindow(ventana.winId(), origen.x(), origen.y(),
                                          vista->width(), vista->height())
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGB32);
        const QImage dibujo = vista->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(dibujo.isNull()) << paso;
        EXPECT_TRUE(enPantalla == dibujo) << paso;
    }
};

// Rows appended one by one repaint from the new row down; removed rows and a row added to the
// emptied sale repaint what they change. After each step the screen shows the rows.
TEST_F(RejillaVentaGuiTest, LaPantallaMuestraCadaFilaAgregadaYQuitada)
{
    QCoreApplication::processEvents();
    Escanear("7501");
    EsperarPantallaIgualADibujo("primera fila");
    Escanear("P12");
    EsperarPantallaIgualADibujo("segunda fila");
    Escanear("P13");
    EsperarPantallaIgualADibujo("tercera fila");
    ASSERT_EQ(Columna(0), QStringList({ "P11", "P12", "P13" }));

    Pagina()->strgrdDatosVenta->selectRow(1);
    Pagina()->spdbtnEliminarRegGridVentasClick();
    ASSERT_EQ(Columna(0), QStringList({ "P11", "P13" }));
    EsperarPantallaIgualADibujo("fila quitada");

    for (const char* paso : { "primera de dos quitada", "ultima quitada" }) {
        Pagina()->strgrdDatosVenta->selectRow(0);
        Pagina()->spdbtnEliminarRegGridVentasClick();
        EsperarPantallaIgualADibujo(paso);
    }
    ASSERT_EQ(Columna(0), QStringList());
    Escanear("P12");
    EsperarPantallaIgualADibujo("fila en la venta vaciada");
}

}
