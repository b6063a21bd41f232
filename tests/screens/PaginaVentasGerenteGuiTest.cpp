/*
 * Drives the sales page through its own widgets to check what manager mode changes on screen and
 * what ending it restores. The first fixture scans one line and stores an encrypted warehouse key;
 * its helper then opens the mode through the key panel, and the tests close it, load a paid sale,
 * or leave by one of the exits in a table. Page, dialogs and grid hang from one window and read
 * one database, so rows must be inserted before the step that looks them up. A second fixture uses
 * the same key panel to authorise a deletion, which has to end with the mode still off.
 */
#include "screens/PaginaVentas.h"

#include "core/manager/ModoGerente.h"
#include "sales/ModeloDatosVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/CajaClienteVenta.h"
#include "screens/DialogosGerente.h"
#include "screens/EstacionVentas.h"
#include "screens/PanelClaveGerente.h"
#include "screens/RejillaVenta.h"

#include "support/Casos.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

// The sale screen with one line of product 11 at 100.00 and the warehouse key "A1".
class PaginaVentasGerenteGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        // The key is stored encrypted while the tests type it in plain text, so the row has to go
        // through CifrarTexto or the typed "A1" would not match it.
        bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, "
                    "'Centro', '"
            + CifrarTexto("A1") + "')");
        // Qt gives keyboard focus only inside the active window, so the fixture waits for
        // activation before any key is sent.
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        Escanear("7501");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // sale that lacks its 100.00 line.
        ASSERT_EQ(Columna(TModeloDatosVenta::ColPrecioU), QStringList({ "$100.00" }));
    }

    // Opens the mode the way a user does: button, key, Return. The fatal asserts require a void
    // function and return only from this helper, so a caller still goes on to its own checks after
    // a failure here.
    void AbrirModo() const
    {
        TPanelClaveGerente* panel = ventana.DialogosGerente->trectModoGerente;
        Pagina()->spdbtnModoGerente->click();
        ASSERT_TRUE(panel->isVisible());
        QTest::keyClicks(panel->Clave, "A1");
        QTest::keyClick(panel->Clave, Qt::Key_Return);
        ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    }
};

TEST_F(PaginaVentasGerenteGuiTest, LaClaveCambiaElBotonYCerrarLoDevuelve)
{
    AbrirModo();
    // isHidden() reads the widget's own hide flag, whatever its parents do; isVisible() would also
    // depend on the ancestors being shown. The button's frame and the button inside it carry
    // separate flags, which is why both are checked.
    EXPECT_TRUE(Pagina()->trectbtnModoGerente->isHidden());
    EXPECT_FALSE(Pagina()->trectbtnCerrarModoGerente->isHidden());
    EXPECT_FALSE(Pagina()->spdbtnCerrarModoGerente->isHidden()) << "shortcuts back on";
    EXPECT_TRUE(Pagina()->CajaClienteVenta->cbListaPrecios->isEnabled());
    EXPECT_TRUE(Pagina()->edtPrecioManual->isEnabled());

    Pagina()->spdbtnCerrarModoGerente->click();

    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_FALSE(Pagina()->trectbtnModoGerente->isHidden());
    EXPECT_TRUE(Pagina()->trectbtnCerrarModoGerente->isHidden());
    // Closing takes back what the mode had lent: the price list and the manual price were enabled
    // a few lines above and must both be disabled again.
    EXPECT_FALSE(Pagina()->CajaClienteVenta->cbListaPrecios->isEnabled());
    EXPECT_FALSE(Pagina()->edtPrecioManual->isEnabled()) << "seller 7 has no price permission";
    EXPECT_TRUE(ventana.DialogosGerente->lytModoGerente->isHidden());
}

// Leaves a price half typed in the grid and closes the mode. The editor must go without its text
// reaching the sale.
TEST_F(PaginaVentasGerenteGuiTest, CerrarDescartaElPrecioTecleadoYRedibujaElPrecioDeTrabajo)
{
    AbrirModo();
    TRejillaVenta* rejilla = Pagina()->strgrdDatosVenta;
    rejilla->setCurrentIndex(rejilla->model()->index(0, TModeloDatosVenta::ColPrecioU));
    rejilla->edit(rejilla->currentIndex());
    ASSERT_TRUE(rejilla->Editando());
    // Qt's item views create their cell editors as children of the viewport, so the open editor
    // can be found there.
    auto* editor = rejilla->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // setText() only fills the editor; the model changes when the delegate commits. The 999 is
    // therefore still pending when the close button is clicked.
    editor->setText("999");

    Pagina()->spdbtnCerrarModoGerente->click();

    EXPECT_FALSE(rejilla->Editando());
    EXPECT_EQ(Columna(TModeloDatosVenta::ColPrecioU), QStringList({ "$100.00" }));
    // The working price is held as plain "100" beside the formatted "$100.00", so both columns are
    // read to show that neither took the 999.
    EXPECT_EQ(Columna(TModeloDatosVenta::ColPrecioTrabajo), QStringList({ "100" }));
}

// One focusable button serves both directions: the first click asks for the key, and the second,
// with the mode on, closes it.
TEST_F(PaginaVentasGerenteGuiTest, ElGemeloAbreOCierraSegunElBotonVisible)
{
    Pagina()->btnFocusModoGerente->click();
    TPanelClaveGerente* panel = ventana.DialogosGerente->trectModoGerente;
    ASSERT_TRUE(panel->isVisible());
    QTest::keyClicks(panel->Clave, "A1");
    QTest::keyClick(panel->Clave, Qt::Key_Return);
    ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());

    Pagina()->btnFocusModoGerente->click();

    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    // The second click must close the mode directly; a visible panel here would mean that it had
    // asked for the key again.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(Pagina()->trectbtnModoGerente->isHidden());
}

// Paid sale 50 opened from the sales list.
TEST_F(PaginaVentasGerenteGuiTest, EnUnaVentaCargadaLaFranjaDeSincronizarCedeYVuelve)
{
    bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, Serie, FolioVenta, IdEmpresa, "
                "ClaveMoneda, ValorTipoCambio, Pendiente) VALUES (50, '2', 'A', '8', 1, 'MXN', "
                "1, '0')");
    Pagina()->CargarVentaSeleccionada(50, "PAGADO");
    ASSERT_TRUE(Pagina()->Venta().VentaCargada);
    AbrirModo();
    // With a paid sale loaded, the sync strip makes room for manager mode and comes back on
    // closing.
    EXPECT_TRUE(Pagina()->lytSincronizarVentaPantallaVentas->isHidden());
    // Unlike the open sale of the first test, a loaded sale keeps its price list locked even in
    // manager mode.
    EXPECT_FALSE(Pagina()->CajaClienteVenta->cbListaPrecios->isEnabled());

    Pagina()->spdbtnCerrarModoGerente->click();

    EXPECT_FALSE(Pagina()->lytSincronizarVentaPantallaVentas->isHidden());
    EXPECT_FALSE(Pagina()->trectbtnModoGerente->isHidden());
    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
}

// Paid sale 50 with one line, opened from the sales list with its row selected: the row is let
// go before the key is compared, whether the key opens the mode or not.
TEST_F(PaginaVentasGerenteGuiTest, LaFilaDeUnaVentaCargadaSeDeseleccionaAntesDeLaClave)
{
    bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, Serie, FolioVenta, IdEmpresa, "
                "ClaveMoneda, ValorTipoCambio, Pendiente) VALUES (50, '2', 'A', '8', 1, 'MXN', "
                "1, '0')");
    // The line agrees with the sale's arithmetic: 1 x 100 = 100 as subtotal, and 116 as total with
    // 16 % IVA.
    bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, PrecioUnitario, "
                "SubTotal, Total, ImporteDescuento, PorcDescuento, IdPaquete, "
                "PrecioUnitarioOriginal, ClaveUnidad, CantidadBase, ValorTipoCambioPrecio, Baja) "
                "VALUES (50, 11, 1, 100, 100, 116, 0, 0, 0, 100, 'PZA', 1, 1, 0)");
    struct Caso {
        const char* nombre;
        const char* clave;
        bool abre;
    };
    const Caso casos[] = { { "ClaveValida", "A1", true }, { "ClaveErronea", "ZZ", false } };
    TPanelClaveGerente* panel = ventana.DialogosGerente->trectModoGerente;
    TRejillaVenta* rejilla = Pagina()->strgrdDatosVenta;
    // Each round reloads the sale and selects the row afresh, because the step under test clears
    // that selection.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Pagina()->CargarVentaSeleccionada(50, "PAGADO");
        ASSERT_TRUE(Pagina()->Venta().VentaCargada);
        ASSERT_EQ(rejilla->model()->rowCount(), 1);
        rejilla->selectRow(0);
        ASSERT_EQ(rejilla->FilaSeleccionada(), 0);

        Pagina()->spdbtnModoGerente->click();
        ASSERT_TRUE(panel->isVisible());
        QTest::keyClicks(panel->Clave, caso.clave);
        QTest::keyClick(panel->Clave, Qt::Key_Return);

        // FilaSeleccionada() gives -1 when no row is selected. The expectation is the same for
        // both keys; only the mode flag differs.
        EXPECT_EQ(rejilla->FilaSeleccionada(), -1);
        EXPECT_EQ(ventana.DialogosGerente->Modo.ModoGerenteActivo(), caso.abre);
        // Neither round may leave anything open: the valid key is undone with the close button,
        // the wrong one by cancelling the panel.
        if (caso.abre)
            Pagina()->spdbtnCerrarModoGerente->click();
        else
            panel->Cancelar->click();
    }
}

TEST_F(PaginaVentasGerenteGuiTest, LaPaginaEnModoGerenteSeVeCompleta)
{
    ventana.resize(1190, 680);
    AbrirModo();
    const QImage imagen = ventana.grab().toImage();
    // The picture goes to the path in the environment variable, or to /dev/null when it is unset.
    // "PNG" is named explicitly because that fallback has no extension to tell the format from.
    imagen.save(qEnvironmentVariable("TOVANEL_CAPTURA", "/dev/null"), "PNG");
    const QWidget* barra = Pagina()->layBarraVentas;
    // Maps the toolbar's right edge into window coordinates; an x beyond the window's width would
    // mean that the bar is cut off.
    EXPECT_LE(barra->mapTo(&ventana, QPoint(barra->width(), 0)).x(), ventana.width());
    // The button must be at least as wide as its caption measured in its own font, or the text
    // would be clipped.
    EXPECT_GE(Pagina()->spdbtnCerrarModoGerente->width(),
        Pagina()->spdbtnCerrarModoGerente->fontMetrics().horizontalAdvance("Cerrar Modo Gerente"));
}

// Every road off the sale that ends manager mode ends all of it: the strip, the grey toolbar, the
// close button, the price and discount boxes the seller has no permission for, and the flag.
struct CasoSalidaGerente : CasoTabla {
    // A plain function pointer is enough because the lambdas in the table capture nothing; they
    // reach the page through the window they receive.
    void (*salir)(TfrmTovanel& ventana);
    // After leaving, the cashier types product P11 (100.00 + 16 % IVA = 116.00) by hand with
    // 10.00 in the price box: the box takes no text and the line keeps the catalogue price.
    bool precioTecleado = false;
};

// Inherits SetUp and AbrirModo, so each exit starts from the same single line of P11 with the mode
// off.
class SalidaModoGerenteGuiTest : public PaginaVentasGerenteGuiTest,
                                 public ::testing::WithParamInterface<CasoSalidaGerente> { };

// Adds the entry to the side menu and chooses it, as a click in the tree does.
void ElegirMenu(TfrmTovanel& ventana, const char* caption)
{
    // The tree passed as parent takes ownership of the item. Captions such as "Utilerías" hold
    // accents, hence the UTF-8 conversion.
    auto* item = new QTreeWidgetItem(ventana.treViewMenu, { QString::fromUtf8(caption) });
    ventana.treViewMenu->setCurrentItem(item);
}

TEST_P(SalidaModoGerenteGuiTest, CadaSalidaDejaLaPaginaComoSinModoGerente)
{
    // Customer C8 and sale 50 serve the exits that change customer or load a sale; they are
    // inserted for all cases so that the body stays the same.
    bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa, NumeroCliente, RazonSocial, "
                "IdMoneda, PrecioProducto) VALUES (8, 8, 1, 'C8', 'Luis Gómez', 1, 1)");
    bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, Serie, FolioVenta, IdEmpresa, "
                "ClaveMoneda, ValorTipoCambio, Pendiente) VALUES (50, '2', 'A', '8', 1, 'MXN', "
                "1, '0')");
    AbrirModo();
    // Both boxes must be enabled here, otherwise finding them disabled after the exit would prove
    // nothing.
    ASSERT_TRUE(Pagina()->edtPrecioManual->isEnabled());
    ASSERT_TRUE(Pagina()->edtDescGlobal->isEnabled());

    GetParam().salir(ventana);

    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_EQ(ventana.DialogosGerente->Modo.CodigoPantallaGerente(), 0);
    EXPECT_TRUE(ventana.DialogosGerente->lytModoGerente->isHidden()) << "strip";
    // QColor::name() gives "#rrggbb"; the comparison ignores case because a style sheet may write
    // the hex digits either way.
    EXPECT_FALSE(ventana.trectToolbar->styleSheet().contains(
        QColor::fromRgba(TDialogosGerente::RellenoGerente).name(), Qt::CaseInsensitive))
        << ventana.trectToolbar->styleSheet().toStdString();
    EXPECT_EQ(ventana.DialogosGerente->RellenoToolbar(), TDialogosGerente::RellenoNormal);
    EXPECT_FALSE(Pagina()->trectbtnModoGerente->isHidden());
    EXPECT_TRUE(Pagina()->trectbtnCerrarModoGerente->isHidden());
    EXPECT_FALSE(Pagina()->edtPrecioManual->isEnabled()) << "seller 7 has no price permission";
    EXPECT_FALSE(Pagina()->edtDescGlobal->isEnabled()) << "nor the global discount";
    EXPECT_FALSE(Pagina()->CajaClienteVenta->cbListaPrecios->isEnabled());
    if (!GetParam().precioTecleado)
        return;
    Pagina()->trectmanualClick();
    QTest::keyClicks(Pagina()->edtElementoABuscar, "P11");
    QTest::keyClick(Pagina()->edtElementoABuscar, Qt::Key_Return);
    QTest::keyClicks(Pagina()->edtCantidadProducto, "1");
    Pagina()->edtPrecioManual->selectAll();
    QTest::keyClicks(Pagina()->edtPrecioManual, "10.00");
    Pagina()->spdbtnAgregarProducto->click();
    // One row and a total of 116.00 also show that the line scanned in SetUp went with the change
    // of customer: two units would total 232.00.
    EXPECT_EQ(Columna(TModeloDatosVenta::ColPrecioU), QStringList({ "$100.00" }));
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "116.00");
}

// The change of customer appears twice: once for the state of the page alone, and once with the
// flag that goes on to type a price.
const CasoSalidaGerente salidasGerente[] = {
    { { "OtroCliente" },
        [](TfrmTovanel& v) { CajeroVentas::TomarCliente(v.tbitemMainPos, "C8"); } },
    { { "OtroClienteYPrecioTecleado" },
        [](TfrmTovanel& v) { CajeroVentas::TomarCliente(v.tbitemMainPos, "C8"); }, true },
    { { "NuevaVenta" }, [](TfrmTovanel& v) { v.tbitemMainPos->spdbtnNuevaVenta->click(); } },
    { { "VentaCargada" },
        [](TfrmTovanel& v) { v.tbitemMainPos->CargarVentaSeleccionada(50, "PAGADO"); } },
    { { "MenuHistorialVentas" }, [](TfrmTovanel& v) { ElegirMenu(v, "Historial de Ventas"); } },
    { { "MenuUtilerias" }, [](TfrmTovanel& v) { ElegirMenu(v, "Utilerías"); } },
    { { "MenuCorteCaja" }, [](TfrmTovanel& v) { ElegirMenu(v, "Corte de Caja"); } },
    { { "MenuVentaAgil" }, [](TfrmTovanel& v) { ElegirMenu(v, "Venta Ágil"); } },
    { { "CerrarSesion" }, [](TfrmTovanel& v) { ElegirMenu(v, "Cerrar Sesión"); } },
};

INSTANTIATE_TEST_SUITE_P(
    PaginaVentas, SalidaModoGerenteGuiTest, ::testing::ValuesIn(salidasGerente), NombreCaso);

// A deletion leaves the focus on the code entry, ready for the next code, whether the line went
// at once or after the manager key.
struct CasoFocoEliminar : CasoTabla {
    bool autorizacion; // deleting a line asks for the manager key
};

const CasoFocoEliminar CasosFocoEliminar[] = {
    { { "SinAutorizacion" }, false },
    { { "ConClaveGerente" }, true },
};

// No line may be scanned in this SetUp: the sale would start and read the setting before a test
// case had its row in place. That rules out building on the fixture above, which scans one.
class FocoEliminarGuiTest : public EstacionVentas,
                            public ::testing::WithParamInterface<CasoFocoEliminar> {
protected:
    // The setting is read when the sale starts, with its first line.
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, "
                    "'Centro', '"
            + CifrarTexto("A1") + "')");
        if (GetParam().autorizacion)
            bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                        "('SolicitarAutorizacionEliminarProductoDeVenta', 'True', 1)");
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }
};

TEST_P(FocoEliminarGuiTest, TrasEliminarElFocoVuelveAlCodigo)
{
    Escanear("7501");
    Escanear("P12");
    ASSERT_EQ(Columna(0).size(), 2);
    // Focus is moved to the grid on purpose, so that finding it on the code entry at the end can
    // only come from the deletion.
    Pagina()->strgrdDatosVenta->setFocus();
    Pagina()->strgrdDatosVenta->selectRow(0);

    Pagina()->EliminarRegGridVentas.Boton->click();
    if (GetParam().autorizacion) {
        TPanelClaveGerente* panel = ventana.DialogosGerente->trectModoGerente;
        ASSERT_TRUE(panel->isVisible());
        QTest::keyClicks(panel->Clave, "A1");
        QTest::keyClick(panel->Clave, Qt::Key_Return);
        EXPECT_FALSE(panel->isVisible());
        // Here the key authorises one deletion and nothing more; manager mode must stay off.
        EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    }

    EXPECT_EQ(Columna(0).size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Pagina()->edtCodigoEscaner);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FocoEliminarGuiTest, ::testing::ValuesIn(CasosFocoEliminar), NombreCaso);

}
