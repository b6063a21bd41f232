#include "EstacionVentaAgil.h"

#include "screens/PaginaVentas.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

// A customer who pays in dollars at 17.5 buys P11 (100.00 pesos): the sale is kept in dollars,
// 100 / 17.5 = 5.714, 5.71 USD, and the drawer asks for it in pesos, 5.71 x 17.5 = 99.925,
// $99.93. Dollars are due as 5.71, worth 99.925, 99.93 to the cent.
// The drawer counts cash and forms in pesos; the balance left goes back to dollars unrounded (to
// six places here), so the next payment is asked for exactly the pesos left, and the change is
// handed out in pesos. A cash row holds the amount typed in the currency it names.
struct CasoPagoDolares : CasoTabla {
    const char* moneda; // the cash currency chosen in the drawer
    const char* efectivo;
    const char* tarjeta; // card amount in pesos, with a reference; empty: none
    const char* mensaje; // the drawer's refusal; empty: accepted
    const char* venta; // ID|IdEstatus|ImporteTotal|Saldo (to six places) after Enter
    const char* resta; // the drawer's "Resta" in pesos while a balance is left, else ""
    const char* cambio; // the change shown once paid, else ""
    QStringList movimientos; // TipoPago|ImporteMovimiento|CambioVenta|ClaveMoneda|MonedaExtranjera
    QStringList detalles; // Detalle|Importe: a cash row names its currency's form
    const char* pagado = ""; // said under "Capturado" while a balance is left, in pesos
};

const char* const sinPagar = "1|1|5.71|5.71";
const char* const pagada = "1|2|5.71|0";

const CasoPagoDolares casosPagoDolares[] = {
    // 99.93 - 40 = 59.93 left, 59.93 / 17.5 = 3.424571 USD; 59.93 asked next, not a cent lost.
    { { "PesosDeMenosDejanSaldoEnDolares" }, "MXN", "40", "", "", "1|2|5.71|3.424571", "$59.93", "",
        { "Efectivo|40|0|MXN|" }, { "Efectivo|40" }, "Pagado: $40.00" },
    { { "PesosExactos" }, "MXN", "99.93", "", "", pagada, "", "$0.00", { "Efectivo|99.93|0|MXN|" },
        { "Efectivo|99.93" } },
    // 200 - 99.93 = 100.07 pesos of change.
    { { "PesosDeMasDanCambioEnPesos" }, "MXN", "200", "", "", pagada, "", "$100.07",
        { "Efectivo|200|100.07|MXN|" }, { "Efectivo|200" } },
    // 3 x 17.5 = 52.50 pesos; 99.93 - 52.50 = 47.43, 47.43 / 17.5 = 2.710286 USD; $47.43 asked
    // next. The row keeps the 3 dollars received, 52.50 pesos paid.
    { { "DolaresDeMenos" }, "USD", "3", "", "", "1|2|5.71|2.710286", "$47.43", "",
        { "Efectivo|3|0|USD|Dólar" }, { "Dólar|3" }, "Pagado: $52.50" },
    // The amount shown due in dollars pays the sale: 5.71 x 17.5 = 99.925, 99.93, nothing back.
    { { "DolaresExactos" }, "USD", "5.71", "", "", pagada, "", "$0.00",
        { "Efectivo|5.71|0|USD|Dólar" }, { "Dólar|5.71" } },
    // 10 x 17.5 = 175 pesos; 175 - 99.93 = 75.07 pesos of change.
    { { "DolaresDeMasDanCambioEnPesos" }, "USD", "10", "", "", pagada, "", "$75.07",
        { "Efectivo|10|75.07|USD|Dólar" }, { "Dólar|10" } },
    // 35 pesos by card (2 USD): 99.93 - 35 = 64.93, 64.93 / 17.5 = 3.710286 USD.
    { { "TarjetaEnPesosPorDebajoDelSaldo" }, "MXN", "", "35", "", "1|2|5.71|3.710286", "$64.93", "",
        { "Tarjeta|35|0|MXN|" }, { "Tarjeta|35" }, "Pagado: $35.00" },
    // A card above the 99.93 pesos due would need change.
    { { "TarjetaPorEncimaDelSaldo" }, "MXN", "", "100",
        "El pago no puede ser efectuado. No se puede dar cambio del pago con otro método que no "
        "sea efectivo.",
        sinPagar, "$99.93", "", {}, {} },
    // 40 pesos in cash and 60 by card: 100 - 99.93 = 0.07 of change, from the cash.
    { { "TarjetaYEfectivoEnPesos" }, "MXN", "40", "60", "", pagada, "", "$0.07",
        { "Efectivo|40|0.07|MXN|", "Tarjeta|60|0|MXN|" }, { "Efectivo|40", "Tarjeta|60" } },
};

class PagoVentaAgilDolaresGuiTest : public EstacionVentaAgil,
                                    public ::testing::WithParamInterface<CasoPagoDolares> {
protected:
    // Customer C8 in dollars is chosen in the customer modal, then P11 is scanned.
    void VentaEnDolares()
    {
        ASSERT_NO_FATAL_FAILURE(ElegirClienteDolares());
        Capturar("P11");
        ASSERT_EQ(Ventas(), QStringList({ sinPagar }));
    }

    // The sale as EstacionVentaAgil lists it, the balance to six places.
    QStringList Ventas() const
    {
        return bd.Filas("SELECT ID, IdEstatus, ImporteTotal, ROUND(Saldo, 6) FROM IdsPedidos "
                        "ORDER BY ID");
    }

    QStringList Pagos() const
    {
        return bd.Filas("SELECT TipoPago, ImporteMovimiento, CambioVenta, ClaveMoneda, "
                        "coalesce(MonedaExtranjera, '') FROM idsMovtosVentas WHERE "
                        "TipoMovimiento = 'A' ORDER BY rowid");
    }
};

TEST_P(PagoVentaAgilDolaresGuiTest, ElDrawerCobraEnPesosLaVentaEnDolares)
{
    const CasoPagoDolares& c = GetParam();
    VentaEnDolares();
    Pagina()->spdbtnModuloPagoVentaAgilClick();
    ASSERT_TRUE(Drawer()->isVisible());
    ASSERT_EQ(Drawer()->lblTotalRestaMonedaCliente->text(), "$99.93");
    Drawer()->cbMonedasModuloPago->setCurrentText(c.moneda);
    ASSERT_EQ(Drawer()->cbMonedasModuloPago->currentText(), c.moneda);
    if (*c.tarjeta) {
        Drawer()->findChild<QLineEdit*>("edtFormaPago2")->setText(c.tarjeta);
        Drawer()->findChild<QLineEdit*>("edtReferencia2")->setText("VOUCHER-1");
    }
    Drawer()->edtPagoEfectivoAgil->setText(c.efectivo);
    Drawer()->edtPagoEfectivoAgil->setFocus();

    Enter();

    EXPECT_EQ(Ventas(), QStringList({ c.venta }));
    EXPECT_EQ(Pagos(), c.movimientos);
    EXPECT_EQ(
        bd.Filas("SELECT Detalle, Importe FROM IdsDetallePagosCompras ORDER BY rowid"), c.detalles);
    EXPECT_EQ(Drawer()->lblMensajeModuloPagoAgil->isHidden(), !*c.mensaje);
    if (*c.mensaje) {
        EXPECT_EQ(Drawer()->lblMensajeModuloPagoAgil->text(), QString::fromUtf8(c.mensaje));
    }
    EXPECT_EQ(Drawer()->isVisible(), *c.resta != 0);
    if (*c.resta) {
        EXPECT_EQ(Drawer()->lblTotalRestaMonedaCliente->text(), c.resta);
        EXPECT_EQ(Drawer()->lblMonedaClienteModalPago->text(), "MXN");
        // The part already paid shows under the captured line; nothing while nothing is paid.
        EXPECT_EQ(Drawer()->lblPagadoModuloPago->isVisible() ? Drawer()->lblPagadoModuloPago->text()
                                                              : QString(),
            c.pagado);
        if (*c.pagado)
            EXPECT_GT(Drawer()->lblPagadoModuloPago->y(), Drawer()->Layout352->y());
    } else {
        EXPECT_EQ(Pagina()->lblTotalCambioVentaAgil->text(), c.cambio);
        EXPECT_FALSE(Pagina()->layCambioVentaAgil->isHidden());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PagoVentaAgilDolaresGuiTest, ::testing::ValuesIn(casosPagoDolares), NombreCaso);

} // namespace
