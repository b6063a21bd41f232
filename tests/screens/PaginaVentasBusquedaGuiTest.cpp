/*
 * Drives the product search of the sale screens through a real window and checks where a picked
 * product ends up. The agile-sale suite swaps the modal's hooks for lambdas that record their
 * calls, so a pick can be followed to the agile entry or to the price query. The other suites type
 * a code or a description on the manual tab and read the messages, the focus, the price and the
 * width of the grid's code column. Case tables feed the parameterized tests, and no pick here is
 * expected to add a line to the sale.
 */
#include "EstacionVentas.h"

#include "sales/GanchosVentaCliente.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentaAgil.h"
#include "shell/unidadTovanel.h"

#include "support/Casos.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// The agile-sale screen lists P12 and P13, which share the barcode 7502; the cashier picks P13.
struct CasoAgil : CasoTabla {
    bool consultaPrecio;
    int respuesta; // IdRespuesta of the price answer
    QStringList precios; // texts the price label is given, in order
    QStringList elegidos; // products handed to the agile entry
    bool paginasHabilitadas;
    // Expected sum of the focus hook, which adds 1 for a call with true and 100 for one with
    // false; 1 therefore means exactly one call, for the agile entry.
    int enfoques;
};

const CasoAgil CasosAgil[] = {
    { { "EligeElProducto" }, false, 0, {}, { "P13" }, true, 1 },
    { { "ConsultaDePrecio" }, true, 0, { "", "$60.00MXN" }, {}, false, 0 },
    { { "ConsultaDePrecioFallida" }, true, -1, { "" }, {}, false, 0 },
};

class BusquedaAgilGuiTest : public EstacionVentas, public ::testing::WithParamInterface<CasoAgil> {
protected:
    void TearDown() override
    {
        // The test's hook refers to a counter local to the test body and outlives it. It is
        // replaced before the base teardown, as a late call would write to a dead variable.
        GanchosVentaCliente().EnfocarCaptura = [](bool) {};
        EstacionVentas::TearDown();
    }
};

TEST_P(BusquedaAgilGuiTest, ElegirEnLaVentaAgilLlenaSuEntradaOSuPrecio)
{
    const CasoAgil& c = GetParam();
    ventana.TabControl1->setCurrentWidget(ventana.tbiVentaAgil);
    TModalBusquedaArticulo* busqueda = Pagina()->trectBusquedaArticulo;
    QStringList precios;
    QStringList elegidos;
    QList<int> consultados;
    int enfoques = 0;
    busqueda->VentaAgil.ConsultaPrecioAbierta = [&] { return c.consultaPrecio; };
    // The third value is the price text. With answer 0 the label is given "" and then "$60.00MXN";
    // with -1 it is given just the "", so a failed query leaves no old price showing.
    busqueda->VentaAgil.ConsultarPrecio = [&](int id) {
        consultados.append(id);
        return TRespuesta { c.respuesta, "Éxito", "$60.00MXN" };
    };
    busqueda->VentaAgil.MostrarPrecio = [&](const QString& p) { precios.append(p); };
    busqueda->VentaAgil.ElegirProducto
        = [&](const TProducto& p) { elegidos.append(p.NumeroProducto); };
    GanchosVentaCliente().EnfocarCaptura = [&](bool agil) { enfoques += agil ? 1 : 100; };
    TProducto p12;
    p12.IdProducto = 12;
    p12.NumeroProducto = "P12";
    TProducto p13;
    p13.IdProducto = 13;
    p13.NumeroProducto = "P13";
    Pagina()->MostrarProductosMismoCodigoVenta("7502", { p12, p13 });
    // Row 1 is the second product, P13; a pick that took the first row regardless would show up as
    // P12 or id 12.
    busqueda->strgrdBusquedaArticulo->selectRow(1);

    busqueda->spdbtnAgregarProductoEncontrado->click();

    EXPECT_EQ(precios, c.precios);
    EXPECT_EQ(elegidos, c.elegidos);
    EXPECT_EQ(consultados, c.consultaPrecio ? QList<int> { 13 } : QList<int> {});
    EXPECT_TRUE(busqueda->isHidden());
    EXPECT_EQ(busqueda->strgrdBusquedaArticulo->rowCount(), 0);
    EXPECT_EQ(ventana.TabControl1->isEnabled(), c.paginasHabilitadas);
    EXPECT_EQ(enfoques, c.enfoques);
    EXPECT_TRUE(Pagina()->Venta().DetallesVentaActual.empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, BusquedaAgilGuiTest, ::testing::ValuesIn(CasosAgil), NombreCaso);

}

namespace {

// The search button of the manual tab with a number in the product edit.
struct CasoObtenido : CasoTabla {
    const char* codigo;
    bool salir; // the edit was left first, which already chose the product
    QStringList mensajes;
    const char* precio;
    const char* foco;
    bool busqueda;
};

// In "YaElegido" leaving the edit has already chosen P11, so the button announces nothing and
// still moves the focus to the quantity. An unknown code stays in the edit and opens the search.
const CasoObtenido CasosObtenido[] = {
    { { "Encontrado" }, "P11", false, { "Producto obtenido" }, "$100.00", "edtCantidadProducto",
        false },
    { { "YaElegido" }, "P11", true, {}, "$100.00", "edtCantidadProducto", false },
    { { "NoEncontrado" }, "ZZZ", false, {}, "", "edtNoProductoBusqueda", true },
};

class ObtenidoGuiTest : public EstacionVentas, public ::testing::WithParamInterface<CasoObtenido> {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        ventana.activateWindow();
        // The test reads QApplication::focusWidget(), which is null while no window of the
        // application is active. An ASSERT that fails in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }
};

TEST_P(ObtenidoGuiTest, ElBotonBuscarEligeElProductoTecleado)
{
    const CasoObtenido& c = GetParam();
    Pagina()->trectmanualClick();
    Pagina()->edtElementoABuscar->setText(c.codigo);
    if (c.salir)
        Pagina()->edtElementoABuscarExit();

    Pagina()->spdbtnBuscarProducto->click();

    EXPECT_EQ(mensajes.Textos(), c.mensajes);
    EXPECT_EQ(Pagina()->edtElementoABuscar->text(), c.codigo);
    EXPECT_EQ(Pagina()->edtPrecioManual->text(), c.precio);
    const QWidget* foco = QApplication::focusWidget();
    EXPECT_EQ(foco ? foco->objectName() : QString(), c.foco);
    EXPECT_EQ(Pagina()->trectBusquedaArticulo->isVisible(), c.busqueda);
    EXPECT_TRUE(Pagina()->Venta().DetallesVentaActual.empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, ObtenidoGuiTest, ::testing::ValuesIn(CasosObtenido), NombreCaso);

// The code column's width for the grid's width and its longest row text.
struct CasoAncho : CasoTabla {
    int rejilla;
    int largo; // characters of the longest text; -1: no rows
    int ancho;
};

// Without rows the column is the grid less 10, 760 - 10 = 750; with texts that fit it is the grid
// less 20, 760 - 20 = 740; a longer text gives 1600. The limit depends on the grid: 233 characters
// fit at 760 but 172 are too many at 990, while at 991 they fit again, 991 - 20 = 971.
const CasoAncho CasosAncho[] = {
    { { "SinFilas" }, 760, -1, 750 },
    { { "TextosCortos" }, 760, 233, 740 },
    { { "TextoLargo" }, 760, 234, 1600 },
    { { "RejillaDe990Corta" }, 990, 171, 970 },
    { { "RejillaDe990Larga" }, 990, 172, 1600 },
    { { "RejillaDe991" }, 991, 172, 971 },
};

class AnchoBusquedaTest : public ::testing::TestWithParam<CasoAncho> { };

TEST_P(AnchoBusquedaTest, LaColumnaDeCodigoSigueALaRejillaYAlTexto)
{
    const CasoAncho& c = GetParam();
    QStringList textos;
    // The long text stands behind a short one, so the function has to look past the first entry of
    // the list.
    if (c.largo >= 0)
        textos = { "P1/Corto", QString(c.largo, u'x') };
    EXPECT_EQ(AnchoColumnaCodigoBusqueda(c.rejilla, textos), c.ancho);
}

INSTANTIATE_TEST_SUITE_P(Casos, AnchoBusquedaTest, ::testing::ValuesIn(CasosAncho), NombreCaso);

// The search grid of the open modal takes those widths from what "Consultar" finds.
class BusquedaVentasGuiTest : public EstacionVentas { };

TEST_F(BusquedaVentasGuiTest, LaBusquedaAjustaLaColumnaDeCodigo)
{
    bd.Ejecutar(QStringLiteral("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                               "UnidadMedida, Precio1, IdEmpresa) VALUES (30, 30, 'L30', '%1', "
                               "'PZA', 10, 1)")
                    .arg(QString(240, u'a')));
    Pagina()->trectmanualClick();
    Pagina()->spdbtnBuscarProducto->click();
    TModalBusquedaArticulo* busqueda = Pagina()->trectBusquedaArticulo;
    ASSERT_TRUE(busqueda->isVisible());
    QTableWidget* rejilla = busqueda->strgrdBusquedaArticulo;
    // The widths are taken from the live grid once the modal is visible, because a widget not yet
    // shown has a provisional size. Neighbouring steps expect different widths, so a search that
    // left the column alone would fail.
    const struct {
        const char* descripcion;
        int ancho;
    } pasos[] = { { "Martillo", rejilla->width() - 20 }, { "Nada", rejilla->width() - 10 },
        { "aaa", 1600 } };

    for (const auto& paso : pasos) {
        busqueda->edtDescripProductoBusqueda->setText(paso.descripcion);
        busqueda->spdbtnConsultaProductoLike->click();
        EXPECT_EQ(rejilla->columnWidth(0), paso.ancho) << paso.descripcion;
    }
}

// A pick that cannot be made (the settings cannot be read) is told and logged.
TEST_F(BusquedaVentasGuiTest, UnaEleccionFallidaSeAvisaYSeAnota)
{
    Pagina()->trectmanualClick();
    Pagina()->spdbtnBuscarProducto->click();
    TModalBusquedaArticulo* busqueda = Pagina()->trectBusquedaArticulo;
    busqueda->edtDescripProductoBusqueda->setText("Martillo");
    busqueda->spdbtnConsultaProductoLike->click();
    ASSERT_EQ(busqueda->strgrdBusquedaArticulo->rowCount(), 1);
    // Dropped after the search has found its row; any sooner, the failure could come from opening
    // or searching instead of from the pick.
    bd.Ejecutar("DROP TABLE Configuraciones");

    busqueda->spdbtnAgregarProductoEncontrado->click();

    ASSERT_EQ(mensajes.Textos().size(), 1);
    const QString texto = mensajes.Textos().first();
    EXPECT_TRUE(texto.contains(" Error al seleccionar el producto : ")) << texto.toStdString();
    EXPECT_FALSE(texto.startsWith(" Error")) << "the exception's class name comes first";
    EXPECT_TRUE(bd.LogExcepciones().contains(texto));
    EXPECT_TRUE(Pagina()->Venta().DetallesVentaActual.empty());
}

}
