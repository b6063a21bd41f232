// The general sale page kept ready for the next scan: where the focus goes and what the scan box
// holds after a refusal, a customer, a payment left with Esc; the line a scan touched is the
// selected one, which the line actions work on.

#include "EstacionVentas.h"

#include "screens/ModalCatalogoDinamico.h"

#include <QTest>

namespace {

class FocoCapturaVentasGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        Pagina()->trectCodigosClick();
    }

    // A code typed into the scan box, key by key, and Enter, as a scanner does.
    void EscanearConTeclas(const QString& codigo) const
    {
        QTest::keyClicks(QApplication::focusWidget(), codigo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QWidget* Foco() const { return QApplication::focusWidget(); }
};

// An unknown code leaves the scan box empty with the focus, so the next scan is read alone.
TEST_F(FocoCapturaVentasGuiTest, ElCodigoRechazadoSeVaYElSiguienteEntraSolo)
{
    ASSERT_EQ(Foco(), Pagina()->edtCodigoEscaner);

    EscanearConTeclas("9999");

    EXPECT_EQ(Pagina()->lblErrorCodigoCaptura->text(), "No se encontró el producto");
    EXPECT_EQ(Pagina()->edtCodigoEscaner->text(), "");
    EXPECT_EQ(Foco(), Pagina()->edtCodigoEscaner);

    EscanearConTeclas("7501");

    EXPECT_EQ(Columna(0), QStringList({ "P11" }));
    EXPECT_EQ(Pagina()->edtCodigoEscaner->text(), "");
    EXPECT_EQ(Foco(), Pagina()->edtCodigoEscaner);
}

// Each scan selects the line it added, or the line whose quantity it raised; "Promociones" then
// works on that line without a click (before: "Seleccione un detalle de la venta").
TEST_F(FocoCapturaVentasGuiTest, LaLineaEscaneadaQuedaSeleccionada)
{
    EscanearConTeclas("7501");
    EXPECT_EQ(Pagina()->strgrdDatosVenta->FilaSeleccionada(), 0);
    EscanearConTeclas("P12");
    EXPECT_EQ(Columna(0), QStringList({ "P11", "P12" }));
    EXPECT_EQ(Pagina()->strgrdDatosVenta->FilaSeleccionada(), 1);
    EscanearConTeclas("7501");
    EXPECT_EQ(Columna(0), QStringList({ "P11", "P12" }));
    EXPECT_EQ(Pagina()->strgrdDatosVenta->FilaSeleccionada(), 0);

    Pagina()->spdbtnPromociones->click();

    EXPECT_FALSE(mensajes.Textos().contains("Seleccione un detalle de la venta"))
        << mensajes.Textos().join('\n').toStdString();
}

// A customer number taken with Enter hands the focus to the scan box.
TEST_F(FocoCapturaVentasGuiTest, ElClienteTomadoConEnterPasaElFocoAlEscaner)
{
    QLineEdit* cliente = Pagina()->CajaClienteVenta->edtClienteSeleccionado;
    cliente->setFocus();
    cliente->selectAll();

    QTest::keyClicks(cliente, "C7");
    QTest::keyClick(cliente, Qt::Key_Return);

    EXPECT_EQ(cliente->text(), "C7");
    EXPECT_EQ(Foco(), Pagina()->edtCodigoEscaner);
}

// Esc on the payment opened with F5 brings the focus back to the scan box, where the next scan
// adds to the sale: two P11 at 100.00.
TEST_F(FocoCapturaVentasGuiTest, EscEnElPagoDevuelveElFocoAlEscaner)
{
    CajaAbiertaConEfectivo();
    EscanearConTeclas("7501");
    QTest::keyClick(Foco(), Qt::Key_F5);
    ASSERT_TRUE(Pagina()->trectCatalogoDinamico->isVisible());

    QTest::keyClick(Foco(), Qt::Key_Escape);

    EXPECT_FALSE(Pagina()->trectCatalogoDinamico->isVisible());
    EXPECT_EQ(Foco(), Pagina()->edtCodigoEscaner);
    EscanearConTeclas("7501");
    EXPECT_EQ(Columna(0), QStringList({ "P11" }));
    EXPECT_EQ(Columna(2), QStringList({ "2.00" }));
}

}
