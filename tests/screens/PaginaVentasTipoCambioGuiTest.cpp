/*
 * Drives the sale page through its two uses of an exchange rate: the rate a product's price list
 * needs, and the rate of a sale made in the customer's currency. In the first, a product entry
 * without a rate opens a capture panel in the main window, and accepting it stores the rate and
 * finishes the pending entry. In the second, one button on the page both opens the rate for
 * editing and saves it, until a line is on the sale. The fixtures put their currencies, customers
 * and rates in the test database before the page needs them, and the tests compare the screen, the
 * sale and the stored rows.
 */
#include "EstacionVentas.h"

#include "platform/rtl/Reloj.h"
#include "screens/PanelValorTipoCambio.h"
#include "shell/unidadTovanel.h"

#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// Price list 1, C7's, is in dollars (USD, id 2), which has no rate today: the first product
// entry opens the rate capture titled "Producto".
class TipoCambioProductoGuiTest : public EstacionVentas {
protected:
    // Makes the dollar the currency of price list 1 but adds no row to IdsTiposCambio, so the
    // first product entry has to stop and ask for the rate.
    void DescargaEmpresa() const override
    {
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, Descripcion, ParaCobro, "
                    "ParaCambio, DescripcionPlural) VALUES (2, 1, 'USD', 'Dólar', '-1', '0', "
                    "'Dólares')");
        bd.Ejecutar("UPDATE IdsEmpresasExtras SET IdMonedaPrecioProducto1 = 2");
    }

    TPanelValorTipoCambio* Panel() const { return ventana.RecValorTipoCambio; }
    // isHidden() reads the panel's own flag, so the answer does not depend on whether its parents
    // are on screen.
    bool PanelAbierto() const { return !Panel()->isHidden(); }
    // One text per stored rate, its columns joined by "|", lowest id first; an empty list means
    // nothing was written.
    QStringList Tasas() const
    {
        return bd.Filas("SELECT IdTipoCambio, Valor, IdEmpresa, ClaveMoneda, IdTipoCambioWeb "
                        "FROM IdsTiposCambio ORDER BY 1");
    }

    // Enters product P11 on the scanner tab or, twice, on the manual tab.
    void Entrar(bool manual) const
    {
        if (!manual) {
            Escanear("7501");
            return;
        }
        // The manual tab is chosen before its fields are filled; the quantity 2 is what doubles
        // the total of the "Manual" case.
        Pagina()->trectmanualClick();
        Pagina()->edtElementoABuscar->setText("P11");
        Pagina()->edtCantidadProducto->setText("2");
        Pagina()->edtPrecioManual->setText("100");
        Pagina()->spdbtnAgregarProductoClick();
    }
};

struct CasoReanudar : CasoTabla {
    bool manual;
    const char* cantidad;
    const char* total; // 100.00 USD at 20 plus 16 % IVA, per piece
};

// One piece is 100.00 x 20 = 2,000.00 pesos plus 320.00 IVA = 2,320.00; the two manual pieces make
// 4,640.00.
const CasoReanudar CasosReanudar[] = {
    { { "Codigo" }, false, "1.00", "2,320.00" },
    { { "Manual" }, true, "2.00", "4,640.00" },
};

class ReanudarGuiTest : public TipoCambioProductoGuiTest,
                        public ::testing::WithParamInterface<CasoReanudar> { };

// The entry is made once. Accepting the rate must add the line by itself, with the quantity first
// asked for, whichever tab the entry came from.
TEST_P(ReanudarGuiTest, LaTasaCapturadaTerminaLaEntradaSinOtroEscaneo)
{
    const CasoReanudar& c = GetParam();
    Entrar(c.manual);
    ASSERT_TRUE(PanelAbierto());
    EXPECT_EQ(Panel()->lblTituloTipoCambio->text(), "Producto");
    EXPECT_EQ(Panel()->lblClaveMonedaTipoCambio->text(), "USD");
    // The product waits for its rate: no line is on the sale while the panel is open.
    EXPECT_EQ(Columna(0), QStringList());

    Panel()->edtTipoCambio->setText("20");
    Panel()->spdbtnAceptarTipoCambio->click();

    EXPECT_FALSE(PanelAbierto());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    // The box is emptied on closing, so the next capture does not start with this rate.
    EXPECT_EQ(Panel()->edtTipoCambio->text(), "");
    EXPECT_EQ(Columna(0), QStringList({ "P11" }));
    EXPECT_EQ(Columna(2), QStringList({ c.cantidad }));
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), c.total);
    // The table was empty, so the new row gets id 1. Its last column, IdTipoCambioWeb, is 0 for a
    // rate captured here.
    EXPECT_EQ(Tasas(), QStringList({ "1|20|1|USD|0" }));
    EXPECT_TRUE(Pagina()->NuevaVenta.Boton->isVisible());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Casos, ReanudarGuiTest, ::testing::ValuesIn(CasosReanudar), NombreCaso);

TEST_F(TipoCambioProductoGuiTest, CancelarNoAgregaNadaYDevuelveLaPantalla)
{
    Escanear("7501");
    ASSERT_TRUE(PanelAbierto());
    // A valid rate is typed before cancelling, so the empty table below shows that the text was
    // dropped and not merely missing.
    Panel()->edtTipoCambio->setText("20");

    Panel()->spdbtnCancelarTipoCambio->click();

    EXPECT_FALSE(PanelAbierto());
    EXPECT_EQ(Panel()->edtTipoCambio->text(), "");
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_TRUE(Pagina()->NuevaVenta.Boton->isVisible());
    EXPECT_EQ(Columna(0), QStringList());
    EXPECT_EQ(Tasas(), QStringList());
}

// The next id is the highest in the whole table plus one, not the highest of the company or
// currency: 7 + 1 = 8, though row 7 is EUR of company 2. Counting only company 1's dollars would
// give 1.
TEST_F(TipoCambioProductoGuiTest, LaTasaNuevaSigueALaMayorDeCualquierMoneda)
{
    // A rate of another currency and company holds the highest id.
    bd.Ejecutar("INSERT INTO IdsTiposCambio VALUES (7, 1.1, '01/01/2024 00:00:00', 2, 'EUR', 7)");
    Escanear("7501");
    ASSERT_TRUE(PanelAbierto());

    Panel()->edtTipoCambio->setText("19.5");
    Panel()->spdbtnAceptarTipoCambio->click();

    EXPECT_EQ(Tasas(), QStringList({ "7|1.1|2|EUR|7", "8|19.5|1|USD|0" }));
    EXPECT_EQ(Columna(0), QStringList({ "P11" }));
}

}

namespace {

// Customer C8 buys in dollars (USD, id 2): the sale takes today's rate 18.00 of row 5, which a
// later download revises to 17 so that a write shows.
class EditorTipoCambioGuiTest : public EstacionVentas {
protected:
    // The order matters: the currency, the customer and today's rate must exist before C8 is
    // taken, and the row changes to 17 only after the sale has copied 18. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, Descripcion, ParaCobro, "
                    "ParaCambio, DescripcionPlural) VALUES (2, 1, 'USD', 'Dólar', '-1', '0', "
                    "'Dólares')");
        bd.Ejecutar("INSERT INTO IdsClientes (CIDCliente, IdEmpresa, NumeroCliente, RazonSocial, "
                    "IdMoneda, PrecioProducto) VALUES (8, 1, 'C8', 'Bob Smith', 2, 1)");
        // The row is dated with the current day because the sale looks for today's rate; a fixed
        // date would stop matching.
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsTiposCambio VALUES (5, 18, '%1 00:00:00', 1, "
                                   "'USD', 5)")
                        .arg(Hoy().toString("dd/MM/yyyy")));
        TomarCliente("C8");
        ASSERT_FALSE(Pagina()->layTipoCambioVenta->isHidden());
        ASSERT_EQ(Pagina()->edtTipoCambioVenta->text(), "18.00");
        bd.Ejecutar("UPDATE IdsTiposCambio SET Valor = 17 WHERE IdTipoCambio = 5");
    }

    // Joins every row, so an added rate would show as a second value, such as "17,19.5", and not
    // pass for an update.
    QString Fila() const { return bd.Filas("SELECT Valor FROM IdsTiposCambio").join(','); }
};

// What is typed before the second click, and what must follow: the message, the text left in the
// box, whether it is still being edited, the sale's rate and the stored row.
struct CasoEditor : CasoTabla {
    const char* texto;
    const char* mensaje;
    const char* textoFinal;
    bool editando;
    double tasaVenta;
    const char* fila;
};

// A stored 17 means no write took place; saving the unchanged rate would have turned it into 18.
// 18.001 counts as the same rate, so the sale stays at 18 although the box keeps the typed text.
// Empty text and "1.2.3" both leave the editor open, but only the second gives a message and puts
// 18.00 back.
const CasoEditor CasosEditor[] = {
    { { "MismaTasaNoEscribe" }, "18.00", "", "18.00", false, 18, "17" },
    { { "MismaTasaRedondeada" }, "18.001", "", "18.001", false, 18, "17" },
    { { "OtraTasaSeGuarda" }, "19.5", "", "19.5", false, 19.5, "19.5" },
    { { "VacioSigueEditando" }, "", "", "", true, 18, "17" },
    { { "TextoInvalidoDevuelveLaTasa" }, "1.2.3", "Favor de ingresar un valor válido!", "18.00",
        true, 18, "17" },
};

class EditorCasosGuiTest : public EditorTipoCambioGuiTest,
                           public ::testing::WithParamInterface<CasoEditor> { };

// The first click enables the box and swaps the edit icon for the save icon; the second reads the
// text and, when the rate is accepted, swaps them back.
TEST_P(EditorCasosGuiTest, ElSegundoClicGuardaSoloUnaTasaNueva)
{
    const CasoEditor& c = GetParam();
    Pagina()->spdbtnEditarTipoCambioVenta->click();
    ASSERT_TRUE(Pagina()->edtTipoCambioVenta->isEnabled());
    EXPECT_TRUE(Pagina()->imgEditarTipoCambioVenta->isHidden());
    EXPECT_FALSE(Pagina()->imgGuardarTipoCambioVenta->isHidden());
    Pagina()->edtTipoCambioVenta->setText(QString::fromUtf8(c.texto));

    Pagina()->spdbtnEditarTipoCambioVenta->click();

    EXPECT_EQ(mensajes.Textos().join('|'), QString::fromUtf8(c.mensaje));
    EXPECT_EQ(Pagina()->edtTipoCambioVenta->text(), QString::fromUtf8(c.textoFinal));
    EXPECT_EQ(Pagina()->edtTipoCambioVenta->isEnabled(), c.editando);
    // Exactly one of the two icons shows at a time, and it must agree with whether the box is
    // enabled.
    EXPECT_EQ(Pagina()->imgEditarTipoCambioVenta->isHidden(), c.editando);
    EXPECT_EQ(Pagina()->imgGuardarTipoCambioVenta->isHidden(), !c.editando);
    EXPECT_EQ(Pagina()->Venta().ValorTipoCambioVenta, c.tasaVenta);
    EXPECT_EQ(Fila(), QString::fromUtf8(c.fila));
}

INSTANTIATE_TEST_SUITE_P(Casos, EditorCasosGuiTest, ::testing::ValuesIn(CasosEditor), NombreCaso);

TEST_F(EditorTipoCambioGuiTest, UnFalloAlGuardarDevuelveLaTasaAnterior)
{
    // The table goes only after SetUp has taken the rate, so the failure falls on the save. The 19
    // differs from the sale's 18; an equal rate would not try to write.
    bd.Ejecutar("DROP TABLE IdsTiposCambio");
    Pagina()->spdbtnEditarTipoCambioVenta->click();
    Pagina()->edtTipoCambioVenta->setText("19");

    Pagina()->spdbtnEditarTipoCambioVenta->click();

    EXPECT_EQ(mensajes.Textos(), QStringList({ "Error al modificar el valor tipo cambio" }));
    EXPECT_EQ(Pagina()->edtTipoCambioVenta->text(), "18.00");
    EXPECT_EQ(Pagina()->Venta().ValorTipoCambioVenta, 18);
    // A failed save ends the edit, unlike invalid text, which leaves the box open.
    EXPECT_FALSE(Pagina()->edtTipoCambioVenta->isEnabled());
}

// Customer C8 buys in dollars at today's 20.00 from price list 1 in pesos: P11's 100.00 pesos
// are 100.00 / 20 = 5.00 USD + 16 % IVA 0.80 = 5.80.
class TipoCambioConLineasGuiTest : public EstacionVentas {
protected:
    void DescargaEmpresa() const override
    {
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, Descripcion, ParaCobro, "
                    "ParaCambio, DescripcionPlural) VALUES (2, 1, 'USD', 'Dólar', '-1', '0', "
                    "'Dólares')");
        // With the list in pesos, the one rate involved is the sale's own, so scanning does not
        // open the capture panel.
        bd.Ejecutar("UPDATE IdsEmpresasExtras SET IdMonedaPrecioProducto1 = 1");
    }

    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsClientes (CIDCliente, IdEmpresa, NumeroCliente, RazonSocial, "
                    "IdMoneda, PrecioProducto) VALUES (8, 1, 'C8', 'Bob Smith', 2, 1)");
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsTiposCambio VALUES (5, 20, '%1 00:00:00', 1, "
                                   "'USD', 5)")
                        .arg(Hoy().toString("dd/MM/yyyy")));
        TomarCliente("C8");
        ASSERT_EQ(Pagina()->edtTipoCambioVenta->text(), "20.00");
    }
};

// Once a line is on the sale its rate stays: the editor's button goes, and an edit begun before
// the line is put back to the sale's rate. A new sale offers the editor again.
TEST_F(TipoCambioConLineasGuiTest, ConLineasLaVentaYaNoCambiaDeTasa)
{
    ASSERT_FALSE(Pagina()->spdbtnEditarTipoCambioVenta->isHidden());
    Pagina()->spdbtnEditarTipoCambioVenta->click();
    // The 30 is typed but never saved. If the scan took it, the line would be 100.00 / 30 = 3.33
    // USD before tax instead of 5.00.
    Pagina()->edtTipoCambioVenta->setText("30");

    Escanear("7501");

    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "5.80");
    EXPECT_TRUE(Pagina()->spdbtnEditarTipoCambioVenta->isHidden());
    EXPECT_FALSE(Pagina()->edtTipoCambioVenta->isEnabled());
    EXPECT_EQ(Pagina()->edtTipoCambioVenta->text(), "20.00");
    EXPECT_EQ(Pagina()->Venta().ValorTipoCambioVenta, 20);
    // The dropped edit must not reach the stored rate either.
    EXPECT_EQ(bd.Filas("SELECT Valor FROM IdsTiposCambio"), QStringList({ "20" }));

    Pagina()->spdbtnNuevaVentaClick();

    EXPECT_FALSE(Pagina()->spdbtnEditarTipoCambioVenta->isHidden());
}

}
