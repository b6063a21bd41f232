/*
 * Checks the arithmetic and messages of a sale's payment without a screen or a database. Small
 * builders make payment rows and sales, and tables of cases pass them through validation, the
 * remaining amount and the change. Balances are in pesos: positive is still owed, negative is
 * change to hand back. The last tests cover unreadable text, filled fields, the final check of the
 * balance and the texts shown.
 */
#include "sales/ValidacionPagoVenta.h"

#include "platform/rtl/Errores.h"

#include <gtest/gtest.h>

namespace {

// Both messages stand before the case table because it copies them while it is initialised, and
// objects of one source file are initialised in the order they are defined.
const QString Cambio = QStringLiteral(
    "El pago no puede ser efectuado. No se puede dar cambio del pago con otro método que no sea "
    "efectivo.");
const QString Verificar = QStringLiteral(
    "El pago no puede ser efectuado. Favor de verificar las cantidades ingresadas");

// The amount stays as typed text because parsing it is part of what is tested; the last value is
// the rate in pesos, 1 for a peso row.
TFilaPago Efectivo(const QString& texto)
{
    return { "Efectivo", "MXN", texto, 1 };
}

TFilaPago Tarjeta(const QString& texto)
{
    return { "Tarjeta de crédito", "MXN", texto, 1 };
}

// A dollar row of a sale of 1000 pesos at 17.5 pesos the dollar.
TFilaPago Dolares(const QString& texto)
{
    return { "Dólares", "USD", texto, 17.5 };
}

// With `contado` false the sale is on credit, where a partial payment or none at all is accepted.
TCobroVenta Cobro(double total, bool contado = true)
{
    TCobroVenta cobro;
    cobro.Total = total;
    cobro.MonedaBase = "MXN";
    cobro.Contado = contado;
    return cobro;
}

struct CasoValidacion {
    const char* nombre;
    TCobroVenta cobro;
    AFilaPago pagos;
    bool valido;
    // On rejection this is the whole amount due, as if nothing had been paid: 100 in cash for 350
    // leaves 350 here, while the message speaks of 250.
    double saldo;
    QString mensaje;
};

class ValidaCantidadesCapturadasTest : public ::testing::TestWithParam<CasoValidacion> { };

TEST_P(ValidaCantidadesCapturadasTest, DejaElSaldoYElMensaje)
{
    const CasoValidacion& c = GetParam();

    const TResultadoPago r = ValidaCantidadesCapturadas(c.cobro, c.cobro.Total, c.pagos);

    EXPECT_EQ(r.Valido, c.valido);
    EXPECT_DOUBLE_EQ(r.SaldoPorPagar, c.saldo);
    EXPECT_EQ(r.Mensaje, c.mensaje);
}

// Change may come out of cash but not out of a card. Card 200 plus cash 200 for 350 gives back 50,
// whereas card 400 alone is refused. Cash 350 plus card 10 is refused with the other message,
// since the cash already covers the sale.
const CasoValidacion CasosValidacion[] = {
    { "Efectivo500Sobre350_50DaCambio", Cobro(350.50), { Efectivo("500") }, true, -149.50, {} },
    { "PagoExacto", Cobro(350), { Efectivo("350") }, true, 0, {} },
    { "Tarjeta200MasEfectivo200Sobre350", Cobro(350), { Tarjeta("200"), Efectivo("200") }, true,
        -50, {} },
    { "TarjetaSolaNoDaCambio", Cobro(350), { Tarjeta("400") }, false, 350, Cambio },
    { "Efectivo350MasTarjeta10", Cobro(350), { Efectivo("350"), Tarjeta("10") }, false, 350,
        Verificar },
    { "NegativoIgnorado", Cobro(350), { Efectivo("350"), Tarjeta("-5") }, true, 0, {} },
    { "VariosEfectivosSeSuman", Cobro(432.10), { Efectivo("300"), Efectivo("200") }, true, -67.90,
        {} },
    { "ContadoIncompleto", Cobro(350), { Efectivo("100") }, false, 350,
        QStringLiteral("No se pudo completar el pago, resta: MXN $250.00 por pagar.") },
    { "CreditoParcial", Cobro(1000, false), { Efectivo("300") }, true, 700, {} },
    { "CreditoSinPagoGuardaElTotal", Cobro(1000.004, false), {}, true, 1000.004, {} },
    // 1000 / 17.50 = 57.1429: 57.15 dollars are worth 1000.125, 1000.13 pesos, 0.13 of change;
    // 57.14 are worth 999.95, 0.05 short.
    { "DolaresQueCubrenDanElCambioEnPesos", Cobro(1000), { Dolares("57.15") }, true, -0.13, {} },
    { "DolaresQueNoCubrenNoPaganElContado", Cobro(1000), { Dolares("57.14") }, false, 1000,
        QStringLiteral("No se pudo completar el pago, resta: MXN $0.05 por pagar.") },
    { "DolaresDeMasDanCambio", Cobro(1000), { Dolares("60") }, true, -50, {} },
    // 30 x 17.50 = 525.00 for 432.10: 92.90 of change, out of the dollars.
    { "TreintaDolaresSobre432_10", Cobro(432.10), { Dolares("30") }, true, -92.90, {} },
};

// The case name becomes part of the test's name, so it must be unique within its table and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, ValidaCantidadesCapturadasTest,
    ::testing::ValuesIn(CasosValidacion),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoRestante {
    const char* nombre;
    AFilaPago pagos;
    double restante;
};

class ImporteRestanteTest : public ::testing::TestWithParam<CasoRestante> { };

TEST_P(ImporteRestanteTest, SobreMil)
{
    EXPECT_DOUBLE_EQ(
        ImporteRestante(Cobro(1000, false), 1000, GetParam().pagos), GetParam().restante);
}

// Foreign rows are converted before subtracting: 1000 - 300 - 20 x 17.50 = 350. Payments of 1100
// stop at 0 instead of going negative, and an empty field counts as no payment.
const CasoRestante CasosRestante[] = {
    { "Mil300", { Efectivo("300") }, 700 },
    { "Mil300Mas20Dolares", { Efectivo("300"), Dolares("20") }, 350 },
    { "PagosSobreElCargo", { Efectivo("600"), Tarjeta("500") }, 0 },
    { "Nada", { Efectivo("") }, 1000 },
};

INSTANTIATE_TEST_SUITE_P(Casos, ImporteRestanteTest, ::testing::ValuesIn(CasosRestante),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ValidacionPagoVentaTest, ElCambioSaleSoloDelEfectivo)
{
    struct Caso {
        const char* nombre;
        AFilaPago pagos;
        double cambio;
    };
    const Caso casos[] = {
        { "EfectivoDeMas", { Efectivo("400") }, 50 },
        { "TarjetaYEfectivo", { Tarjeta("200"), Efectivo("200") }, 50 },
        { "SoloTarjetaDeMas", { Tarjeta("400") }, 0 },
        { "Exacto", { Efectivo("350") }, 0 },
        { "Corto", { Efectivo("100") }, 0 },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // SumarPagos must run first, as CambioADar works on its totals; a shortfall such as 100
        // for 350 gives 0, not a negative change.
        EXPECT_DOUBLE_EQ(CambioADar(SumarPagos(Cobro(350), 350, caso.pagos)), caso.cambio);
    }
}

TEST(ValidacionPagoVentaTest, UnImporteQueNoEsNumeroLanza)
{
    // Text that is not a number raises an exception instead of returning a rejected result, so a
    // caller has to handle both.
    EXPECT_THROW(ValidaCantidadesCapturadas(Cobro(10), 10, { Efectivo("1.2.3") }), EConvertError);
}

TEST(ValidacionPagoVentaTest, CamposConTextoCuentanAunqueSeanNegativos)
{
    // This check asks only whether something was typed: "-5" passes here although the validation
    // of amounts ignores negative rows.
    EXPECT_FALSE(ValidaCamposFormaPagoCatDinamico({ Efectivo(""), Tarjeta("") }));
    EXPECT_TRUE(ValidaCamposFormaPagoCatDinamico({ Efectivo(""), Tarjeta("-5") }));
}

TEST(ValidacionPagoVentaTest, ContadoConSaldoPendienteSeRechaza)
{
    // The second argument is the balance left by the earlier validation, so -149.5 means paid with
    // change due and is accepted.
    const TResultadoPago pendiente = ValidaCantidadesEjecutaVentaCatDinamico(Cobro(350), 20.5);
    const TResultadoPago pagado = ValidaCantidadesEjecutaVentaCatDinamico(Cobro(350), -149.5);

    EXPECT_FALSE(pendiente.Valido);
    EXPECT_EQ(
        pendiente.Mensaje, "No se ha completado el pago, queda un saldo pendiente de :$20.50");
    EXPECT_TRUE(pagado.Valido);
    EXPECT_EQ(pagado.Mensaje, "");
}

TEST(ValidacionPagoVentaTest, TextosDeCambioYResta)
{
    // Each text appears for one sign of the balance only: change for a negative one, shown without
    // its sign, and the remainder for a positive one.
    EXPECT_EQ(TextoCambio(Cobro(350), -1149.5), "$ 1,149.50");
    EXPECT_EQ(TextoCambio(Cobro(350), 0), "");
    EXPECT_EQ(TextoResta(Cobro(350), 150), "Resta: MXN$150.00");
    EXPECT_EQ(TextoResta(Cobro(350), -3), "");
}

}
