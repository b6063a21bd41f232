#include "EstacionVentas.h"

#include "cashoffice/ModalSkims.h"
#include "masterdata/ModalSeleccionClientes.h"
#include "sales/PromocionesDetalleVenta.h"
#include "screens/ModalPromociones.h"
#include "screens/PanelObservacionesVenta.h"
#include "screens/RejillaVenta.h"

#include "support/Casos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

class GemelosVentasGuiTest;

// One keyboard twin of the sale screen: the button it stands for, what the screen needs before
// the key, and what the button's action leaves to see.
struct CasoGemeloVenta : CasoTabla {
    QPushButton* (*boton)(TPaginaVentas*);
    void (*preparar)(GemelosVentasGuiTest&);
    void (*comprobar)(GemelosVentasGuiTest&);
};

class GemelosVentasGuiTest : public EstacionVentas,
                             public ::testing::WithParamInterface<CasoGemeloVenta> {
public:
    static const std::vector<CasoGemeloVenta>& Casos();

protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }

    // Enter held down on the twin: the press, one auto-repeat, the release.
    static void EnterSostenido(QPushButton* gemelo)
    {
        QTest::keyPress(gemelo, Qt::Key_Return);
        QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(gemelo, &repetida);
        QTest::keyRelease(gemelo, Qt::Key_Return);
    }

    int Filas() const { return Pagina()->strgrdDatosVenta->model()->rowCount(); }

    int filasAntes_ = 0;
};

// A held Enter that ran the action twice would add 2.00, delete a second line (or complain of
// none left), or store a second open sale.
const std::vector<CasoGemeloVenta>& GemelosVentasGuiTest::Casos()
{
    static const std::vector<CasoGemeloVenta> casos = {
        { { "btnFocusAgregarProducto" }, [](TPaginaVentas* p) { return p->spdbtnAgregarProducto; },
            [](GemelosVentasGuiTest& t) {
                t.Pagina()->trectmanualClick();
                t.Pagina()->edtElementoABuscar->setText("P11");
                t.Pagina()->edtElementoABuscarExit();
                t.Pagina()->edtCantidadProducto->setText("1");
            },
            [](GemelosVentasGuiTest& t) {
                EXPECT_EQ(t.Columna(2), QStringList({ "1.00" }));
                EXPECT_EQ(t.Pagina()->lblDatoTotal->text(), "116.00");
            } },
        { { "btnFocusEliminarProductoCodigo" },
            [](TPaginaVentas* p) { return p->EliminarRegVentaCodigo.Boton; },
            [](GemelosVentasGuiTest& t) {
                t.Escanear("7501");
                t.Escanear("2*7501");
                t.filasAntes_ = t.Filas();
                t.Pagina()->strgrdDatosVenta->selectRow(0);
            },
            [](GemelosVentasGuiTest& t) {
                EXPECT_EQ(t.Filas(), t.filasAntes_ - 1);
                EXPECT_EQ(t.mensajes.Textos(), QStringList());
            } },
        { { "btnfocusNuevaVenta" }, [](TPaginaVentas* p) { return p->spdbtnNuevaVenta; },
            [](GemelosVentasGuiTest& t) { t.Escanear("7501"); },
            [](GemelosVentasGuiTest& t) {
                EXPECT_EQ(t.Columna(0), QStringList());
                EXPECT_EQ(t.bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList({ "1" }));
                EXPECT_EQ(t.Pagina()->lblEstatusVenta->text(), "No Aplica");
            } },
        { { "btnFocusObservacionesGlobal" },
            [](TPaginaVentas* p) { return p->ObservacionesEncabezado.Boton; },
            [](GemelosVentasGuiTest& t) { t.Escanear("7501"); },
            [](GemelosVentasGuiTest& t) {
                EXPECT_TRUE(t.Pagina()->trectFondoObservacionesEncabezado->isVisible());
            } },
        // No line chosen: the screen says so, once.
        { { "btnFocusPromociones" }, [](TPaginaVentas* p) { return p->spdbtnPromociones; },
            [](GemelosVentasGuiTest& t) { t.Escanear("7501"); },
            [](GemelosVentasGuiTest& t) {
                EXPECT_EQ(t.mensajes.Textos(), QStringList({ TextoSinDetalleSeleccionado }));
                EXPECT_FALSE(t.Pagina()->recMostrarPromociones->isVisible());
            } },
        { { "btnFocusBuscarCliente" },
            [](TPaginaVentas* p) { return p->CajaClienteVenta->spdbtnBuscaClientesModal; },
            [](GemelosVentasGuiTest&) {},
            [](GemelosVentasGuiTest& t) {
                EXPECT_TRUE(t.Pagina()->trectSeleccionClientes->isVisible());
            } },
        { { "btnFocusDepoitoRetiro" }, [](TPaginaVentas* p) { return p->DepositoRetiro.Boton; },
            [](GemelosVentasGuiTest&) {},
            [](GemelosVentasGuiTest& t) { EXPECT_TRUE(t.ventana.recDepositos->isVisible()); } },
    };
    return casos;
}

TEST_P(GemelosVentasGuiTest, EnterEnElGemeloEjecutaSuBotonUnaVez)
{
    const CasoGemeloVenta& caso = GetParam();
    caso.preparar(*this);
    QPushButton* boton = caso.boton(Pagina());
    auto* gemelo = ventana.findChild<QPushButton*>(caso.nombre);
    ASSERT_NE(gemelo, nullptr);
    ASSERT_TRUE(gemelo->isVisible());
    QSignalSpy clics(boton, &QPushButton::clicked);
    boton->setFocus();
    ASSERT_TRUE(gemelo->hasFocus());

    EnterSostenido(gemelo);

    EXPECT_EQ(clics.count(), 1);
    caso.comprobar(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GemelosVentasGuiTest, ::testing::ValuesIn(GemelosVentasGuiTest::Casos()), NombreCaso);

class TabuladorGemelosVentasGuiTest : public EstacionVentas { };

// The add button's place in the screen's Tab cycle goes to its twin.
TEST_F(TabuladorGemelosVentasGuiTest, ElTabuladorPasaPorElGemeloDeAgregar)
{
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    TPaginaVentas* p = Pagina();
    p->trectmanualClick();
    p->memObservacionesDetalleVenta->setFocus();

    QTest::keyClick(p->memObservacionesDetalleVenta, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), p->btnFocusAgregarProducto);
    QTest::keyClick(p->btnFocusAgregarProducto, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), p->strgrdDatosVenta);
    QTest::keyClick(p->strgrdDatosVenta, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), p->btnFocusAgregarProducto);
}

}
