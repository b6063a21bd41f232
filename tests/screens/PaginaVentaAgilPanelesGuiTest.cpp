/*
 * Checks the panels that the agile page opens over itself and the way back from them. A panel is
 * usually opened through TeclaRapida with its letter, operated through its own widgets and closed.
 * After that the page has to be usable again, with the focus on the code entry, which
 * EsperarRegresoAlaEntrada verifies. The tests also compare the stored sale or the visible lines,
 * because panels such as the price check and the promotions must leave both untouched.
 */
#include "EstacionVentaAgil.h"

#include "core/manager/ModoGerente.h"
#include "sales/CapturaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/AyudaVentaAgil.h"
#include "screens/ConsultaPrecioVentaAgil.h"
#include "screens/DialogosGerente.h"
#include "screens/ModalBusquedaArticulo.h"
#include "screens/ModalPromociones.h"
#include "screens/ModalSkims.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelClaveGerente.h"
#include "screens/PanelObservacionesVenta.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

// The agile page with the sale screen's panels it borrows: the product search, the price check,
// the promotions, the observations, the cash modal, manager mode and the rate capture.
class PaginaVentaAgilPanelesGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        // The base setup comes first because the window, the page and the database used below
        // belong to the base fixture. The window must then be active before the entry can take the
        // focus that later checks rely on. A failed assertion here makes googletest skip the test
        // body.
        EstacionVentaAgil::SetUp();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        Pagina()->edtProductoVentaAgil->setFocus();
        // Two soaps that share a barcode.
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, Barcode, "
                    "UnidadMedida, Precio1, IdEmpresa, UsaUnidades, ClaveUnidadVenta) VALUES "
                    "(21, 21, 'P21', 'Jabón', '750', 'PZA', 30, 1, 0, ''), (22, 22, 'P22', "
                    "'Jabón grande', '750', 'PZA', 45, 1, 0, '')");
    }

    // The trailing underscore keeps this page accessor apart from Ventas(), which returns the
    // stored sales as text.
    TPaginaVentas* Ventas_() const { return ventana.tbitemMainPos; }
    TModalBusquedaArticulo* Busqueda() const { return Ventas_()->trectBusquedaArticulo; }
    // The price panel is a member of the agile page itself, while the product search and the
    // observations are taken from the sales page.
    TConsultaPrecioVentaAgil* Precio() const { return Pagina()->recFondoConsultarPrecioProducto; }
    TPanelObservacionesVenta* Observaciones() const
    {
        // One panel serves two purposes, notes for the whole sale and notes for a product; its
        // title tells which one is active.
        return Ventas_()->trectFondoObservacionesEncabezado;
    }

    // Back on the entry with the shortcut buttons shown and the pages usable.
    void EsperarRegresoAlaEntrada() const
    {
        // These are non-fatal checks, so the calling test goes on and reports its own results too.
        // The last one needs the active window arranged in SetUp.
        EXPECT_FALSE(Pagina()->layTeclasRapidasVentaAgil->isHidden());
        EXPECT_TRUE(ventana.TabControl1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), Pagina()->edtProductoVentaAgil);
    }

    // Rows differ only in id, name and discount type; the modal shows type S as "Sustitutiva" and
    // A as "Acumulativa". The dates span 2000 to 2099, so the result does not depend on the day
    // the tests run.
    void Promocion(int id, const char* nombre, const char* tipoDescuento) const
    {
        // The id fills %1 first; name and type are then replaced together in one pass, so a
        // percent sign in the name is not taken for a placeholder.
        bd.Ejecutar(QStringLiteral(
            "INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, TipoPromocion, "
            "IdTipoPromocion, MontoPrecio, MontoPorcentaje, Cantidad1, Cantidad2, "
            "IdEstatusPromocion, AplicaTodosProductos, AplicaTodosClientes, TipoDescuento, "
            "PeriodoPromocion, FechaInicial, FechaFinal, Horario1, Horario1HoraInicio, "
            "Horario1HoraFin, Horario2, Horario2HoraInicio, Horario2HoraFin, Horario3, "
            "Horario3HoraInicio, Horario3HoraFin, IdEmpresa) VALUES (%1, '%2', 'Descuento', 1, "
            "0, 10, 0, 0, 1, '-1', '-1', '%3', 'ABIERTO', '2000-01-01T06:00:00Z', "
            "'2099-12-31T06:00:00Z', 'False', '00:00:00', '00:00:00', 'False', '00:00:00', "
            "'00:00:00', 'False', '00:00:00', '00:00:00', 1)")
                        .arg(id)
                        .arg(QString::fromUtf8(nombre), QString::fromLatin1(tipoDescuento)));
    }
};

TEST_F(PaginaVentaAgilPanelesGuiTest, BuscarProductoLlenaLaEntradaYElEnterLoAgrega)
{
    ASSERT_TRUE(Pagina()->TeclaRapida('b'));
    ASSERT_TRUE(Busqueda()->isVisible());
    EXPECT_TRUE(Pagina()->layTeclasRapidasVentaAgil->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), Busqueda()->edtNoProductoBusqueda);

    // Part of the description is enough: "Clav" finds a single product, P12.
    Busqueda()->edtDescripProductoBusqueda->setText("Clav");
    Busqueda()->spdbtnConsultaProductoLike->click();
    ASSERT_EQ(Busqueda()->strgrdBusquedaArticulo->rowCount(), 1);
    Busqueda()->strgrdBusquedaArticulo->selectRow(0);
    Busqueda()->spdbtnAgregarProductoEncontrado->click();

    EXPECT_FALSE(Busqueda()->isVisible());
    // Accepting a result only writes the code into the entry. The sale has no line yet, which
    // leaves room to put a quantity before the code.
    EXPECT_EQ(Pagina()->edtProductoVentaAgil->text(), "P12");
    EsperarRegresoAlaEntrada();
    EXPECT_TRUE(TextosLineas().isEmpty());

    // Enter on the filled entry adds the product just as a typed code would.
    QTest::keyClick(Pagina()->edtProductoVentaAgil, Qt::Key_Return);
    EXPECT_EQ(TextosLineas(), QStringList({ "recContainer1 $50.00" }));
}

TEST_F(PaginaVentaAgilPanelesGuiTest, VerificarPrecioMuestraElPrecioSinAgregarNada)
{
    struct Caso {
        const char* nombre;
        const char* codigo;
        const char* precio;
        const char* edit;
        QStringList mensajes;
    };
    // A known code is replaced in the edit by the product's description, and blanks around it are
    // ignored. An unknown code empties the edit, shows no price and gives a message.
    const Caso casos[] = {
        { "PorNumero", "P11", "$100.00MXN", "Martillo", {} },
        { "ConBlancos", "  P12 ", "$50.00MXN", "Clavos", {} },
        { "Desconocido", "X9", "", "", { "Producto no encontrado" } },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Messages pile up over the whole test, so the count is taken before each case and only
        // the later ones are compared.
        const qsizetype antes = mensajes.Textos().size();
        ASSERT_TRUE(Pagina()->TeclaRapida('x'));
        ASSERT_TRUE(Precio()->isVisible());
        // The previous case left a description in this edit, so opening the panel has to clear it.
        EXPECT_EQ(Precio()->edtProductoPrecioProducto->text(), "");
        Precio()->edtProductoPrecioProducto->setText(caso.codigo);
        QTest::keyClick(Precio()->edtProductoPrecioProducto, Qt::Key_Return);

        EXPECT_EQ(Precio()->lblPrecioProductoConsultarPrecioProducto->text(), caso.precio);
        EXPECT_EQ(Precio()->edtProductoPrecioProducto->text(), QString::fromUtf8(caso.edit));
        EXPECT_EQ(mensajes.Textos().mid(antes), caso.mensajes);
        Precio()->Cancelar->click();
        EXPECT_FALSE(Precio()->isVisible());
        EsperarRegresoAlaEntrada();
    }
    EXPECT_TRUE(TextosLineas().isEmpty());
    // No sale row may exist after three price checks, not even an empty one.
    EXPECT_EQ(Ventas(), QStringList());
}

TEST_F(PaginaVentaAgilPanelesGuiTest, VerificarPrecioDeUnCodigoCompartidoSeEligeEnLaLista)
{
    // A sale is opened first so that the checks at the end can show that choosing a product for
    // its price adds nothing to it.
    Capturar("P11");
    ASSERT_TRUE(Pagina()->TeclaRapida('x'));
    // Both soaps carry barcode 750, so the code alone does not decide which price to show and the
    // search opens with the two candidates.
    Precio()->edtProductoPrecioProducto->setText("750");
    Precio()->Aceptar->click();

    ASSERT_TRUE(Busqueda()->isVisible());
    ASSERT_EQ(Busqueda()->strgrdBusquedaArticulo->rowCount(), 2);
    // The second row is P22, at 45.00 and with id 22, so a fallback to the first match would be
    // noticed.
    Busqueda()->strgrdBusquedaArticulo->selectRow(1);
    Busqueda()->spdbtnAgregarProductoEncontrado->click();

    EXPECT_FALSE(Busqueda()->isVisible());
    EXPECT_TRUE(Precio()->isVisible());
    // Control returns to the price panel and not to the entry, so the pages stay disabled while it
    // is open.
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(Precio()->lblPrecioProductoConsultarPrecioProducto->text(), "$45.00MXN");
    EXPECT_EQ(Precio()->IdProductoConsultaPrecio, 22);
    // In a normal search the chosen code lands in this entry. When the search was started by a
    // price check it must stay empty, or the next Enter would sell the product.
    EXPECT_EQ(Pagina()->edtProductoVentaAgil->text(), "");
    EXPECT_EQ(TextosLineas(), QStringList({ "recContainer1 $100.00" }));
    EXPECT_EQ(Ventas(), QStringList({ "1|1|100|100" }));
}

TEST_F(PaginaVentaAgilPanelesGuiTest, ObservacionesDeLaVentaSeGuardanYLasDelProductoVanALaLinea)
{
    // Without an open sale there is nothing to note.
    ASSERT_TRUE(Pagina()->TeclaRapida('o'));
    // TeclaRapida still returns true here, since the letter has an action; visibility is what
    // shows that nothing opened.
    EXPECT_FALSE(Observaciones()->isVisible());

    Capturar("P11");
    ASSERT_TRUE(Pagina()->TeclaRapida('o'));
    ASSERT_TRUE(Observaciones()->isVisible());
    EXPECT_EQ(Observaciones()->Label10->text(), "Observaciones");
    EXPECT_FALSE(Observaciones()->recCancelarObservaciones->isHidden());
    Observaciones()->memObservacionesVentaEncabezado->setPlainText("Entregar en tienda");
    Observaciones()->tspeedbuttonGuardarModificarObservaciones->click();
    EXPECT_FALSE(Observaciones()->isVisible());
    EsperarRegresoAlaEntrada();
    // Saving writes straight to the order row, without waiting for the payment.
    EXPECT_EQ(bd.Filas("SELECT ObservacionesPedido FROM IdsPedidos"),
        QStringList({ "Entregar en tienda" }));

    // Reopened it shows them; "Cancelar" keeps them.
    ASSERT_TRUE(Pagina()->TeclaRapida('o'));
    EXPECT_EQ(
        Observaciones()->memObservacionesVentaEncabezado->toPlainText(), "Entregar en tienda");
    // The text is changed before cancelling, so that the query below can tell a discarded edit
    // from a saved one.
    Observaciones()->memObservacionesVentaEncabezado->setPlainText("otra cosa");
    Observaciones()->spdbtnCancelarObservaciones->click();
    EsperarRegresoAlaEntrada();
    EXPECT_EQ(bd.Filas("SELECT ObservacionesPedido FROM IdsPedidos"),
        QStringList({ "Entregar en tienda" }));

    // The same panel opens for the product with another title and an empty text, so the note saved
    // for the sale must not show through.
    ASSERT_TRUE(Pagina()->TeclaRapida('u'));
    EXPECT_EQ(Observaciones()->Label10->text(), "Observaciones Producto");
    EXPECT_EQ(Observaciones()->memObservacionesVentaEncabezado->toPlainText(), "");
    Observaciones()->memObservacionesVentaEncabezado->setPlainText("Sin envoltura");
    Observaciones()->tspeedbuttonGuardarModificarObservaciones->click();
    // Saving also restores the title, which keeps a later opening for the whole sale from showing
    // the product's heading.
    EXPECT_EQ(Observaciones()->Label10->text(), "Observaciones");
    // The product note waits for the next capture and is used once. The first of these two gets a
    // line of its own with the note; the second has none and joins the earlier P11 line, which
    // gives quantities 2 and 1.
    Capturar("P11");
    Capturar("P11");

    EXPECT_EQ(bd.Filas("SELECT Cantidad, ObservacionesDetalle FROM IdsPedidosDetalle ORDER BY ID"),
        QStringList({ "2|", "1|Sin envoltura" }));
    // The product's note went to the detail row only, so the order keeps its own text.
    EXPECT_EQ(bd.Filas("SELECT ObservacionesPedido FROM IdsPedidos"),
        QStringList({ "Entregar en tienda" }));
}

TEST_F(PaginaVentaAgilPanelesGuiTest, PromocionesDeLaLineaSeleccionadaSinCambiarLaVenta)
{
    // Without a selected line the key only gives a message. After the capture the new line is
    // selected, so the next try gets as far as looking for promotions.
    ASSERT_TRUE(Pagina()->TeclaRapida('s'));
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Seleccione un detalle de la venta" }));

    Capturar("P12");
    ASSERT_TRUE(Pagina()->TeclaRapida('s'));
    // Index 1 is the second message, as the first is still in the list. value() gives an empty
    // string if it is missing, so the check fails instead of crashing.
    EXPECT_EQ(mensajes.Textos().value(1), "El producto seleccionado no cuenta con promociones");

    // The rows go in after the page has already looked and found none, so the capture cache is
    // dropped before the key is used again.
    Promocion(7, "Diez", "S");
    Promocion(8, "Otra", "A");
    // As a download of promotions does.
    InvalidarCacheCaptura();
    ASSERT_TRUE(Pagina()->TeclaRapida('s'));
    TModalPromociones* modal = Ventas_()->recMostrarPromociones;
    ASSERT_TRUE(modal->isVisible());
    EXPECT_TRUE(Pagina()->layTeclasRapidasVentaAgil->isHidden());
    QTableWidget* rejilla = modal->strgrdPromocionesActivas;
    ASSERT_EQ(rejilla->rowCount(), 2);
    EXPECT_EQ(rejilla->item(0, 0)->text(), "Diez");
    EXPECT_EQ(rejilla->item(0, 2)->text(), "Sustitutiva");
    EXPECT_EQ(rejilla->item(0, 4)->text(), "1");
    EXPECT_EQ(rejilla->item(1, 0)->text(), "Otra");
    EXPECT_EQ(rejilla->item(1, 2)->text(), "Acumulativa");

    modal->spdbtnAceptarPromocionActiva->click();
    EXPECT_FALSE(modal->isVisible());
    EsperarRegresoAlaEntrada();
    // Looking changed nothing: the line was priced before the promotions existed.
    EXPECT_EQ(TextosLineas(), QStringList({ "recContainer1 $50.00" }));
    EXPECT_EQ(Ventas(), QStringList({ "1|1|50|50" }));
    // Viewing promotions must not register them in the sale in memory either, not only in the
    // stored row.
    EXPECT_TRUE(Pagina()->Venta().PromocionesContadasVenta.isEmpty());
}

TEST_F(PaginaVentaAgilPanelesGuiTest, RetirosDeEfectivoAbrenElModalDeCaja)
{
    // The session is started again with a till name, and a shift row for till 1 is added, before
    // the cash modal is requested.
    IniciarSesionPrueba(1, "Caja 1");
    bd.Ejecutar("INSERT INTO IdsTurnos (IdTurnoServidor, IdVendedor, FechaHoraAperturaCaja, "
                "IdCorteCaja, IdCaja, IdCorteCajaServidor) VALUES (0, 20, '05/03/2024 "
                "08:00:00', 0, 1, 0)");
    // The key list is called up first, so that the check below can show that opening the cash
    // modal also puts it away.
    Pagina()->lblAyudaVentaAgilClick();

    ASSERT_TRUE(Pagina()->TeclaRapida('m'));
    TModalSkims* caja = ventana.recDepositos;
    ASSERT_TRUE(caja->isVisible());
    EXPECT_EQ(caja->lblTituloDeposito->text(), "Manejo de Efectivo");
    EXPECT_TRUE(Pagina()->layTeclasRapidasVentaAgil->isHidden());
    EXPECT_TRUE(Pagina()->recFondoAyudaVentaAgil->isHidden());
    // The modal belongs to the main window, and the pages behind it are disabled until it closes.
    EXPECT_FALSE(ventana.TabControl1->isEnabled());

    caja->spdbtnCancelarDeposito->click();
    EXPECT_FALSE(caja->isVisible());
    EsperarRegresoAlaEntrada();
}

TEST_F(PaginaVentaAgilPanelesGuiTest, ModoGerenteMuestraSuBotonDeCierre)
{
    // The key is stored as CifrarTexto returns it, while the dialog is given the plain text "A1",
    // so the comparison has to go through the same transformation.
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, 'Centro', '"
        + CifrarTexto("A1") + "')");
    EXPECT_TRUE(Pagina()->recModoGerenteVentaAgil->isHidden());

    ASSERT_TRUE(Pagina()->TeclaRapida('g'));
    TPanelClaveGerente* dialogo = ventana.DialogosGerente->trectModoGerente;
    ASSERT_TRUE(dialogo->isVisible());
    dialogo->Clave->setText("A1");
    QTest::keyClick(dialogo->Clave, Qt::Key_Return);

    EXPECT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    // Entering manager mode reveals the page's own close button, and the focus still returns to
    // the entry so that selling can go on.
    EXPECT_FALSE(Pagina()->recModoGerenteVentaAgil->isHidden());
    EsperarRegresoAlaEntrada();

    // Closing has to end the mode held by the manager dialogs as well as hide the button; either
    // one alone would leave the page showing the wrong state.
    Pagina()->spdbtnCerrarModoGenrenteVentaAgil->click();
    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_TRUE(Pagina()->recModoGerenteVentaAgil->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), Pagina()->edtProductoVentaAgil);
}

TEST_F(PaginaVentaAgilPanelesGuiTest, TipoDeCambioCapturadoParaElPagoReabreElDrawer)
{
    Capturar("P12");
    // The rates are deleted after the capture, so the payment is the step that finds them missing.
    bd.Ejecutar("DELETE FROM IdsTiposCambio");

    Pagina()->spdbtnModuloPagoVentaAgilClick();
    // The drawer must not open without a rate. The capture panel takes its place, titled "Pago" to
    // show what it was opened for.
    EXPECT_FALSE(Drawer()->isVisible());
    ASSERT_TRUE(PanelAbierto());
    EXPECT_EQ(ventana.RecValorTipoCambio->lblTituloTipoCambio->text(), "Pago");
    EXPECT_EQ(ventana.RecValorTipoCambio->lblClaveMonedaTipoCambio->text(), "USD");

    ventana.RecValorTipoCambio->edtTipoCambio->setText("18");
    ventana.RecValorTipoCambio->spdbtnAceptarTipoCambio->click();

    EXPECT_FALSE(PanelAbierto());
    // Accepting the rate carries on with the interrupted payment: the drawer opens without a
    // second click and offers two currencies.
    ASSERT_TRUE(Drawer()->isVisible());
    EXPECT_EQ(Drawer()->cbMonedasModuloPago->count(), 2);
    // Neither the missing rate nor its capture touches the sale, which still owes 50.
    EXPECT_EQ(Ventas(), QStringList({ "1|1|50|50" }));
}

TEST_F(PaginaVentaAgilPanelesGuiTest, ElEncabezadoLlevaLaHoraDelRelojDelPrograma)
{
    // The clock is set to thirty seconds before the end of 2023, a moment the system clock cannot
    // give, so a header stamped from any other source would differ.
    FijarReloj(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 30)));
    // The rate is dated on the same day as the fixed clock, and it goes in before the capture.
    Tasa(9, 17.9, "31/12/2023 00:00:00");

    Capturar("P11");

    // The stored text puts the year first, unlike the day-first form given for the rate. The date
    // search relies on this when it reads the first ten characters as an ISO date.
    EXPECT_EQ(bd.Filas("SELECT Fecha FROM IdsPedidos"), QStringList({ "2023-12-31 23:59:30" }));
}

} // namespace
