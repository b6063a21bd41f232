// The window's keys act on the page in front of the cashier: F5 pays that page's sale and Esc
// closes the agile payment drawer, with a sale open on each sale page.

#include "EstacionVentaAgil.h"

#include "screens/CajaClienteVenta.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "support/Casos.h"

#include <QApplication>
#include <QDateEdit>

#include <gtest/gtest.h>

namespace {

// "Nueva Venta" holds P11 (100.00) for C7, "Venta Ágil" P12 (50.00), both open.
class TeclasPorPaginaGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        ventana.TabControl1->setCurrentWidget(PaginaGeneral());
        PaginaGeneral()->DejarVenta(false);
        QLineEdit* cliente = PaginaGeneral()->CajaClienteVenta->edtClienteSeleccionado;
        cliente->setFocus();
        cliente->setText("C7");
        QTest::keyClick(cliente, Qt::Key_Return);
        PaginaGeneral()->edtCodigoEscaner->setText("P11");
        PaginaGeneral()->edtCodigoEscanerExit();
        ASSERT_EQ(PaginaGeneral()->lblDatoTotal->text(), "100.00");
        ventana.TabControl1->setCurrentWidget(Pagina());
        Capturar("P12");
        ASSERT_EQ(Pagina()->lblTotalVentaAgil->text(), "$50.00 MXN");
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }

    TPaginaVentas* PaginaGeneral() const { return ventana.tbitemMainPos; }
    TModalCatalogoDinamico* PagoGeneral() const { return PaginaGeneral()->trectCatalogoDinamico; }

    void Tecla(Qt::Key tecla) const
    {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : const_cast<TfrmTovanel*>(&ventana), tecla);
    }
};

enum class TPaginaF5 { General, Agil, Historial };

struct CasoF5 : CasoTabla {
    TPaginaF5 pagina;
    bool pagoGeneral; // "Nueva Venta"'s payment window shown
    bool drawer; // the agile payment drawer shown
    const char* resta; // what the drawer asks, when it shows
};

const CasoF5 CasosF5[] = {
    { { "NuevaVentaPagaLaVentaGeneral" }, TPaginaF5::General, true, false, "" },
    { { "VentaAgilAbreSuPago" }, TPaginaF5::Agil, false, true, "$50.00" },
    { { "OtraPaginaNoPagaNada" }, TPaginaF5::Historial, false, false, "" },
};

class F5PorPaginaGuiTest : public TeclasPorPaginaGuiTest,
                           public ::testing::WithParamInterface<CasoF5> { };

TEST_P(F5PorPaginaGuiTest, F5PagaLaVentaDeLaPaginaMostrada)
{
    const CasoF5& c = GetParam();
    switch (c.pagina) {
    case TPaginaF5::General:
        ventana.TabControl1->setCurrentWidget(PaginaGeneral());
        PaginaGeneral()->edtCodigoEscaner->setFocus();
        break;
    case TPaginaF5::Agil:
        Pagina()->edtProductoVentaAgil->setFocus();
        break;
    case TPaginaF5::Historial:
        ventana.TabControl1->setCurrentWidget(ventana.tbitemBusquedaArticulos);
        ventana.tbitemBusquedaArticulos->deFechaInicialHistorialVentas->setFocus();
        break;
    }

    Tecla(Qt::Key_F5);

    EXPECT_EQ(PagoGeneral()->isVisible(), c.pagoGeneral);
    EXPECT_EQ(Pagina()->DrawerVisible(), c.drawer);
    if (c.drawer)
        EXPECT_EQ(Drawer()->lblTotalRestaMonedaCliente->text(), c.resta);
    // Both sales are still open, each with its own lines.
    EXPECT_EQ(PaginaGeneral()->lblDatoTotal->text(), "100.00");
    EXPECT_EQ(TextosLineas(), QStringList({ "recContainer1 $50.00" }));
}

INSTANTIATE_TEST_SUITE_P(Casos, F5PorPaginaGuiTest, ::testing::ValuesIn(CasosF5), NombreCaso);

// Esc closes the drawer F5 opened: the entry takes the next code, the sale still open.
TEST_F(TeclasPorPaginaGuiTest, EscCierraElPagoAgil)
{
    Pagina()->edtProductoVentaAgil->setFocus();
    Tecla(Qt::Key_F5);
    ASSERT_TRUE(Pagina()->DrawerVisible());
    ASSERT_TRUE(Drawer()->isAncestorOf(QApplication::focusWidget()));

    Tecla(Qt::Key_Escape);

    EXPECT_FALSE(Pagina()->DrawerVisible());
    EXPECT_TRUE(Pagina()->edtProductoVentaAgil->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Pagina()->edtProductoVentaAgil);
    EXPECT_EQ(Ventas(), QStringList({ "1|1|50|50" }));
}

}
