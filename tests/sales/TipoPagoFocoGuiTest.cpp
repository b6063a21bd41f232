#include "screens/EstacionVentas.h"

#include "platform/ui/Trabajadores.h"
#include "screens/ModalCatalogoDinamico.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>

namespace {

// The payment window of a sale of one hammer, opened from "Pagar" with the station's window
// active; the register pays in cash.
class TipoPagoFocoGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCaja, IdFormaPago, FormaPago, ClaveSAT) "
                    "VALUES (1, 1, 'Efectivo', '01')");
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, UsaReferencia) VALUES (1, "
                    "'Efectivo', 0)");
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        ASSERT_TRUE(EsperarTrabajadores(10000));
        Escanear("7501");
        Pagina()->spdbtnConfirmarVenta->click();
        ASSERT_FALSE(Pago()->isHidden());
        Tipo()->setFocus();
        ASSERT_TRUE(Tipo()->hasFocus());
        linea = "Se cambió tipo pago en pantalla de ventas para venta : "
            + Pagina()->lblFolioVenta->text();
        antes = bd.LogOperaciones().count(linea);
    }

    void TearDown() override
    {
        EsperarTrabajadores(10000);
        // The window is left while it still lives.
        ventana.hide();
        EstacionVentas::TearDown();
    }

    TModalCatalogoDinamico* Pago() const { return Pagina()->trectCatalogoDinamico; }
    QComboBox* Tipo() const { return Pago()->cmbTipoPagoEjecutaVenta; }
    qsizetype Dejadas() const { return bd.LogOperaciones().count(linea) - antes; }

    QString linea;
    qsizetype antes = 0;
};

// The payment type's list opened by keyboard or mouse and closed again leaves the focus on the
// combo: no change of payment type is written. Tab then leaves it, and that is written once.
TEST_F(TipoPagoFocoGuiTest, AbrirLaListaNoEsDejarElTipoDePago)
{
    QTest::keyClick(Tipo(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(Tipo()->view()->isVisible());
    QTest::keyClick(Tipo()->view(), Qt::Key_Escape);
    EXPECT_FALSE(Tipo()->view()->isVisible());
    EXPECT_EQ(Dejadas(), 0) << bd.LogOperaciones().toStdString();

    QTest::mouseClick(Tipo(), Qt::LeftButton);
    ASSERT_TRUE(Tipo()->view()->isVisible());
    Tipo()->hidePopup();

    EXPECT_EQ(QApplication::focusWidget(), Tipo());
    EXPECT_EQ(Dejadas(), 0) << bd.LogOperaciones().toStdString();

    QTest::keyClick(Tipo(), Qt::Key_Tab);

    EXPECT_NE(QApplication::focusWidget(), Tipo());
    EXPECT_EQ(Dejadas(), 1) << bd.LogOperaciones().toStdString();
}

}
