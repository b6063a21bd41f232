#include "EstacionVentas.h"

#include "sales/PromocionesDetalleVenta.h"
#include "screens/DialogosGerente.h"
#include "screens/ModalPromociones.h"
#include "screens/ModalSeleccionClientes.h"
#include "screens/ModalSkims.h"
#include "screens/PanelClaveGerente.h"
#include "screens/PanelObservacionesVenta.h"
#include "screens/RejillaVenta.h"

#include "support/Casos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

class GemelosVentasGuiTest;

// Enter held down on the twin: the press, one auto-repeat, the release.
void EnterSostenido(QPushButton* gemelo)
{
    QTest::keyPress(gemelo, Qt::Key_Return);
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(gemelo, &repetida);
    QTest::keyRelease(gemelo, Qt::Key_Return);
}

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
        // No line chosen (the scan selects its line; the cashier unselects it): the screen says
        // so, once.
        { { "btnFocusPromociones" }, [](TPaginaVentas* p) { return p->spdbtnPromociones; },
            [](GemelosVentasGuiTest& t) {
                t.Escanear("7501");
                t.Pagina()->strgrdDatosVenta->clearSelection();
            },
            [](GemelosVentasGuiTest& t) {
                EXPECT_EQ(t.mensajes.Textos(), QStringList({ TextoSinDetalleSeleccionado }));
                EXPECT_FALSE(t.Pagina()->recMostrarPromociones->isVisible());
            } },
        // With the customer box emptied the search opens the customer list.
        { { "btnFocusBuscarCliente" },
            [](TPaginaVentas* p) { return p->CajaClienteVenta->spdbtnBuscaClientesModal; },
            [](GemelosVentasGuiTest& t) {
                t.Pagina()->CajaClienteVenta->edtClienteSeleccionado->clear();
            },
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

// Twins that stand beside their button rather than inside it: a held Enter clicks them once.
struct CasoGemeloAparte : CasoTabla {
    void (*abrir)(TPaginaVentas*); // shows the dialog that holds the twin, if any
    bool (*hecho)(TfrmTovanel&); // what the twin's action leaves to see
};

const CasoGemeloAparte CasosAparte[] = {
    { { "btnFocusModoGerente" }, [](TPaginaVentas*) {},
        [](TfrmTovanel& v) { return v.DialogosGerente->trectModoGerente->isVisible(); } },
    // No concept chosen: the acceptance stops at its first check.
    { { "btnFocusAceptarRetiro" }, [](TPaginaVentas* p) { p->DepositoRetiro.Boton->click(); },
        [](TfrmTovanel& v) { return v.recDepositos->lblErrorDeposito->isVisible(); } },
};

class GemeloAparteGuiTest : public EstacionVentas,
                            public ::testing::WithParamInterface<CasoGemeloAparte> { };

TEST_P(GemeloAparteGuiTest, EnterSostenidoPulsaElGemeloUnaVez)
{
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    GetParam().abrir(Pagina());
    auto* gemelo = ventana.findChild<QPushButton*>(GetParam().nombre);
    ASSERT_NE(gemelo, nullptr);
    ASSERT_TRUE(gemelo->isVisible());
    QSignalSpy clics(gemelo, &QPushButton::clicked);
    gemelo->setFocus();

    EnterSostenido(gemelo);

    EXPECT_EQ(clics.count(), 1);
    EXPECT_TRUE(GetParam().hecho(ventana));
}

INSTANTIATE_TEST_SUITE_P(Casos, GemeloAparteGuiTest, ::testing::ValuesIn(CasosAparte), NombreCaso);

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
    QTest::keyClick(p->btnFocusAgregarProducto, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), p->memObservacionesDetalleVenta);
}

// The last control of each entry tab: Tab from it wraps to "Nueva Venta", Backtab from there
// comes back to it.
struct CasoVueltaVentas : CasoTabla {
    bool manual;
    QWidget* (*ultimo)(TPaginaVentas*);
};

const CasoVueltaVentas CasosVuelta[] = {
    { { "PestanaManualTrasAgregar" }, true,
        [](TPaginaVentas* p) -> QWidget* { return p->btnFocusAgregarProducto; } },
    { { "PestanaCodigoTrasEliminar" }, false,
        [](TPaginaVentas* p) -> QWidget* { return p->btnFocusEliminarProductoCodigo; } },
};

class VueltaVentasGuiTest : public EstacionVentas,
                            public ::testing::WithParamInterface<CasoVueltaVentas> { };

TEST_P(VueltaVentasGuiTest, TabDesdeElUltimoLlegaANuevaVenta)
{
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    TPaginaVentas* p = Pagina();
    Escanear("7501");
    if (GetParam().manual)
        p->trectmanualClick();
    QWidget* ultimo = GetParam().ultimo(p);
    ultimo->setFocus();
    ASSERT_TRUE(ultimo->hasFocus());

    QTest::keyClick(ultimo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), p->btnfocusNuevaVenta);
    QTest::keyClick(p->btnfocusNuevaVenta, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), ultimo);
}

INSTANTIATE_TEST_SUITE_P(Casos, VueltaVentasGuiTest, ::testing::ValuesIn(CasosVuelta), NombreCaso);

}
