// The demo's payments a new user tries on "Nueva Venta": a credit sale to the wholesale customer,
// whose days the demo office grants, and the register's dollar row with its change in pesos.

#include "sync/VentaCreditoDemo.h"

#include "sales/LNMovtos.h"
#include "sales/LNPedidos.h"

#include <gtest/gtest.h>

namespace {

// C011's credit sale of 14.62 (VentaCreditoDemo). The office grants 30 days: the sale takes the
// credit series, stores the days and its whole total owed, and the ticket prints the due date
// 30 days after the sale.
TEST_F(VentaCreditoDemo, UnaVentaACreditoDeC011GuardaSusDiasYSuVencimiento)
{
    Preparar();
    ASSERT_NO_FATAL_FAILURE(VenderACredito());

    EXPECT_EQ(Mensajes(), QStringList());
    EXPECT_EQ(Llamadas("ObtenerDiasDeCreditoClienteDesdeComercial"), 1);
    const QStringList venta
        = FilasBD("SELECT ID, Serie || FolioVenta, DiasCredito FROM IdsPedidos");
    ASSERT_EQ(venta.size(), 1);
    const int id = venta.first().section(u'|', 0, 0).toInt();
    EXPECT_EQ(venta.first().section(u'|', 1), "AC1|30");
    EXPECT_EQ(FilasBD("SELECT TipoMovimiento, ImporteMovimiento, TipoPagoCreCon FROM "
                      "idsMovtosVentas"),
        QStringList({ "C|14.62|1" }));
    EXPECT_DOUBLE_EQ(LNMovtos::ValidarVentaCreditoMultimoneda(id), 14.62);
    const QDate terminada = LNPedidos::ObtenerPedidoPorIdPedidoLocal(id).FechaTermino.date();
    ASSERT_TRUE(terminada.isValid());
    EXPECT_EQ(LineasTicket("Fecha Vencimiento:"),
        QStringList({ "Fecha Vencimiento: " + terminada.addDays(30).toString("dd/MM/yyyy") }));
}

// The register's customer C001 takes one 7501000000005 at 14.50 + 16 % IVA 2.32 = 16.82 pesos,
// paid with 1 dollar at the demo's 17.25: 17.25 - 16.82 = 0.43 pesos of change. The payment is
// cash in dollars; its detail keeps 1 - 0.43 / 17.25 = 0.975 -> 0.98 dollars.
TEST_F(RecorridoDemoTest, ElDolarDeLaCaja1DaElCambioEnPesos)
{
    Preparar();
    TPaginaVentas* p = ventana->tbitemMainPos;
    p->edtCodigoEscaner->setFocus();
    QTest::keyClicks(p->edtCodigoEscaner, "7501000000005");
    QTest::keyClick(p->edtCodigoEscaner, Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    ASSERT_EQ(p->lblDatoTotal->text(), "16.82");
    p->spdbtnConfirmarVenta->click();
    TModalCatalogoDinamico* pago = p->trectCatalogoDinamico;
    ASSERT_TRUE(pago->isVisible());
    QLineEdit* dolares = ImporteForma(QString::fromUtf8("Dólar"));
    ASSERT_NE(dolares, nullptr);
    dolares->setText("1");
    EXPECT_EQ(pago->lblTotalCambioVenta->text(), "$ 0.43");
    pago->spdbtnEejcutaVentaCatalogoDinamico->click();
    ASSERT_TRUE(EsperarTrabajadores(30000));

    EXPECT_EQ(pago->lblInformacionVentanaEjecutaVenta->text(), "Venta ejecutada correctamente");
    EXPECT_EQ(Mensajes(), QStringList());
    EXPECT_EQ(FilasBD("SELECT TipoPago, ImporteMovimiento, CambioVenta, ValorTipoCambio, "
                      "ClaveMoneda, MonedaExtranjera FROM idsMovtosVentas WHERE Referencia = "
                      "'PAGO'"),
        QStringList({ QString::fromUtf8("Efectivo|1|0.43|17.25|USD|Dólar") }));
    EXPECT_EQ(FilasBD("SELECT Detalle, Importe FROM IdsDetallePagosCompras"),
        QStringList({ QString::fromUtf8("Dólar|0.98") }));
}

}
