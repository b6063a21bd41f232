/*
 * Checks how a sale gets its customer: by a number typed in the customer box, by a row picked in
 * the selection modal, or through CDClientes directly. A number that is found fills the sale and
 * the controls (price list, discount, currency), while an unknown one opens the modal and disables
 * the tabs until it closes. Changing customer with lines captured stores the open sale first,
 * unless it is already stored as held. The current tab decides whether the general or the agile
 * sale receives the customer. Tests read the results from the sale, the widgets and the tables.
 */
#include "screens/ModalSeleccionClientesVenta.h"

#include "core/Sesion.h"
#include "masterdata/EstacionMonedas.h"
#include "masterdata/LNClientes.h"
#include "masterdata/LNMonedas.h"
#include "sales/CDClientesVenta.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "support/SesionPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Customers of company 1: C7 Ana (list 3, category Mayoreo 10.5 %, pesos), C8 Luis (list 0,
// dollars), C9 Eva (list 11, blocked), c10 "Ro/sa" (list 2); C7 of company 2 is someone else.
// The sale register numbers open sales at folio 15. Product P5 (barcode 7505) costs 10.00 on
// every list.
class ClientesVentaTest : public EstacionMonedas {
protected:
    // The session starts after the inserts, under the name 'Caja 1' that the register row has. The
    // general sale's tab is left current, so a customer goes to that sale unless a test changes
    // tab.
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        // The price list column covers 3, 2 and 1, which are lists of the box, and 0 and 11, which
        // fall outside it. The C7 of company 2 would show up if a look-up forgot to filter by
        // company.
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                    "PrecioProducto, CategoriaPrecio, IdCatPrecio, IdMoneda, IdEmpresa, "
                    "IdEstatusCliente, Estatus) VALUES "
                    "(7, 7, 'C7', 'Ana Pérez', 3, 'Mayoreo', 4, 1, 1, 1, 'Activo'), "
                    "(8, 8, 'C8', 'Luis', 0, '', NULL, 2, 1, 1, 'Activo'), "
                    "(9, 9, 'C9', 'Eva', 11, '', NULL, 1, 1, 2, 'Bloqueado'), "
                    "(10, 10, 'c10', 'Ro/sa', 2, '', NULL, 1, 1, 1, 'Activo'), "
                    "(11, 11, 'C7', 'Otra Empresa', 1, '', NULL, 4, 2, 1, 'Activo')");
        // Row 4 is the one Ana's IdCatPrecio points to; her 10.5 % comes from here.
        bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (4, 'Mayoreo', 10.5)");
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, TipoCaja, "
                    "SerieVenta, FolioVenta) VALUES ('1', 'Caja 1', 1, 1, 'A', '15')");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Precio2, Precio3, Descuento, IdEmpresa) VALUES "
                    "(5, 5, 'P5', '7505', 'Taza', 'PZA', 10, 10, 10, 0, 1)");
        // The rate that the dollar customer C8 is expected to show as 17.50.
        Tasa(1, 17.5, "05/03/2024 08:00:00");
        IniciarSesionPrueba(1, "Caja 1");
        ventana.show();
        ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
    }

    TCajaClienteVenta* caja() const { return ventana.tbitemMainPos->CajaClienteVenta; }
    TModalSeleccionClientes* modal() const { return ventana.tbitemMainPos->trectSeleccionClientes; }

    // Calls the look-up directly instead of moving the focus out of the box, so most tests do not
    // need an active window.
    void Teclear(const QString& numero) const
    {
        caja()->edtClienteSeleccionado->setText(numero);
        ClientesVenta::BuscarClientePorNumero();
    }

    // One string per row, the shown text and then the number: "C7/Ana Pérez|C7".
    QStringList Renglones() const
    {
        QStringList renglones;
        for (int i = 0; i < modal()->strgrdClientes->rowCount(); ++i)
            renglones.append(modal()->strgrdClientes->item(i, 0)->text() + "|"
                + modal()->strgrdClientes->item(i, 1)->text());
        return renglones;
    }

    // P5 scanned onto the general sale.
    void Escanear() const
    {
        // The exit handler is called by hand, as if the scanner box had lost the focus. The check
        // asks for exactly one line, so the sale must be empty beforehand.
        TPaginaVentas* pagina = ventana.tbitemMainPos;
        pagina->edtCodigoEscaner->setText("7505");
        pagina->edtCodigoEscanerExit();
        ASSERT_EQ(pagina->Venta().DetallesVentaActual.size(), 1u);
    }
};

// Typing "c7" finds C7, and the box then shows the number as stored. Price list 3 is item 2 of the
// box because items count from 0, and the 10.5 of the category is shown with two decimals.
TEST_F(ClientesVentaTest, SinImportarMayusculasTomaClienteListaMonedaYDescuento)
{
    Teclear("c7");

    EXPECT_EQ(General().IdClienteVenta, 7);
    EXPECT_EQ(caja()->edtClienteSeleccionado->text(), "C7");
    EXPECT_EQ(caja()->edtRazonSocialCliente->text(), "Ana Pérez");
    EXPECT_EQ(caja()->cbListaPrecios->currentIndex(), 2);
    EXPECT_EQ(caja()->edtDescCliente->text(), "10.50");
    EXPECT_EQ(General().PorcDescuentoCliente, 10.5);
    EXPECT_EQ(General().MonedaVenta.Clave, "MXN");
    EXPECT_TRUE(modal()->isHidden());
}

// The look-up fills the sale it is handed and answers what the customer box and the rate box
// show; the page's own sale and controls stay as they were.
TEST_F(ClientesVentaTest, TomarClienteLlenaLaVentaDadaYDiceQueMostrar)
{
    // C7 pays in pesos and so shows no rate; C8 pays in dollars, so its rate box is visible with
    // 17.50 and USD.
    const struct {
        const char* numero;
        int id;
        int item; // of cbListaPrecios
        int lista; // the customer's price list
        const char* descuento;
        bool otraMoneda;
        const char* tasa;
        const char* clave;
    } casos[] = {
        { "c7", 7, 2, 3, "10.50", false, "", "" },
        { "C8", 8, 0, 0, "0.00", true, "17.50", "USD" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        // A sale of the test's own, apart from the page's, so that the checks after the loop can
        // show that the page was left alone.
        TVentaEnCurso venta;
        const TClienteTomado tomado = CDClientes::TomarClienteVenta(venta, c.numero, false);
        ASSERT_TRUE(tomado.Encontrado);
        // Has to hold before the next line, which reads through it.
        ASSERT_TRUE(tomado.Mostrado);
        const TClienteVentaMostrado& m = *tomado.Mostrado;
        EXPECT_EQ(venta.IdClienteVenta, c.id);
        EXPECT_EQ(venta.ClienteActual.IdCliente, c.id);
        EXPECT_EQ(m.NumeroCliente, QString(c.numero).toUpper());
        EXPECT_EQ(m.ListaPrecios, c.item);
        // The currency is looked up with the customer's stored list, which for C8 is 0 even though
        // item 0 of the box is selected.
        EXPECT_EQ(m.ClaveLista,
            LNMonedas::ObtenerMonedaPrecioProducto(Sesion().EmpresaExtra(), c.lista).Clave);
        EXPECT_EQ(m.Descuento, c.descuento);
        EXPECT_EQ(m.TipoCambio.Visible, c.otraMoneda);
        EXPECT_EQ(m.TipoCambio.ConTasa, c.otraMoneda);
        EXPECT_EQ(m.TipoCambio.Texto, c.tasa);
        EXPECT_EQ(m.TipoCambio.Clave, c.clave);

        // The same customer again changes nothing; an unknown number is not found.
        EXPECT_FALSE(CDClientes::TomarClienteVenta(venta, c.numero, false).Mostrado);
        const TClienteTomado otro = CDClientes::TomarClienteVenta(venta, "ZZ", false);
        EXPECT_FALSE(otro.Encontrado);
        // After the unknown number the sale still has the customer it had.
        EXPECT_EQ(venta.IdClienteVenta, c.id);
    }
    EXPECT_EQ(General().IdClienteVenta, 0);
    EXPECT_TRUE(caja()->edtClienteSeleccionado->text().isEmpty());
    EXPECT_TRUE(caja()->edtRazonSocialCliente->text().isEmpty());
    EXPECT_FALSE(PanelAbierto());
}

TEST_F(ClientesVentaTest, ElMismoClienteNoCambiaNada)
{
    Teclear("C7");
    Escanear();
    // A list chosen by hand. Taking C7 afresh would put item 2 back, so a box still at 5 shows
    // that nothing was reapplied; the line and the empty orders table show that no sale was
    // closed.
    caja()->cbListaPrecios->setCurrentIndex(5);

    Teclear("C7");

    EXPECT_EQ(General().DetallesVentaActual.size(), 1u);
    EXPECT_EQ(caja()->cbListaPrecios->currentIndex(), 5);
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList({ "0" }));
}

// The change of customer is what stores the sale: the order belongs to customer 7, has status 1
// (ABIERTO) and takes folio 15 from the register. The sale on screen then starts empty for
// customer 8.
TEST_F(ClientesVentaTest, OtroClienteConLineasGuardaLaVentaAbiertaDelAnteriorYEmpiezaOtra)
{
    Teclear("C7");
    Escanear();

    Teclear("C8");

    EXPECT_EQ(bd.Filas("SELECT IDCliente, IdEstatus, FolioVenta FROM IdsPedidos"),
        QStringList({ "7|1|15" }));
    // 10.00 less Ana's category discount of 10.5 %.
    EXPECT_EQ(bd.Filas("SELECT IDPEd, IDPRoducto, Cantidad, Total FROM IdsPedidosDetalle"),
        QStringList({ "1|5|1|8.95" }));
    EXPECT_TRUE(General().DetallesVentaActual.empty());
    EXPECT_EQ(General().IdClienteVenta, 8);
}

// The held sale is stored already: leaving it for another customer stores no second one.
TEST_F(ClientesVentaTest, ConVentaEnEsperaNoGuardaOtraVentaAbierta)
{
    Teclear("C7");
    Escanear();
    // Starting a new sale stores the one with P5 as order 1, which is then loaded back as the held
    // sale.
    ventana.tbitemMainPos->spdbtnNuevaVenta->click();
    ASSERT_EQ(bd.Filas("SELECT ID FROM IdsPedidos"), QStringList({ "1" }));
    ventana.tbitemMainPos->CargarVentaSeleccionada(1, "ABIERTO");
    ASSERT_EQ(General().IdVentaEnEspera, 1);

    Teclear("C8");

    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList({ "1" }));
    // The link to the held order must go as well, or the new customer's sale would still point to
    // order 1.
    EXPECT_EQ(General().IdVentaEnEspera, 0);
}

TEST_F(ClientesVentaTest, ListaFueraDeRangoEligeLaPrimeraConElValorGuardadoParaLaMoneda)
{
    // Lists 0 and 11 do not exist in the box, so the first item is chosen; the currency is still
    // looked up with the stored 0 or 11, not with list 1. C9 is blocked, yet the look-up by number
    // is expected to take it.
    const struct {
        const char* nombre;
        const char* numero;
        int lista;
    } casos[] = { { "lista 0", "C8", 0 }, { "lista 11", "C9", 11 } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Moves the box away from item 0, so that finding it there afterwards means the look-up
        // set it.
        caja()->cbListaPrecios->setCurrentIndex(4);
        Teclear(c.numero);
        EXPECT_EQ(caja()->cbListaPrecios->currentIndex(), 0);
        EXPECT_EQ(General().DatosMonedaProducto.Moneda.IdMoneda,
            LNMonedas::ObtenerMonedaPrecioProducto(Sesion().EmpresaExtra(), c.lista).IdMoneda);
    }
}

TEST_F(ClientesVentaTest, NumeroDesconocidoAbreElModalConSuMensaje)
{
    // The quotes must be searched for as part of the number, so no customer matches and the
    // unknown-number path runs.
    Teclear("X' OR '1'='1");

    EXPECT_EQ(General().IdClienteVenta, 0);
    EXPECT_FALSE(modal()->isHidden());
    EXPECT_EQ(modal()->lblMensajeErrorModalCliente->text(), "No se encontró el cliente");
    EXPECT_TRUE(caja()->edtClienteSeleccionado->text().isEmpty());
    // The tabs stay disabled while the modal is open.
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
}

TEST_F(ClientesVentaTest, FiltrosSoloActivosDeLaEmpresaYElNombreGana)
{
    // The blocked C9 and company 2's customer are missing from the first list. Order counts too:
    // without a filter c10 comes last, while filtering by number puts it first. With both filters
    // filled, the number C8 is ignored and "an" finds Ana. A "%" is an ordinary character here; as
    // a wildcard it would bring every name.
    const struct {
        const char* nombre;
        const char* numero;
        const char* razon;
        QStringList renglones;
    } casos[] = {
        { "todos", "", "", { "C7/Ana Pérez|C7", "C8/Luis|C8", "c10/Ro/sa|c10" } },
        { "numero", "c", "", { "c10/Ro/sa|c10", "C7/Ana Pérez|C7", "C8/Luis|C8" } },
        { "nombre gana", "C8", "an", { "C7/Ana Pérez|C7" } },
        { "comodin literal", "", "%", {} },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        modal()->edtNumeroCliente->setText(c.numero);
        modal()->edtNombreClienteFiltro->setText(c.razon);
        ClientesVenta::ConsultarClientesPorFiltro();
        EXPECT_EQ(Renglones(), c.renglones);
        // The "no rows" message must be visible exactly when the list is empty.
        EXPECT_EQ(modal()->lblMensajeRegistrosClientes->isHidden(), !c.renglones.isEmpty());
    }
}

TEST_F(ClientesVentaTest, FlujoDelModalEligeElClienteDelRenglon)
{
    ClientesVenta::BuscarClienteModalVenta();
    ASSERT_FALSE(modal()->isHidden());
    // Matches "Ro/sa", a name containing the same slash that separates number and name in the
    // shown text, so the row reads "c10/Ro/sa".
    QTest::keyClicks(modal()->edtNombreClienteFiltro, "sa");
    modal()->spdbtnConsultaClientesFiltro->click();
    ASSERT_EQ(Renglones(), QStringList({ "c10/Ro/sa|c10" }));
    const QImage imagen = modal()->grab().toImage();
    // The picture goes to the test's own folder; when TOVANEL_CAPTURAS is set, a copy also goes to
    // the folder it names.
    EXPECT_TRUE(imagen.save(bd.Carpeta() + "/trectSeleccionClientes.png"));
    if (qEnvironmentVariableIsSet("TOVANEL_CAPTURAS"))
        imagen.save(qEnvironmentVariable("TOVANEL_CAPTURAS") + "/trectSeleccionClientes.png");

    // No row is clicked first: after the search, accepting is expected to take the one row found.
    modal()->spdbtnAceptarClienteLista->click();

    EXPECT_TRUE(modal()->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(General().IdClienteVenta, 10);
    // The name arrives whole, not cut at its slash; list 2 is item 1 of the box.
    EXPECT_EQ(caja()->edtRazonSocialCliente->text(), "Ro/sa");
    EXPECT_EQ(caja()->cbListaPrecios->currentIndex(), 1);
}

// From the keyboard alone: Tab reaches the "Consultar" twin, Enter on it searches; Tab from the
// rows reaches the "Aceptar" twin, Enter on it takes the customer.
TEST_F(ClientesVentaTest, LosGemelosDelModalConsultanYEligenConEnter)
{
    // Key focus needs an active window, so the test waits for it before checking which widget has
    // the focus.
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    ClientesVenta::BuscarClienteModalVenta();
    ASSERT_FALSE(modal()->isHidden());
    modal()->edtNombreClienteFiltro->setFocus();
    QTest::keyClicks(modal()->edtNombreClienteFiltro, "sa");

    QTest::keyClick(modal()->edtNombreClienteFiltro, Qt::Key_Tab);
    // The focus is checked before pressing Enter, so a wrong tab order fails here and not as a
    // search that did nothing.
    ASSERT_EQ(QApplication::focusWidget(), modal()->btnFocusModalBuscarCliente);
    QTest::keyClick(modal()->btnFocusModalBuscarCliente, Qt::Key_Return);
    ASSERT_EQ(Renglones(), QStringList({ "c10/Ro/sa|c10" }));
    // The focus is placed on the accept twin directly here; the Tab key is exercised only on the
    // way to the search twin.
    modal()->btnFocusAceptarModalClientes->setFocus();
    QTest::keyClick(modal()->btnFocusAceptarModalClientes, Qt::Key_Return);

    EXPECT_TRUE(modal()->isHidden());
    EXPECT_EQ(General().IdClienteVenta, 10);
    EXPECT_EQ(caja()->edtRazonSocialCliente->text(), "Ro/sa");
}

// Space on the "Cancelar" twin closes the modal and gives the typed number back.
TEST_F(ClientesVentaTest, ElGemeloCancelarCierraConEspacio)
{
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    // C7 becomes the sale's customer first; the unknown ZZ then opens the modal over a sale that
    // has a number to give back.
    Teclear("C7");
    Teclear("ZZ");
    ASSERT_FALSE(modal()->isHidden());
    modal()->btnFocusCancelarModalClientes->setFocus();
    ASSERT_TRUE(modal()->btnFocusCancelarModalClientes->hasFocus());

    QTest::keyClick(modal()->btnFocusCancelarModalClientes, Qt::Key_Space);

    EXPECT_TRUE(modal()->isHidden());
    EXPECT_EQ(caja()->edtClienteSeleccionado->text(), "C7");
}

TEST_F(ClientesVentaTest, AceptarSinRenglonPideElegirYElModalSigue)
{
    ClientesVenta::BuscarClienteModalVenta();
    // No search has been made, so the list has no row to take: the user gets the message and the
    // modal stays open.
    modal()->spdbtnAceptarClienteLista->click();
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Favor de seleccionar un cliente" }));
    EXPECT_FALSE(modal()->isHidden());
}

// Unlike the general sale, which ignores a repeated customer, the agile sale takes C8 both times
// and is cleared both times.
TEST_F(ClientesVentaTest, VentaAgilTomaElClienteAunqueSeaElMismoYMuestraSuTasa)
{
    int limpiezas = 0;
    // Stands in for the page's clearing routine and counts how often it is called.
    GanchosVentaCliente().LimpiarVentaAgil = [&] { ++limpiezas; };
    // With this tab current, the modal, which belongs to the general page, hands its customer to
    // the agile sale.
    ventana.TabControl1->setCurrentWidget(ventana.tbiVentaAgil);
    for (int vez = 0; vez < 2; ++vez) {
        ClientesVenta::BuscarClienteModalVenta();
        modal()->edtNumeroCliente->setText("C8");
        ClientesVenta::ConsultarClientesPorFiltro();
        ClientesVenta::SeleccionarClienteDeLista();
    }
    EXPECT_EQ(limpiezas, 2);
    EXPECT_EQ(Agil().ClienteVenta.IdCliente, 8);
    EXPECT_EQ(ventana.tbiVentaAgil->lblClienteVentaAgil->text(), "Luis");
    EXPECT_FALSE(ventana.tbiVentaAgil->layTipoCambioClienteAgil->isHidden());
    EXPECT_EQ(ventana.tbiVentaAgil->lblMonedaTipoCambioClienteAgil->text(), "USD");
    EXPECT_EQ(Agil().MonedaClienteVentaAgil.ValorTipoCambio, 17.5);
    // The general sale must not receive the customer chosen for the agile one.
    EXPECT_EQ(General().IdClienteVenta, 0);
}

}

namespace {

TEST_F(ClientesVentaTest, CancelarDevuelveElNumeroDelClienteDeLaVenta)
{
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    // The case without a customer comes last on purpose: the focus check after the loop depends on
    // the box having ended empty.
    const struct {
        const char* nombre;
        const char* previo; // customer taken before the unknown number, none when empty
        const char* numero;
    } casos[] = { { "ConCliente", "C7", "C7" }, { "SinCliente", "", "" } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Starts a new sale so that the customer of the previous case is gone; otherwise the
        // second case would get C7 back.
        ventana.tbitemMainPos->spdbtnNuevaVenta->click();
        // An empty string has the terminating zero as its first character, so the case without a
        // customer skips this step.
        if (*c.previo)
            Teclear(c.previo);
        Teclear("ZZ");
        ASSERT_FALSE(modal()->isHidden());

        modal()->spdbtnCancelarClienteLista->click();

        // Cancelling replaces the typed ZZ with the number of the sale's customer, or with nothing
        // when there is none.
        EXPECT_EQ(caja()->edtClienteSeleccionado->text(), c.numero);
        EXPECT_TRUE(modal()->isHidden());
        EXPECT_TRUE(modal()->lblMensajeErrorModalCliente->isHidden());
        EXPECT_EQ(modal()->lblMensajeErrorModalCliente->text(), "");
        EXPECT_TRUE(ventana.TabControl1->isEnabled());
        // Once closed, the list must not take part in the keyboard focus of the page.
        EXPECT_EQ(modal()->strgrdClientes->focusPolicy(), Qt::NoFocus);
    }
    // Without a number the customer box takes the focus back.
    EXPECT_TRUE(QTest::qWaitFor([&] { return caja()->edtClienteSeleccionado->hasFocus(); }));
    // Leaving the box looks the number up: done here, while the window is whole.
    caja()->edtClienteSeleccionado->clearFocus();
}

}
