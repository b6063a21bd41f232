/*
 * Drives the returns page through its own buttons, tables and tabs, and checks the labels, the
 * messages raised and the summary given by Guardada(). The first test walks the whole road by
 * hand: search a sale, choose one of its lines, add it, confirm the return. Later tests shorten
 * that road with Tomar(), which takes a sale, and Devolver(), which enters a quantity of its line.
 * The order matters: lines can be chosen only while a sale is held, and a return without lines is
 * not confirmed. Deleting a line, confirming and cancelling wait on one shared question panel,
 * which Aceptar() answers.
 */
#include "cashoffice/PaginaDevolucionesPrueba.h"
#include "screens/PaginaVentas.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace {

TEST_F(PaginaDevolucionesGuiTest, BuscaLaVentaAgregaUnaLineaYConfirma)
{
    pagina->btnBuscarVentaDevolucion->click();
    // isHidden() reads the widget's own flag, so the check holds whether or not the window around
    // it is on screen; isVisible() would also need its parents shown.
    ASSERT_FALSE(pagina->rectFondoVentasDevolucion->isHidden());
    pagina->btnConsultarVentasFiltros->click();
    QTableWidget* ventas = pagina->strgrdFiltrosVentasBusqueda;
    // Fatal on purpose: with no row, item() returns null and the checks below would dereference
    // it.
    ASSERT_EQ(ventas->rowCount(), 1);
    EXPECT_EQ(ventas->item(0, 1)->text(), "15/05/2026");
    EXPECT_EQ(ventas->item(0, 3)->text(), "$500.00");
    EXPECT_EQ(ventas->item(0, 4)->text(), "A-1");
    EXPECT_EQ(ventas->item(0, 5)->text(), "PAGADO");
    // The accept button works on the table's current row, so the row has to be made current first.
    ventas->setCurrentCell(0, 0);
    pagina->btnAceptarRegistroVenta->click();
    EXPECT_TRUE(pagina->rectFondoVentasDevolucion->isHidden());
    EXPECT_EQ(pagina->edtFolioVentaDevolucion->text(), "1");
    EXPECT_EQ(pagina->lblClienteVentaDevolucion->text(), "Ana");

    pagina->spdbtnBuscarArticulosDevolucion->click();
    QTableWidget* lineas = pagina->strgrdBuscarProductoVentaDev;
    ASSERT_EQ(lineas->rowCount(), 1);
    EXPECT_EQ(lineas->item(0, 0)->text(), "P7");
    EXPECT_EQ(lineas->item(0, 3)->text(), "PZA");
    lineas->setCurrentCell(0, 0);
    pagina->btnAceptarProductosDevoluciones->click();
    EXPECT_EQ(pagina->edtDescProductoDevolucion->text(), "P7");
    // The page proposes the line's full 5 units; the test overwrites them with 2 before adding.
    EXPECT_EQ(pagina->edtCantidadProductoDevoluciones->text(), "5.00");
    EXPECT_EQ(pagina->edtPrecioProductoVentaDev->text(), "100.00");
    pagina->edtCantidadProductoDevoluciones->setText(QStringLiteral("2"));
    pagina->spdbtnAgregarProductoDevolucion->click();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    // The first line added is what opens the return: a new one shows "No aplica" until then.
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "ABIERTA");
    EXPECT_EQ(pagina->edtSerieDevolucion->text() + pagina->edtFolioDevolucion->text(), "DC20");
    ASSERT_EQ(pagina->strgrddevoluciones->rowCount(), 1);
    EXPECT_EQ(pagina->strgrddevoluciones->item(0, 1)->text(), "Taza");
    // 2 x 100 less the sale's global 2 %.
    EXPECT_EQ(pagina->lblTotalDevolucion->text(), "196.00");
    EXPECT_EQ(pagina->edtCantidadProductoDevoluciones->text(), "");
    EXPECT_EQ(pagina->edtDescProductoDevolucion->text(), "");
    // The second field follows the status on the page: 1 for ABIERTA, 2 for TERMINADA, 3 for
    // CANCELADA.
    EXPECT_EQ(Guardada(), "DC20|1|196.0|2.0");

    pagina->btnConfirmarDevolucion->click();
    // The panel is shared by several actions, so its question is what tells which one Aceptar() is
    // about to carry out.
    EXPECT_EQ(pagina->recFondoConfirmacionesDevolucion->lblConfirmacionDev->text(),
        "¿Esta seguro de confirmar la devolución DC 20?");
    Aceptar();
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "TERMINADA");
    EXPECT_FALSE(pagina->spdbtnAgregarProductoDevolucion->isEnabled());
    EXPECT_EQ(Guardada(), "DC20|2|196.0|2.0");
}

struct CasoVenta {
    // Becomes part of the test's name, so it must be unique within the suite and made of letters,
    // digits or underscores.
    const char* nombre;
    const char* folio;
    const char* mensaje;
};

class VentaRechazadaGuiTest : public PaginaDevolucionesGuiTest,
                              public ::testing::WithParamInterface<CasoVenta> { };

// With a return opened from Ana's credit sale 1, each sale is refused, shown, and forgotten with
// its customer: no line of it can be chosen.
TEST_P(VentaRechazadaGuiTest, SeRechazaYSeOlvida)
{
    Tomar(QStringLiteral("1"));
    Devolver(QStringLiteral("1"));
    // No message may be pending here, so that the one read next can come only from the second
    // sale.
    ASSERT_EQ(mensajes.Textos(), QStringList());

    Tomar(QString::fromLatin1(GetParam().folio));
    EXPECT_EQ(Ultimo(), QString::fromUtf8(GetParam().mensaje));
    EXPECT_EQ(pagina->lblClienteVentaDevolucion->text(), "");
    // Looking for products tells a forgotten sale from one merely refused: with a sale still held,
    // its lines would be listed instead of a new message.
    pagina->spdbtnBuscarArticulosDevolucion->click();
    EXPECT_EQ(Ultimo(), "Indique una venta antes de comenzar a agregar los productos");
}

INSTANTIATE_TEST_SUITE_P(Casos, VentaRechazadaGuiTest,
    ::testing::Values(CasoVenta { "Contado", "2",
                          "No es posible seleccionar la venta debido a que es venta a Contado y "
                          "no corresponde al tipo de venta agregada con anterioridad." },
        CasoVenta { "OtroCliente", "4", "La venta A-4 no pertenece al cliente Ana" },
        CasoVenta { "Cancelada", "3",
            "No se puede devolver un producto de una venta con estatus CANCELADO" },
        CasoVenta { "OtraMoneda", "5",
            "No fue posible cargar la venta porque fue realizada con una moneda base diferente a "
            "la de la(s) venta(s) ya agregada(s)" }),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoCantidad {
    const char* nombre;
    const char* previa; // returned before, empty for nothing
    // Typed as it stands; empty is a case of its own, a line added with no quantity.
    const char* cantidad;
    const char* mensaje; // empty: accepted
};

class CantidadDevolucionGuiTest : public PaginaDevolucionesGuiTest,
                                  public ::testing::WithParamInterface<CasoCantidad> { };

TEST_P(CantidadDevolucionGuiTest, CuentaLoYaDevuelto)
{
    const CasoCantidad& caso = GetParam();
    Tomar(QStringLiteral("1"));
    // An empty text means no earlier return. Passing it to Devolver() would itself raise "Ingrese
    // la cantidad".
    if (*caso.previa)
        Devolver(QString::fromLatin1(caso.previa));
    // 1 after an earlier return, else 0. Counting from here shows that a second entry of the same
    // product gets its own row: 1 becomes 2.
    const int filas = pagina->strgrddevoluciones->rowCount();
    Devolver(QString::fromLatin1(caso.cantidad));
    if (*caso.mensaje == 0) {
        EXPECT_EQ(mensajes.Textos(), QStringList());
        EXPECT_EQ(pagina->strgrddevoluciones->rowCount(), filas + 1);
    } else {
        EXPECT_EQ(Ultimo(), QString::fromUtf8(caso.mensaje));
        EXPECT_EQ(pagina->strgrddevoluciones->rowCount(), filas);
    }
    // The quantity is cleared whether the line was accepted or refused.
    EXPECT_EQ(pagina->edtCantidadProductoDevoluciones->text(), "");
}

// The sale's line has 5 units. After 3 are returned, 5 - 3 = 2 remain: 2 is accepted, being
// exactly the limit, and 3 is refused. Zero gets the same message as an excess, quoting the 5
// still available, while a line with nothing left has a message of its own.
INSTANTIATE_TEST_SUITE_P(Casos, CantidadDevolucionGuiTest,
    ::testing::Values(CasoCantidad { "DosDeLasQuedan", "3", "2", "" },
        CasoCantidad { "TresSiQuedanDos", "3", "3", "No puede devolver mas de 2.00PZA" },
        CasoCantidad { "Cero", "", "0", "No puede devolver mas de 5.00PZA" },
        CasoCantidad { "NadaQueda", "5", "1", "No quedan unidades por devolver" },
        CasoCantidad { "SinCantidad", "", "", "Ingrese la cantidad" }),
    [](const auto& info) { return std::string(info.param.nombre); });

// A return is in the base currency, whatever the currency of the sale on the sale page.
TEST_F(PaginaDevolucionesGuiTest, LaLetraEsEnLaMonedaBaseAunqueLaVentaEsteEnDolares)
{
    bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, DescripcionPlural) VALUES "
                "(2, 1, 'USD', 'Dólares')");
    bd.Ejecutar("INSERT INTO IdsTiposCambio VALUES (1, 17.5, '15/05/2026 08:00:00', 1, 'USD', 0)");
    ventana.tbitemMainPos->TomarMonedaCliente(2);
    // Without this the test could pass with the sale page still in pesos, proving nothing.
    ASSERT_EQ(ventana.tbitemMainPos->Venta().MonedaVenta.Clave, "USD");

    Tomar(QStringLiteral("1"));
    Devolver(QStringLiteral("1"));

    const QString letra = pagina->lblImporteLetraDevolucion->text();
    EXPECT_TRUE(letra.contains(" Pesos ") && letra.endsWith("/100 MXN")) << letra.toStdString();
}

TEST_F(PaginaDevolucionesGuiTest, ConfirmarSinLineasLoPideYCancelarDejaCerosYLaLetra)
{
    Tomar(QStringLiteral("1"));
    Devolver(QStringLiteral("1"));
    const QString letra = pagina->lblImporteLetraDevolucion->text();
    // Kept to compare after the cancellation; an empty text would make that comparison
    // meaningless.
    ASSERT_FALSE(letra.isEmpty());
    pagina->strgrddevoluciones->setCurrentCell(0, 0);
    pagina->btnEliminarDetalleDevolucion->click();
    EXPECT_EQ(pagina->recFondoConfirmacionesDevolucion->lblConfirmacionDev->text(),
        "¿Está seguro de eliminar el producto P7?");
    Aceptar();
    pagina->btnConfirmarDevolucion->click();
    EXPECT_EQ(Ultimo(), "Agregue un producto para devolución");

    pagina->btnCancelarDevolucion->click();
    Aceptar();
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "CANCELADA");
    EXPECT_EQ(pagina->lblTotalDevolucion->text(), "0.00");
    // The total drops to 0.00, but the amount in words stays as it was when the return still had
    // its line.
    EXPECT_EQ(pagina->lblImporteLetraDevolucion->text(), letra);
    EXPECT_EQ(Guardada(), "DC20|3|0.0|");
    EXPECT_FALSE(pagina->btnConfirmarDevolucion->isEnabled());
    // click() does nothing on a disabled button, so the handler is called directly to reach its
    // own check of the status.
    pagina->btnConfirmarDevolucionClick();
    EXPECT_EQ(Ultimo(), "La devolución se encuentra confirmada, terminada o cancelada");
}

TEST_F(PaginaDevolucionesGuiTest, LaDevolucionCargadaRecuerdaElTipoDePago)
{
    Tomar(QStringLiteral("1"));
    Devolver(QStringLiteral("1"));
    // Empties the page and leaves the first return open, so what appears later must come from
    // loading it.
    NuevaDevolucionDejandoAbierta(pagina);
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "No aplica");
    EXPECT_EQ(pagina->strgrddevoluciones->rowCount(), 0);

    pagina->spdbtnMuestraDevolucionesCargar->click();
    pagina->spdbtnFondoAceptarDevolucion->click();
    EXPECT_EQ(Ultimo(), "Indique un registro de la tabla");
    pagina->deFIConcultaDevoluciones->setDate(QDate(2026, 5, 16));
    pagina->spdbtnConsultaDevoluciones->click();
    EXPECT_EQ(Ultimo(), "La fecha inicial no puede ser mayor a la fecha final");
    // Equal dates are a valid range: the 15th alone finds the return, while starting on the 16th
    // was past the final date.
    pagina->deFIConcultaDevoluciones->setDate(QDate(2026, 5, 15));
    pagina->spdbtnConsultaDevoluciones->click();
    ASSERT_EQ(pagina->strgrdDevolucionesObtenidas->rowCount(), 1);
    EXPECT_EQ(pagina->strgrdDevolucionesObtenidas->item(0, 3)->text(), "Ana");
    pagina->strgrdDevolucionesObtenidas->setCurrentCell(0, 0);
    pagina->spdbtnFondoAceptarDevolucion->click();
    EXPECT_EQ(pagina->edtEstatusDevolucion->text(), "ABIERTA");
    EXPECT_EQ(pagina->strgrddevoluciones->rowCount(), 1);
    EXPECT_TRUE(pagina->spdbtnAgregarProductoDevolucion->isEnabled());
    // A loaded return still takes lines, but its reference can no longer be edited.
    EXPECT_FALSE(pagina->edtReferenciaDevolucion->isEnabled());

    // Sale 2 is a cash sale and the loaded return came from a credit one. The refusal shows that
    // the payment type is recovered on loading, since the page was emptied in between.
    Tomar(QStringLiteral("2"));
    EXPECT_EQ(Ultimo(),
        "No es posible seleccionar la venta debido a que es venta a Contado y no corresponde al "
        "tipo de venta agregada con anterioridad.");
}

}

namespace {

// The line entry starts on its manual tab with the add button; the code tab takes it away.
TEST_F(PaginaDevolucionesGuiTest, LaPestanaDeCodigoEscondeElBotonAgregar)
{
    QTabBar* pestanas = pagina->tbManualCodigoDev;
    ASSERT_EQ(pestanas->count(), 2);
    EXPECT_EQ(pestanas->tabText(0), "Código");
    EXPECT_EQ(pestanas->tabText(1), "Manual");
    EXPECT_EQ(pestanas->currentIndex(), 1);
    EXPECT_FALSE(pagina->layAgregarProductoDevolucion->isHidden());
    // Ties the button to its container: the steps below check only the container, and hiding it
    // hides what it holds.
    EXPECT_TRUE(pagina->layAgregarProductoDevolucion->isAncestorOf(
        pagina->spdbtnAgregarProductoDevolucion));

    // Goes back to the code tab at the end, so hiding is also tried after the button has been
    // shown again.
    const struct {
        int pestana;
        bool boton;
    } pasos[] = { { 0, false }, { 1, true }, { 0, false } };
    for (const auto& paso : pasos) {
        // A real click at the tab's centre takes the user's road, where setCurrentIndex() would
        // skip the mouse handling.
        QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(paso.pestana).center());
        EXPECT_EQ(pestanas->currentIndex(), paso.pestana);
        EXPECT_EQ(!pagina->layAgregarProductoDevolucion->isHidden(), paso.boton)
            << "tab " << paso.pestana;
    }
}

}
