/*
 * Drives the exchange rate panel through its edit and buttons and checks what each way out leaves
 * behind. Asking LNTiposCambios for a rate that is not stored opens the panel; accepting a valid
 * value stores it and closes the panel or moves on to the next missing rate, while cancelling
 * stores nothing. The fixture leaves the panel open for the customer's dollars, so a test that
 * needs another start must cancel or reopen it first. Results are read from the window, the sale
 * in progress and the stored rates.
 */
#include "screens/PanelValorTipoCambio.h"

#include "masterdata/EstacionMonedas.h"
#include "masterdata/GanchosTipoCambio.h"
#include "masterdata/LNTiposCambios.h"
#include "sales/VentaEnCurso.h"
#include "screens/ModalSeleccionClientesVenta.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

class PanelValorTipoCambioTest : public EstacionMonedas {
protected:
    // The base SetUp comes first because it prepares the station used below. The window must be
    // active before the panel opens, or the focus and key checks would have no focus widget to
    // work with.
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        // Currency 2 has no rate yet, so this lookup opens the panel instead of finding a value.
        LNTiposCambios::ObtenreValorTipoCambioCliente(Moneda(2));
        ASSERT_TRUE(PanelAbierto());
    }

    TPanelValorTipoCambio* panel() const { return ventana.RecValorTipoCambio; }
};

TEST_F(PanelValorTipoCambioTest, SeAbreSobreLaVentanaConElFocoEnLaTasa)
{
    EXPECT_EQ(panel()->parentWidget(), &ventana);
    EXPECT_EQ(panel()->lblTituloTipoCambio->text(), "Cliente");
    EXPECT_EQ(panel()->lblClaveMonedaTipoCambio->text(), "USD");
    // Focus can arrive with a later event, so it is polled for instead of read once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel()->edtTipoCambio->hasFocus(); }));
    const QImage imagen = panel()->grab().toImage();
    EXPECT_TRUE(imagen.save(bd.Carpeta() + "/RecValorTipoCambio.png"));
    // The extra copy is optional and its result is not checked; only the save into the test's own
    // folder can fail the test.
    if (qEnvironmentVariableIsSet("TOVANEL_CAPTURAS"))
        imagen.save(qEnvironmentVariable("TOVANEL_CAPTURAS") + "/RecValorTipoCambio.png");
}

TEST_F(PanelValorTipoCambioTest, EnterGuardaLaTasaQueLaReglaEncuentraYEsLaDeVenta)
{
    QTest::keyClicks(panel()->edtTipoCambio, "18.25");
    QTest::keyClick(panel()->edtTipoCambio, Qt::Key_Return);

    EXPECT_FALSE(PanelAbierto());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    // 18.25 has an exact binary form, so comparing the doubles for equality is sound.
    EXPECT_EQ(General().ValorTipoCambioVenta, 18.25);
    EXPECT_EQ(General().IdValorTipoCambioVenta, 1);
    EXPECT_EQ(ventana.tbitemMainPos->edtTipoCambioVenta->text(), "18.25");
    // The same lookup that opened the panel in SetUp now finds the stored rate. The single row
    // expected below also shows that asking again adds nothing.
    const TValorTipoCambio t = LNTiposCambios::ObtenreValorTipoCambioCliente(Moneda(2));
    EXPECT_TRUE(t.Encontrado);
    EXPECT_EQ(t.Valor, 18.25);
    EXPECT_EQ(Tasas(), QStringList({ "1|18.25|05/03/2024 12:00:00|1|USD|0" }));
}

TEST_F(PanelValorTipoCambioTest, UnTextoInvalidoSeRechazaYElPanelSigue)
{
    const struct {
        const char* texto;
        QStringList mensajes;
    } casos[] = {
        { "", {} },
        { "abc", { "Favor de ingresar cantidades válidas" } },
        { "0",
            { "Favor de ingresar cantidades válidas",
                "Favor de ingresar una cantidad mayor a 0" } },
    };
    // The loop does not clear mensajes between cases, and the whole list is compared after each
    // click, so the order of the cases matters: after "0" both texts are expected.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        panel()->edtTipoCambio->setText(c.texto);
        panel()->spdbtnAceptarTipoCambio->click();
        EXPECT_EQ(mensajes.Textos(), c.mensajes);
        EXPECT_TRUE(PanelAbierto());
    }
    EXPECT_EQ(Tasas(), QStringList());
}

TEST_F(PanelValorTipoCambioTest, ElTabaNoSaleDelPanelYResaltaLosGemelos)
{
    // Taken while the edit has the focus, this is the style the button must return to once its
    // twin loses it.
    const QString normal = panel()->recAceptarTipoCambio->styleSheet();
    QTest::keyClick(panel()->edtTipoCambio, Qt::Key_Tab);
    EXPECT_TRUE(panel()->btnFocusAceptarModalTipoCambio->hasFocus());
    EXPECT_NE(panel()->recAceptarTipoCambio->styleSheet(), normal);
    QTest::keyClick(panel()->btnFocusAceptarModalTipoCambio, Qt::Key_Tab);
    EXPECT_TRUE(panel()->btnFocusCancelarModalTipoCambio->hasFocus());
    EXPECT_EQ(panel()->recAceptarTipoCambio->styleSheet(), normal);
    QTest::keyClick(panel()->btnFocusCancelarModalTipoCambio, Qt::Key_Tab);
    EXPECT_TRUE(panel()->edtTipoCambio->hasFocus());

    // Enter on the cancel twin must cancel, not accept, hence the empty list of rates.
    panel()->btnFocusCancelarModalTipoCambio->setFocus();
    QTest::keyClick(panel()->btnFocusCancelarModalTipoCambio, Qt::Key_Return);
    EXPECT_FALSE(PanelAbierto());
    EXPECT_EQ(Tasas(), QStringList());
}

}

namespace {

// Customer C8 pays in dollars and buys from price list 2, which is in euros; neither has a rate
// today.
TEST_F(PanelValorTipoCambioTest, EnLaVentaAgilLaTasaDelClientePideLuegoLaDeLaLista)
{
    // SetUp left the panel open for the dollars; it is cancelled so that the panel seen later can
    // only come from choosing the customer.
    panel()->btnFocusCancelarModalTipoCambio->setFocus();
    QTest::keyClick(panel()->btnFocusCancelarModalTipoCambio, Qt::Key_Return);
    ASSERT_FALSE(PanelAbierto());
    // Price list 2 of company 1 is set to currency 3, the euros, while the customer below has
    // currency 2 and PrecioProducto 2. The two missing rates therefore differ.
    bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                "IdMonedaPrecioProducto2) VALUES (1, 1, 3)");
    bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                "PrecioProducto, IdMoneda, IdEmpresa, IdEstatusCliente, Estatus) VALUES "
                "(8, 8, 'C8', 'Luis', 2, 2, 1, 1, 'Activo')");
    IniciarSesionPrueba(1);
    ventana.TabControl1->setCurrentWidget(ventana.tbiVentaAgil);
    ClientesVenta::BuscarClienteModalVenta();
    ventana.tbitemMainPos->trectSeleccionClientes->edtNumeroCliente->setText("C8");
    ClientesVenta::ConsultarClientesPorFiltro();
    ClientesVenta::SeleccionarClienteDeLista();
    ASSERT_TRUE(PanelAbierto());
    ASSERT_EQ(panel()->lblTituloTipoCambio->text(), "Cliente");
    ASSERT_EQ(panel()->lblClaveMonedaTipoCambio->text(), "USD");

    panel()->edtTipoCambio->setText("18.25");
    panel()->spdbtnAceptarTipoCambio->click();

    // The panel is still open, but for the second rate: title and currency have changed and the
    // edit is empty, so 18.25 cannot be accepted again for the euros.
    EXPECT_TRUE(PanelAbierto());
    EXPECT_EQ(panel()->lblTituloTipoCambio->text(), "Producto");
    EXPECT_EQ(panel()->lblClaveMonedaTipoCambio->text(), "EUR");
    EXPECT_EQ(panel()->edtTipoCambio->text(), "");
    EXPECT_EQ(ventana.tbiVentaAgil->lblMonedaTipoCambioClienteAgil->text(), "USD");
    EXPECT_EQ(ventana.tbiVentaAgil->edtTIpoCambioClienteAgil->text(), "18.25");

    int pagos = 0;
    // The hook holds a reference to the local pagos, so it must be reset before this test returns.
    GanchosTipoCambio().MostrarPagoVentaAgil = [&] { ++pagos; };
    panel()->edtTipoCambio->setText("20");
    panel()->spdbtnAceptarTipoCambio->click();

    EXPECT_FALSE(PanelAbierto());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(Agil().MonedaListaPreciosVentaAgil.IdValorTipoCambio, 2);
    EXPECT_EQ(Tasas(),
        QStringList({ "1|18.25|05/03/2024 12:00:00|1|USD|0", "2|20|05/03/2024 12:00:00|1|EUR|0" }));

    // Opened as "Pago", accepting continues to the payment hook. The count of 1 covers both
    // accepts since the hook was set, so the "Producto" one did not call it.
    panel()->Abrir("Pago", "EUR", true);
    panel()->edtTipoCambio->setText("21");
    panel()->spdbtnAceptarTipoCambio->click();

    EXPECT_FALSE(PanelAbierto());
    EXPECT_EQ(pagos, 1);
    GanchosTipoCambio() = {};
}

TEST_F(PanelValorTipoCambioTest, ManejoDeEfectivoSoloSeOcultaAlCancelar)
{
    // The panel is already open from SetUp; this call only changes what it is asking for.
    panel()->Abrir("Manejo de Efectivo", "USD", true);
    panel()->edtTipoCambio->setText("3");

    panel()->spdbtnCancelarTipoCambio->click();

    EXPECT_FALSE(PanelAbierto());
    EXPECT_EQ(panel()->edtTipoCambio->text(), "");
    // The cash modal under it keeps the window.
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(Tasas(), QStringList());
}

}
