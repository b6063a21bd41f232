/*
 * Exercises the movements of a sale, where rows of type C are charges and rows of type A are
 * payments. The debt tests write movements straight into idsMovtosVentas and ask the CDMovtos
 * readers what is owed, whether the sale is on credit and what was charged. The agile sale test
 * goes the other way: CDMovtos writes the charge and the payments, and the test reads the rows
 * back.
 */
#include "sales/CDMovtos.h"

#include "core/BaseDatosTemporal.h"

#include "sales/VentaEnCurso.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

// A payment row: amount, currency key, foreign-currency description, rate.
struct Abono {
    double importe;
    const char* clave;
    const char* extranjera;
    double tipoCambio;
};

struct CasoAdeudo : CasoTabla {
    int tipoPagoCreCon;
    std::vector<Abono> abonos;
    double adeudo;
};

// The charge is 1000 in all cases. With 300 pesos and 20 dollars at 17.5 the debt is 1000 - 300 -
// 350 = 350. In the third case the key says MXN, yet the foreign description alone makes the rate
// apply, leaving 650. Payments above the charge give 0 instead of a negative debt, and a sale
// whose type is 2 owes 0 although 700 is unpaid.
const CasoAdeudo casosAdeudo[] = {
    { { "MilMenosTrescientos" }, 1, { { 300, "MXN", "", 1 } }, 700 },
    { { "MasVeinteDolares" }, 1, { { 300, "MXN", "", 1 }, { 20, "USD", "", 17.5 } }, 350 },
    { { "MonedaExtranjeraPorSuDescripcion" }, 1, { { 20, "MXN", "Dólar", 17.5 } }, 650 },
    { { "ParcialesQueRebasanElCargo" }, 1, { { 600, "MXN", "", 1 }, { 600, "MXN", "", 1 } }, 0 },
    { { "UnPagoMayorAlCargo" }, 1, { { 1500, "MXN", "", 1 } }, 0 },
    { { "VentaDeContado" }, 2, { { 300, "MXN", "", 1 } }, 0 },
};

class AdeudoTest : public ::testing::TestWithParam<CasoAdeudo> {
protected:
    void SetUp() override { IniciarSesionPrueba(1); }

    // Writes one movement for sale 5, the id the test queries. The first letter of tipo also
    // decides the reference text, so a charge and a payment differ in both columns.
    void Movimiento(const char* tipo, double importe, int tipoPago, const QString& clave,
        const QString& extranjera, double tipoCambio) const
    {
        TConsulta c(DatosBrivalaVR(),
            "INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, "
            "Referencia, TipoPagoCreCon, ClaveMoneda, MonedaExtranjera, ValorTipoCambio) "
            "VALUES (:T, :I, 5, :R, :P, :C, :E, :V)");
        c.ParamByName("T").SetAsString(QString::fromLatin1(tipo));
        c.ParamByName("I").SetAsFloat(importe);
        c.ParamByName("R").SetAsString(
            QString::fromLatin1(*tipo == 'C' ? "Monto Total Pedido Nuevo" : "PAGO"));
        c.ParamByName("P").SetAsInteger(tipoPago);
        c.ParamByName("C").SetAsString(clave);
        c.ParamByName("E").SetAsString(extranjera);
        c.ParamByName("V").SetAsFloat(tipoCambio);
        c.ExecSQL();
    }

    // Google Test builds a new fixture for each case, so each one starts with its own database,
    // ready before SetUp runs.
    BaseDatosTemporal bd;
};

TEST_P(AdeudoTest, LoQueSeDebeNuncaBajaDeCero)
{
    const CasoAdeudo& caso = GetParam();
    // Just the charge carries the credit or cash type. Payments are written with 0, so the type
    // read back has to come from the charge row.
    Movimiento("C", 1000, caso.tipoPagoCreCon, "MXN", "", 1);
    for (const Abono& a : caso.abonos)
        Movimiento("A", a.importe, 0, QString::fromLatin1(a.clave), QString::fromUtf8(a.extranjera),
            a.tipoCambio);

    EXPECT_EQ(CDMovtos::ValidarVentaCreditoMultimoneda(5), caso.adeudo);
    EXPECT_EQ(CDMovtos::ValidarVentaCredito(5), caso.tipoPagoCreCon == 1);
    EXPECT_EQ(CDMovtos::ObtenerTipoPagoMovtoVenta(5), caso.tipoPagoCreCon);
    EXPECT_EQ(CDMovtos::ObtenerCargoTotalVenta(5), 1000);
}

INSTANTIATE_TEST_SUITE_P(Casos, AdeudoTest, ::testing::ValuesIn(casosAdeudo), NombreCaso);

TEST(MovtosSinVentaTest, LosLectoresDanCero)
{
    BaseDatosTemporal bd;

    EXPECT_EQ(CDMovtos::ObtenerCargoTotalVenta(9), 0);
    EXPECT_FALSE(CDMovtos::ValidarVentaCredito(9));
    EXPECT_EQ(CDMovtos::ValidarVentaCreditoMultimoneda(9), 0);
    EXPECT_EQ(CDMovtos::ObtenerIdPagoCompraPorIdVenta(9), 0);
    EXPECT_EQ(CDMovtos::ObtenerTipoPagoMovtoVenta(9), 0);
}

TEST(MovtosSinVentaTest, UnFalloSeRegistraYDaCero)
{
    BaseDatosTemporal bd;
    // Without the table the query fails, and the reader returns the same 0 as for a sale with no
    // movements. The log entry is what tells the two apart.
    bd.Ejecutar("DROP TABLE idsMovtosVentas");

    EXPECT_EQ(CDMovtos::ObtenerCargoTotalVenta(9), 0);
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al obtener Cargo de la venta con Id = 9 CDMovtos.ObtenerCargoTotalVenta: "));
}

// The agile sale's charge is written once; its payments skip the entries without an amount.
TEST(MovtosVentaAgilTest, CargoUnaVezYPagosConImporte)
{
    BaseDatosTemporal bd;
    IniciarSesionPrueba(1);
    TPedido agil;
    agil.IdPedido = 8;
    agil.NumeroOrden = "B3";
    agil.ImporteTotal = 250.456;
    agil.ValorTipoCambio = 1;
    agil.ClaveMoneda = "MXN";
    agil.IdAlmacen = 2;

    EXPECT_EQ(CDMovtos::AgregarPrimerMovto(agil).IdRespuesta, 0);
    EXPECT_EQ(CDMovtos::AgregarPrimerMovto(agil).IdRespuesta, 0);
    // The second form has an amount of 0 and must leave no movement.
    const AFormaPagoAgil formas { { 4, "Tarjeta", true, "MXN", 1, 100, "V-9" },
        { 5, "Vales", false, "MXN", 1, 0, "" } };
    const TRespuesta r
        = CDMovtos::AgregarMovtosVentaAgil(agil, formas, "Efectivo", "", "MXN", 200, 49.54, 1, "");

    EXPECT_EQ(r.IdRespuesta, 0);
    // The total 250.456 is stored as 250.46, which is also what was handed over less the change:
    // 200 + 100 - 49.54.
    EXPECT_EQ(bd.Filas("SELECT TotalPago, IdPedido, NumeroOrdenPedido FROM IdsPagosCompras"),
        QStringList({ "250.46|8|B3" }));
    // One C row after two calls shows that repeating the charge is harmless and still answers 0.
    // The change is recorded on the cash row, while the card row gets 0.
    EXPECT_EQ(bd.Filas("SELECT TipoMovimiento, ImporteMovimiento, TipoPago, "
                       "ReferenciaFormaPago, CambioVenta, EnviadoWeb FROM idsMovtosVentas ORDER "
                       "BY IdMovtoVenta"),
        QStringList({ "C|250.46||||", "A|200|Efectivo||49.54|0", "A|100|Tarjeta|V-9|0|0" }));
    const QString idPago = bd.Filas("SELECT IdPago FROM IdsPagosCompras").value(0);
    // The reply hands back the payment id as text, and the detail rows must all point to that same
    // payment.
    EXPECT_EQ(r.ValorRespuesta, idPago);
    EXPECT_EQ(
        bd.Filas("SELECT DISTINCT IdPago FROM IdsDetallePagosCompras"), QStringList({ idPago }));
}

}
