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

    // Products Q1 .. Qn with barcodes 7601 .. 7600 + n, one line each when scanned.
    void MasProductos(int n) const
    {
        for (int k = 1; k <= n; ++k)
            bd.Ejecutar(QStringLiteral("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, "
                                       "Barcode, Descripcion, UnidadMedida, Precio1, Descuento, "
                                       "IdEmpresa) VALUES (%1, %1, 'Q%2', '%3', 'Tornillo %2', "
                                       "'PZA', 5, 0, 1)")
                            .arg(100 + k)
                            .arg(k)
                            .arg(7600 + k));
    }

    // Whether the grid's row is wholly within what the grid shows.
    bool FilaALaVista(int fila) const
    {
        TRejillaVenta* rejilla = Pagina()->strgrdDatosVenta;
        const QRect celda = rejilla->visualRect(rejilla->model()->index(fila, 0));
        return celda.isValid() && rejilla->viewport()->rect().contains(celda);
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

// A long sale: each scanned line comes into sight below the ones before, selected, also after a
// line was removed, and the screen shows it. A scan that raises a line out of sight brings that
// line back into sight, selected.
TEST_F(RejillaVentaGuiTest, CadaLineaEscaneadaQuedaALaVista)
{
    MasProductos(25);
    QCoreApplication::processEvents();
    for (int k = 1; k <= 20; ++k) {
        Escanear(QString::number(7600 + k));
        QCoreApplication::processEvents();
        ASSERT_TRUE(FilaALaVista(k - 1)) << "línea " << k;
        ASSERT_EQ(Pagina()->strgrdDatosVenta->FilaSeleccionada(), k - 1) << "línea " << k;
    }
    EXPECT_FALSE(FilaALaVista(0)); // the grid is shorter than twenty lines
    EsperarPantallaIgualADibujo("vigésima línea");

    Escanear("7601");
    QCoreApplication::processEvents();
    ASSERT_EQ(Columna(0).size(), 20);
    EXPECT_EQ(Columna(2).first(), "2.00");
    EXPECT_EQ(Pagina()->strgrdDatosVenta->FilaSeleccionada(), 0);
    EXPECT_TRUE(FilaALaVista(0));
    EsperarPantallaIgualADibujo("primera línea aumentada");

    Pagina()->strgrdDatosVenta->selectRow(2);
    Pagina()->spdbtnEliminarRegGridVentasClick();
    Pagina()->strgrdDatosVenta->scrollToTop();
    Escanear("7625");
    QCoreApplication::processEvents();
    ASSERT_EQ(Columna(0).size(), 20);
    EXPECT_EQ(Columna(0).last(), "Q25");
    EXPECT_TRUE(FilaALaVista(19));
    EXPECT_EQ(Pagina()->strgrdDatosVenta->FilaSeleccionada(), 19);
    EsperarPantallaIgualADibujo("línea tras quitar otra");
}

}
