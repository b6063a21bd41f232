/*
 * Exercises the sales page from the cashier's side: scanning, manual capture, the product search
 * window, deleting, editing cells, discounts, permissions and holding a sale. Each test acts on
 * widgets or calls the page's handlers, then compares labels, grid columns, recorded messages and,
 * where a sale is saved, database rows. Most variations come from tables of cases that feed
 * parameterised fixtures, all built on the shared station with its window, database and message
 * log. The recurring figures start from product P11 at 100.00 with 16 % IVA, so one unit totals
 * 116.00.
 */
#include "EstacionVentas.h"

#include "core/manager/ModoGerente.h"
#include "screens/DialogosGerente.h"
#include "screens/PanelClaveGerente.h"

#include "sales/VentaEnCurso.h"
#include "screens/PanelImpuestosVenta.h"
#include "screens/RejillaVenta.h"

#include "support/Casos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

namespace {

// Adds nothing to the station; it only gives these tests their own suite name. The unnamed
// namespaces further down are the same one reopened, so they can go on using this class.
class PaginaVentasGuiTest : public EstacionVentas { };

TEST_F(PaginaVentasGuiTest, EscanearUnCodigoMuestraLaFilaLosTotalesYLaLetra)
{
    // The number before the asterisk is the quantity: 3 x 100.00 = 300.00, plus 48.00 of IVA,
    // makes 348.00.
    Escanear("3*7501");

    EXPECT_EQ(Columna(0), QStringList({ "P11" }));
    EXPECT_EQ(Columna(2), QStringList({ "3.00" }));
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), "300.00");
    EXPECT_EQ(Pagina()->lblDatoIva->text(), "48.00");
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "348.00");
    EXPECT_EQ(
        Pagina()->lblDatoimporteConLetra->text(), "TRESCIENTOS CUARENTA Y OCHO PESOS 00/100 MXN");
    EXPECT_EQ(Pagina()->lblEstatusVenta->text(), "ABIERTO");
    EXPECT_EQ(Pagina()->lblCantidadProductosUnidades->text(), "3.00");
    EXPECT_EQ(Pagina()->edtCodigoEscaner->text(), "");
    EXPECT_TRUE(Pagina()->spdbtnConfirmarVenta->isEnabled());
    // Tax rows are found by object name, which joins the kind, the tax and the rate: IVA at 0.16
    // ends in "IVA016", and a rate of 0 ends in "IVA0".
    const auto* importe
        = Pagina()->PanelImpuestos->findChild<QLabel*>("lblImporteTrasladadoIVA016");
    ASSERT_NE(importe, nullptr);
    EXPECT_EQ(importe->text(), "48.00");
}

// An exempt IVA line adds nothing to the total but shows its row with 0; an exempt IEPS line and
// a zero-rate IVA line get none. Beside it the 16 % IVA row of P11: 100 x 0.16 = 16.00.
TEST_F(PaginaVentasGuiTest, ElIvaExentoMuestraSuFilaEnCero)
{
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (14, 14, 'P14', '7514', "
                "'Libro', 'PZA', 80, 0, 1)");
    bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES "
                "(14, 'Trasladado', 'IVA', 'Exento', 0, 'Desglosar', 'No Afecta SubTotal', 1), "
                "(14, 'Trasladado', 'IEPS', 'Exento', 0, 'Desglosar', 'No Afecta SubTotal', 2), "
                "(14, 'Trasladado', 'ISH', 'Tasa', 0, 'Desglosar', 'No Afecta SubTotal', 3)");

    Escanear("7514");
    Escanear("7501");

    const auto* panel = Pagina()->PanelImpuestos;
    const auto* exento = panel->findChild<QLabel*>("lblTrasladadoIVA0");
    const auto* importeExento = panel->findChild<QLabel*>("lblImporteTrasladadoIVA0");
    ASSERT_NE(exento, nullptr);
    ASSERT_NE(importeExento, nullptr);
    EXPECT_EQ(exento->text(), "IVA $");
    EXPECT_EQ(importeExento->text(), "0.00");
    EXPECT_EQ(panel->findChild<QLabel*>("lblImporteTrasladadoIVA016")->text(), "16.00");
    EXPECT_EQ(panel->findChild<QLabel*>("lblImporteTrasladadoIEPS0"), nullptr);
    EXPECT_EQ(panel->findChild<QLabel*>("lblImporteTrasladadoISH0"), nullptr);
    // The anchored pattern counts all the amount labels in the panel, so a row under an unforeseen
    // name would fail here too. The two allowed are the exempt IVA and the 16 % one.
    EXPECT_EQ(panel->findChildren<QLabel*>(QRegularExpression("^lblImporte")).size(), 2);
    // 80.00 for the book with no tax, plus 116.00 for P11, gives 196.00.
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "196.00");
}

}

namespace {

// The sync button's keyboard twin: reached by Tab after "Efectuar Venta", it gives its
// rectangle the focused accept look, and it goes with the screen's shortcuts.
TEST_F(PaginaVentasGuiTest, ElGemeloDeSincronizarVentasSeResaltaYSigueALosAtajos)
{
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    TPaginaVentas* p = Pagina();
    QWidget* rectangulo = p->rectSincronizarVentasPantallaVentas;
    // The highlight is drawn on the twin's parent, so the nesting of twin, rectangle and strip is
    // confirmed before the style is compared.
    ASSERT_EQ(p->btnFocusSincronizarVentas->parentWidget(), rectangulo);
    ASSERT_EQ(rectangulo->parentWidget(), p->lytSincronizarVentaPantallaVentas);
    // The style is taken before anything has the focus and serves as the reference for both the
    // highlighted and the restored look.
    const QString normal = rectangulo->styleSheet();
    // A line in the sale enables the confirm button; while disabled it could not take the focus
    // from which Tab starts.
    Escanear("7501");
    ASSERT_TRUE(p->spdbtnConfirmarVenta->isEnabled());

    p->spdbtnConfirmarVenta->setFocus();
    QTest::keyClick(p->spdbtnConfirmarVenta, Qt::Key_Tab);

    EXPECT_TRUE(p->btnFocusSincronizarVentas->hasFocus());
    EXPECT_NE(rectangulo->styleSheet(), normal);
    // Moving the focus away must restore the very same style sheet, not just a similar one.
    p->edtCodigoEscaner->setFocus();
    EXPECT_EQ(rectangulo->styleSheet(), normal);

    // Off comes first and on last, so both changes are seen and the page ends with its shortcuts
    // enabled.
    for (const bool activas : { false, true }) {
        SCOPED_TRACE(activas);
        p->TeclasRapidasVentas(activas);
        EXPECT_EQ(p->btnFocusSincronizarVentas->isHidden(), !activas);
        EXPECT_EQ(p->SincronizarVentas.Boton->isHidden(), !activas);
        // Button and label take turns: with shortcuts on the button shows and the label hides, and
        // the reverse with them off.
        EXPECT_EQ(p->SincronizarVentas.Etiqueta->isHidden(), activas);
    }
}

TEST_F(PaginaVentasGuiTest, SinClienteElCodigoSeQuedaConSuMensaje)
{
    Pagina()->CajaClienteVenta->edtClienteSeleccionado->clear();

    Escanear("7501");

    EXPECT_EQ(Pagina()->lblErrorCodigoCaptura->text(), "Indique un Cliente");
    // The refused code stays in the entry, so it can be sent again once a customer is chosen; an
    // accepted code is cleared.
    EXPECT_EQ(Pagina()->edtCodigoEscaner->text(), "7501");
    EXPECT_EQ(Columna(0), QStringList());
}

// Types into the entry and presses Return, which covers the key handling of the field itself. Two
// units come to 2 x 116.00 = 232.00.
TEST_F(PaginaVentasGuiTest, EnterEnElCodigoAgregaLaLinea)
{
    Pagina()->edtCodigoEscaner->setFocus();
    QTest::keyClicks(Pagina()->edtCodigoEscaner, "2*7501");
    QTest::keyClick(Pagina()->edtCodigoEscaner, Qt::Key_Return);

    EXPECT_EQ(Columna(2), QStringList({ "2.00" }));
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "232.00");
}

// One row per outcome of the delete button: how many times to scan, which row to select, the
// warning expected (empty for none) and the total left.
struct CasoEliminar : CasoTabla {
    int lineas;
    int seleccion; // -1: the scanned line unselected
    const char* mensaje;
    const char* total;
};

// An emptied sale shows "$0", while a calculated total has two decimals and no sign.
// "SinSeleccion" keeps 116.00 because its line must survive.
const CasoEliminar CasosEliminar[] = {
    { { "SinLineas" }, 0, -1, "No hay datos en la tabla", "$0" },
    { { "SinSeleccion" }, 1, -1, "Seleccione uno o más registros a eliminar", "116.00" },
    { { "UnicaLinea" }, 1, 0, "", "$0" },
};

class EliminarGuiTest : public EstacionVentas,
                        public ::testing::WithParamInterface<CasoEliminar> { };

TEST_P(EliminarGuiTest, ElBotonEliminarQuitaLaLineaElegida)
{
    const CasoEliminar& c = GetParam();
    for (int i = 0; i < c.lineas; ++i)
        Escanear("7501");
    // The selection is cleared explicitly for -1, so the case does not depend on what scanning
    // leaves selected.
    if (c.seleccion >= 0)
        Pagina()->strgrdDatosVenta->selectRow(c.seleccion);
    else
        Pagina()->strgrdDatosVenta->clearSelection();

    Pagina()->spdbtnEliminarRegGridVentasClick();

    // Joining the log gives an empty string when nothing was reported, and shows any extra message
    // after a "|".
    EXPECT_EQ(mensajes.Textos().join('|'), QString::fromUtf8(c.mensaje));
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), c.total);
    // The grid and the sale behind it must hold the same number of lines, whether or not one was
    // deleted.
    EXPECT_EQ(Pagina()->Venta().DetallesVentaActual.size(), std::size_t(Columna(0).size()));
}

INSTANTIATE_TEST_SUITE_P(Casos, EliminarGuiTest, ::testing::ValuesIn(CasosEliminar), NombreCaso);

TEST_F(PaginaVentasGuiTest, EliminarLaUltimaLineaDejaLaVentaVacia)
{
    Escanear("7501");
    Pagina()->strgrdDatosVenta->selectRow(0);

    Pagina()->EliminarRegGridVentas.Boton->click();

    EXPECT_EQ(Columna(0), QStringList());
    EXPECT_TRUE(Pagina()->Venta().DetallesVentaActual.empty());
    // All four amounts have to return to "$0"; a figure left over from the deleted line would be
    // shown as if it still applied.
    for (const QLabel* etiqueta : { Pagina()->lblDatoSubTotal, Pagina()->lblDatoIva,
             Pagina()->lblDatoIeps, Pagina()->lblDatoTotal })
        EXPECT_EQ(etiqueta->text(), "$0") << etiqueta->objectName().toStdString();
    EXPECT_EQ(Pagina()->lblDatoimporteConLetra->text(), "");
    EXPECT_FALSE(Pagina()->spdbtnConfirmarVenta->isEnabled());
    // With no lines left there is nothing to delete, so the button gives way to its label.
    EXPECT_TRUE(Pagina()->EliminarRegGridVentas.Boton->isHidden());
    EXPECT_FALSE(Pagina()->EliminarRegGridVentas.Etiqueta->isHidden());
}

// Which cells open for editing: (manager mode, discount permission) -> columns 2, 3, 4.
struct CasoEdicion : CasoTabla {
    bool gerente;
    bool permiso;
    bool cantidad;
    bool precio;
    bool descuento;
};

// The last row has no discount permission and still opens all three cells: manager mode is enough
// by itself.
const CasoEdicion CasosEdicion[] = {
    { { "SinModoGerenteNiPermiso" }, false, false, false, false, false },
    { { "ConPermisoSoloElDescuento" }, false, true, false, false, true },
    { { "ModoGerenteLasTres" }, true, false, true, true, true },
};

class EdicionGuiTest : public EstacionVentas, public ::testing::WithParamInterface<CasoEdicion> {
protected:
    // Manager mode opened on the toolbar with warehouse 3's manager key "A1".
    void AbrirModoGerente()
    {
        // The warehouse row is needed before the panel compares the key, so it is inserted just
        // ahead of opening the mode.
        bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, "
                    "'Centro', '"
            + CifrarTexto("A1") + "')");
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        CajeroVentas::AbrirModoGerente(ventana, "A1");
    }

    // Tries to edit a cell of the first row and tells whether an editor really opened.
    bool Abre(int columna) const
    {
        TRejillaVenta* rejilla = Pagina()->strgrdDatosVenta;
        rejilla->setCurrentIndex(rejilla->model()->index(0, columna));
        rejilla->edit(rejilla->currentIndex());
        const bool abierta = rejilla->Editando();
        // An editor left open would spoil the next probe. Emitting closeEditor makes the view drop
        // it without a commit, so the cell keeps its value.
        if (abierta)
            emit rejilla->itemDelegate()->closeEditor(rejilla->viewport()->findChild<QLineEdit*>());
        return abierta;
    }
};

TEST_P(EdicionGuiTest, LasCeldasAbrenSegunModoGerenteYPermiso)
{
    const CasoEdicion& c = GetParam();
    Escanear("7501");
    if (c.permiso)
        Permiso("Aplicar Descuento Producto");
    if (c.gerente)
        AbrirModoGerente();

    // The code column stays closed in all three cases, manager mode included.
    EXPECT_EQ(Abre(0), false);
    EXPECT_EQ(Abre(2), c.cantidad);
    EXPECT_EQ(Abre(3), c.precio);
    EXPECT_EQ(Abre(4), c.descuento);
}

INSTANTIATE_TEST_SUITE_P(Casos, EdicionGuiTest, ::testing::ValuesIn(CasosEdicion), NombreCaso);

TEST_F(PaginaVentasGuiTest, UnDescuentoTecleadoEnLaRejillaRecalculaLaVenta)
{
    Escanear("7501");
    Permiso("Aplicar Descuento Producto");
    TRejillaVenta* rejilla = Pagina()->strgrdDatosVenta;
    rejilla->setFocus();
    rejilla->setCurrentIndex(rejilla->model()->index(0, 4));
    rejilla->edit(rejilla->currentIndex());
    ASSERT_TRUE(rejilla->Editando());
    auto* editor = rejilla->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("10");
    // Emitting commitData makes the view write the editor's text to the model, as leaving the cell
    // would; setText() alone changes nothing in the sale.
    emit rejilla->itemDelegate()->commitData(editor);

    EXPECT_EQ(Columna(4), QStringList({ "10.00" }));
    // 10 % of 100.00 is 10.00, which leaves 90.00 as subtotal. The discount row must also appear
    // now that there is something to show.
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), "90.00");
    EXPECT_EQ(Pagina()->lblTotalDescuento->text(), "10.00");
    EXPECT_FALSE(Pagina()->layDescuento->isHidden());
}

// Barcode 7502 belongs to two products, so scanning it cannot add a line by itself; it opens the
// list and waits for a choice.
TEST_F(PaginaVentasGuiTest, UnCodigoDeDosProductosAbreLaListaYLaEleccionSeAgrega)
{
    Escanear("7502");

    TModalBusquedaArticulo* modal = Pagina()->trectBusquedaArticulo;
    ASSERT_TRUE(modal->isVisible());
    EXPECT_TRUE(modal->FormaMismoCodigo());
    EXPECT_TRUE(modal->Layout319->isHidden());
    EXPECT_EQ(modal->lblMensajeProductoMismoCodigo->text(),
        QStringLiteral("¡Atención! El número/código de barras \"7502\" pertenece a los "
                       "siguientes productos"));
    EXPECT_EQ(modal->strgrdBusquedaArticulo->rowCount(), 2);
    EXPECT_EQ(Columna(0), QStringList());
    // The page behind is disabled while the list is open, so the sale cannot change under the
    // pending choice.
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
    // The order of the two results is not taken for granted: the row of P13 is looked up by the
    // start of its text, which is "code/description".
    const int pinzas = modal->strgrdBusquedaArticulo->item(0, 0)->text().startsWith("P13") ? 0 : 1;
    modal->strgrdBusquedaArticulo->selectRow(pinzas);

    modal->spdbtnAgregarProductoEncontrado->click();

    EXPECT_FALSE(modal->isVisible());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(Columna(0), QStringList({ "P13" }));
    EXPECT_EQ(Columna(3), QStringList({ "$60.00" }));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(PaginaVentasGuiTest, LaBusquedaConsultaYLaEleccionLlenaLaCapturaManual)
{
    Pagina()->trectmanualClick();
    Pagina()->spdbtnBuscarProducto->click();
    TModalBusquedaArticulo* modal = Pagina()->trectBusquedaArticulo;
    ASSERT_TRUE(modal->isVisible());
    EXPECT_FALSE(modal->FormaMismoCodigo());
    // Part of the description is enough: "marti" finds "Martillo".
    modal->edtDescripProductoBusqueda->setText("marti");

    modal->spdbtnConsultaProductoLike->click();
    ASSERT_EQ(modal->strgrdBusquedaArticulo->rowCount(), 1);
    EXPECT_EQ(modal->strgrdBusquedaArticulo->item(0, 0)->text(), "P11/Martillo");
    // The test selects no row; the click has to take the only result there is.
    modal->spdbtnAgregarProductoEncontrado->click();

    EXPECT_FALSE(modal->isVisible());
    EXPECT_EQ(Pagina()->edtElementoABuscar->text(), "P11");
    // Choosing from the search only fills the manual entry. Quantity and price are still to be
    // given, so the sale gets no line yet.
    EXPECT_EQ(Columna(0), QStringList());
}

// From the keyboard alone: Tab from the description reaches the "Consultar" twin, Enter on it
// searches, Enter on the "Agregar" twin takes the product, Enter held does it once.
TEST_F(PaginaVentasGuiTest, LosGemelosDeLaBusquedaConsultanYEligenConEnter)
{
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    Pagina()->trectmanualClick();
    Pagina()->spdbtnBuscarProducto->click();
    TModalBusquedaArticulo* modal = Pagina()->trectBusquedaArticulo;
    ASSERT_TRUE(modal->isVisible());
    modal->edtDescripProductoBusqueda->setFocus();
    QTest::keyClicks(modal->edtDescripProductoBusqueda, "marti");

    QTest::keyClick(modal->edtDescripProductoBusqueda, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), modal->btnFocusModalBuscarProducto);
    QTest::keyClick(modal->btnFocusModalBuscarProducto, Qt::Key_Return);
    ASSERT_EQ(modal->strgrdBusquedaArticulo->rowCount(), 1);
    modal->btnFocusAceptarModalProductos->setFocus();
    // keyPress sends no release, which imitates a key held down. The event built next has its last
    // argument true, marking it as an auto-repeat.
    QTest::keyPress(modal->btnFocusAceptarModalProductos, Qt::Key_Return);
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(modal->btnFocusAceptarModalProductos, &repetida);

    EXPECT_FALSE(modal->isVisible());
    EXPECT_EQ(Pagina()->edtElementoABuscar->text(), "P11");
    // The repeated Enter arrives once the first has already taken the product, so a second attempt
    // would show up as a message here.
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(PaginaVentasGuiTest, BuscarSinClienteSoloAvisa)
{
    Pagina()->CajaClienteVenta->edtRazonSocialCliente->clear();
    Pagina()->trectmanualClick();

    Pagina()->spdbtnBuscarProducto->click();

    // The notice goes to the label beside the entry, and the search window must not open at all.
    EXPECT_EQ(Pagina()->lblInfoProductoEncontrado->text(), "Indique un Cliente");
    EXPECT_FALSE(Pagina()->trectBusquedaArticulo->isVisible());
}

struct CasoBotonAgregar : CasoTabla {
    const char* producto;
    const char* cantidad;
    const char* mensaje;
};

// An empty quantity and a zero get different answers: the first cannot be read as a number, the
// second can but is no use.
const CasoBotonAgregar CasosBotonAgregar[] = {
    { { "SinProducto" }, "", "1", "Indique un Producto" },
    { { "CantidadVacia" }, "P11", "", "El formato de cantidad no es correcto" },
    { { "CantidadCero" }, "P11", "0", "Indique una Cantidad" },
};

class BotonAgregarGuiTest : public EstacionVentas,
                            public ::testing::WithParamInterface<CasoBotonAgregar> { };

// In each case the complaint goes to the label beside the entry and the grid stays empty.
TEST_P(BotonAgregarGuiTest, ElMensajeQuedaEnLaEtiquetaYNadaSeAgrega)
{
    Pagina()->trectmanualClick();
    Pagina()->edtElementoABuscar->setText(GetParam().producto);
    Pagina()->edtCantidadProducto->setText(GetParam().cantidad);

    Pagina()->spdbtnAgregarProducto->click();

    EXPECT_EQ(Pagina()->lblInfoProductoEncontrado->text(), QString::fromUtf8(GetParam().mensaje));
    EXPECT_EQ(Columna(0), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BotonAgregarGuiTest, ::testing::ValuesIn(CasosBotonAgregar), NombreCaso);

}

namespace {

TEST_F(PaginaVentasGuiTest, NuevaVentaGuardaLasLineasComoVentaAbiertaYLimpia)
{
    Escanear("2*7501");
    Escanear("7502");
    // Barcode 7502 opened the two-product list; cancelling it leaves the sale with P11 alone, so
    // only one detail row is expected below.
    Pagina()->trectBusquedaArticulo->spdbtnCancelarBusquedaProducto->click();

    Pagina()->spdbtnNuevaVenta->click();

    EXPECT_FALSE(bd.LogExcepciones().contains("Error Insertar Pedido Venta Pendiente"))
        << bd.LogExcepciones().toStdString();
    EXPECT_EQ(bd.Filas("SELECT IdCliente FROM IdsPedidos"), QStringList({ "7" }));
    // Filas joins the columns of a row with "|", so "2|100" reads as quantity 2 at a unit price of
    // 100.
    EXPECT_EQ(bd.Filas("SELECT Cantidad, PrecioUnitario FROM IdsPedidosDetalle"),
        QStringList({ "2|100" }));
    EXPECT_EQ(Columna(0), QStringList());
    EXPECT_TRUE(Pagina()->Venta().DetallesVentaActual.empty());
    EXPECT_EQ(Pagina()->lblEstatusVenta->text(), "No Aplica");
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "$0");
    // The customer is cleared along with the lines, so the next sale must start by choosing one.
    EXPECT_EQ(Pagina()->CajaClienteVenta->edtClienteSeleccionado->text(), "");
    EXPECT_EQ(Pagina()->edtDescGlobal->text(), "0.00");
}

// The sale of P11 kept open by "Nueva Venta" and taken back from the sales list is the held sale.
TEST_F(PaginaVentasGuiTest, NuevaVentaDeUnaVentaEnEsperaNoCreaOtra)
{
    Escanear("7501");
    Pagina()->spdbtnNuevaVenta->click();
    // The identifier comes from the database because the page has already been cleared and must
    // reopen the sale by it.
    const QStringList guardadas = bd.Filas("SELECT ID FROM IdsPedidos");
    ASSERT_EQ(guardadas.size(), 1);
    Pagina()->CargarVentaSeleccionada(guardadas.first().toInt(), "ABIERTO");
    // IdVentaEnEspera ties the page to the stored row. These asserts make sure that the sale
    // really came back as held before it is put aside again.
    ASSERT_EQ(Pagina()->Venta().IdVentaEnEspera, guardadas.first().toInt());
    ASSERT_EQ(Pagina()->Venta().IdClienteVenta, 7);
    ASSERT_EQ(Columna(0), QStringList({ "P11" }));

    Pagina()->spdbtnNuevaVenta->click();

    // Counts only rows other than the held sale; one more would mean that the same sale had been
    // stored twice.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos WHERE ID <> " + guardadas.first()),
        QStringList({ "0" }));
    // Zero means that no held sale is attached, so the next one cannot be saved over this row.
    EXPECT_EQ(Pagina()->Venta().IdVentaEnEspera, 0);
    EXPECT_EQ(Columna(0), QStringList());
}

// The price and global-discount edits follow the user's operation permissions.
struct CasoPermisos : CasoTabla {
    bool cambiarPrecio;
    bool descuentoGlobal;
};

const CasoPermisos CasosPermisos[] = {
    { { "SinPermisos" }, false, false },
    { { "SoloPrecio" }, true, false },
    { { "SoloDescuentoGlobal" }, false, true },
    { { "Ambos" }, true, true },
};

class PermisosGuiTest : public EstacionVentas,
                        public ::testing::WithParamInterface<CasoPermisos> { };

TEST_P(PermisosGuiTest, HabilitanPrecioManualYDescuentoGlobal)
{
    if (GetParam().cambiarPrecio)
        Permiso("Cambiar Precio Producto");
    if (GetParam().descuentoGlobal)
        Permiso("Aplicar Descuento Global", "Aplicar Descuento Global");

    // The permissions are granted after the station was set up, so the page is told to read them
    // again for user 7.
    Pagina()->PrepararPermisos(7);

    // Each box follows its own permission; the cases with just one granted would show if they were
    // crossed.
    EXPECT_EQ(Pagina()->edtPrecioManual->isEnabled(), GetParam().cambiarPrecio);
    EXPECT_EQ(Pagina()->edtDescGlobal->isEnabled(), GetParam().descuentoGlobal);
}

INSTANTIATE_TEST_SUITE_P(Casos, PermisosGuiTest, ::testing::ValuesIn(CasosPermisos), NombreCaso);

// The text typed as global discount, the warning it should raise (empty for none) and the
// resulting subtotal.
struct CasoDescuentoGlobal : CasoTabla {
    const char* texto;
    const char* mensaje;
    const char* subtotal;
};

// The limits are inclusive: 100 is accepted and brings the subtotal to 0.00, while 100.01 is
// refused and leaves the sale at 100.00.
const CasoDescuentoGlobal CasosDescuentoGlobal[] = {
    { { "DiezPorCiento" }, "10", "", "90.00" },
    { { "Cien" }, "100", "", "0.00" },
    { { "FueraDeRango" }, "100.01",
        "El porcentaje debe ser mayor o igual que 0 y menor o igual a 100", "100.00" },
};

class DescuentoGlobalGuiTest : public EstacionVentas,
                               public ::testing::WithParamInterface<CasoDescuentoGlobal> { };

TEST_P(DescuentoGlobalGuiTest, AlSalirDelEditSeRepreciaLaVenta)
{
    Escanear("7501");
    Pagina()->edtDescGlobal->setText(GetParam().texto);

    // Calls the exit handler directly, so the result does not depend on the window being active or
    // on moving the focus.
    Pagina()->edtDescGlobalExit();

    EXPECT_EQ(mensajes.Textos().join('|'), QString::fromUtf8(GetParam().mensaje));
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), GetParam().subtotal);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DescuentoGlobalGuiTest, ::testing::ValuesIn(CasosDescuentoGlobal), NombreCaso);

}
