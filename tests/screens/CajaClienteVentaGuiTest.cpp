// The customer box of the sale page by keys: its own key, shown beside it, and a search button
// that keeps its shape when the focus shows on it.

#include "EstacionVentas.h"

#include "screens/CajaClienteVenta.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

class CajaClienteVentaGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        ventana.resize(1366, 768);
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        Pagina()->edtCodigoEscaner->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), Pagina()->edtCodigoEscaner);
    }

    TCajaClienteVenta* Caja() const { return Pagina()->CajaClienteVenta; }
};

TEST_F(CajaClienteVentaGuiTest, AltCLlevaAlClienteYSuTeclaSeVeJuntoAlCuadro)
{
    QLabel* etiqueta = Caja()->lblClienteSeleccionado;
    QLineEdit* cliente = Caja()->edtClienteSeleccionado;
    ASSERT_TRUE(etiqueta->isVisible());
    EXPECT_EQ(etiqueta->text(), "&Cliente (Alt + C)");
    EXPECT_EQ(etiqueta->buddy(), cliente);
    // Beside the box: on its left, on the same row.
    const QRect caja(cliente->mapTo(&ventana, QPoint(0, 0)), cliente->size());
    const QRect texto(etiqueta->mapTo(&ventana, QPoint(0, 0)), etiqueta->size());
    EXPECT_LE(texto.right(), caja.left());
    EXPECT_LT(caja.left() - texto.right(), 30);
    EXPECT_TRUE(texto.top() < caja.bottom() && caja.top() < texto.bottom());

    QTest::keyClick(Pagina()->edtCodigoEscaner, Qt::Key_C, Qt::AltModifier);

    EXPECT_EQ(QApplication::focusWidget(), cliente);
    // The customer shown is selected, so the number typed takes its place.
    EXPECT_EQ(cliente->text(), "C7");
    EXPECT_EQ(cliente->selectedText(), "C7");
    EXPECT_EQ(Pagina()->edtCodigoEscaner->text(), "");
}

TEST_F(CajaClienteVentaGuiTest, ElBotonDeBusquedaConservaSuFormaConElFoco)
{
    QPushButton* boton = Caja()->spdbtnBuscaClientesModal;
    const QRect antes = boton->geometry();
    const QImage sinFoco = boton->grab().toImage();
    Caja()->edtClienteSeleccionado->setFocus();

    QTest::keyClick(Caja()->edtClienteSeleccionado, Qt::Key_Tab);

    ASSERT_EQ(QApplication::focusWidget(), Caja()->btnFocusBuscarCliente);
    EXPECT_EQ(boton->geometry(), antes);
    EXPECT_GE(antes.width(), boton->fontMetrics().horizontalAdvance("...") + 16);
    const QImage conFoco = boton->grab().toImage();
    EXPECT_NE(conFoco, sinFoco) << "the focus shows on the button";

    QTest::keyClick(Caja()->btnFocusBuscarCliente, Qt::Key_Tab);

    EXPECT_NE(QApplication::focusWidget(), Caja()->btnFocusBuscarCliente);
    EXPECT_EQ(boton->geometry(), antes);
    EXPECT_EQ(boton->grab().toImage(), sinFoco);
}

}
