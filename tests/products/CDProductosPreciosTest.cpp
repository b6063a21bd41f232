/*
 * Checks the price arithmetic of LNProductos: tax quotas, the price with its taxes, the unit price
 * without them, a product's tax total and a percentage of a price. Most calls get their tax lines
 * in memory through Linea and touch no table. The unit price tests use the station fixture because
 * failures are read back from the exception log, and the tax total reads its lines from the
 * database.
 */
#include "products/LNProductos.h"

#include "core/EstacionPrueba.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

TProductoImpuesto Linea(const char* tipo, const char* factor, double tasa, const char* aplicarEn)
{
    TProductoImpuesto i;
    i.TIpo = tipo;
    i.Impuesto = "IVA";
    i.TipoFactor = factor;
    i.TasaoCuota = tasa;
    i.AplicarEn = aplicarEn;
    return i;
}

// Lines marked A raise the base that later lines are worked out on; lines marked B are worked out
// on the final base and do not change it.
const char* A = "Afecta SubTotal";
const char* B = "No Afecta SubTotal";

TEST(CalcularImporteImpuesto, SumaLasCuotasTrasladadasConSignoCambiado)
{
    const AProductoImpuesto cuota { Linea("Trasladado", "Cuota", 2.5, B),
        Linea("Retenido", "Cuota", 1, A), Linea("Trasladado", "Tasa", 0.16, A) };

    // Of the three lines only the transferred quota counts: 2.5 x 3 = 7.5, returned as -7.5. A
    // quantity of 0 is taken as 1, hence -2.5 below.
    EXPECT_DOUBLE_EQ(LNProductos::CalcularImporteImpuesto(cuota, 3), -7.5);
    EXPECT_DOUBLE_EQ(LNProductos::CalcularImporteImpuesto(cuota, 0), -2.5);
    EXPECT_EQ(LNProductos::CalcularImporteImpuesto({ Linea("Trasladado", "Tasa", 0.16, A) }, 3), 0);
}

struct CasoConImpuestos : CasoTabla {
    AProductoImpuesto lineas;
    double precio;
    double esperado;
};

class PrecioConImpuestosTest : public ::testing::TestWithParam<CasoConImpuestos> { };

TEST_P(PrecioConImpuestosTest, CalculaElPrecioConSusImpuestos)
{
    const CasoConImpuestos& c = GetParam();
    EXPECT_NEAR(LNProductos::CalcularPrecioConImpuestos(c.lineas, 0, c.precio, 0, 1, 1, 1),
        c.esperado, 1e-9);
}

// Two A rates compound: 100 x 1.16 = 116, then 116 x 1.08 = 125.28. A B rate listed before an A
// rate gives the same total, since it waits for the final base: 116 + 9.28. A price of 0 is taxed
// as if it were 0.000001, and only the tax is returned. A retention of 2 would give 100 - 200 =
// -100, which is held at 0.
INSTANTIATE_TEST_SUITE_P(Casos, PrecioConImpuestosTest,
    ::testing::Values(
        CasoConImpuestos { { "UnaTasaEnA" }, { Linea("Trasladado", "Tasa", 0.16, A) }, 100, 116 },
        CasoConImpuestos { { "DosTasasEnA" },
            { Linea("Trasladado", "Tasa", 0.16, A), Linea("Trasladado", "Tasa", 0.08, A) }, 100,
            125.28 },
        CasoConImpuestos { { "LaSegundaEnBSobreLaBaseFinal" },
            { Linea("Trasladado", "Tasa", 0.08, B), Linea("Trasladado", "Tasa", 0.16, A) }, 100,
            125.28 },
        CasoConImpuestos { { "SoloEnB" }, { Linea("Trasladado", "Tasa", 0.08, B) }, 100, 108 },
        CasoConImpuestos { { "PrecioCeroSobreUnMillonesimo" },
            { Linea("Trasladado", "Tasa", 0.16, A) }, 0, 0.000001 * 0.16 },
        CasoConImpuestos {
            { "RetencionGrandeDaCero" }, { Linea("Retenido", "Tasa", 2, A) }, 100, 0 },
        CasoConImpuestos {
            { "CuotaPorUnidadFiscal" }, { Linea("Trasladado", "Cuota", 3, B) }, 100, 103 }),
    NombreCaso);

TEST(CalcularPrecioConImpuestos, ConvierteLaCuotaDeLaMonedaDelPrecio)
{
    // 100 less 10 leaves 90, and the quota adds 2 x 2 x 10 / 20 = 2, so the result is 92.
    EXPECT_DOUBLE_EQ(LNProductos::CalcularPrecioConImpuestos(
                         { Linea("Trasladado", "Cuota", 2, B) }, 0, 100, 10, 2, 20, 10),
        90 + 2 * 2 * 10.0 / 20);
}

class CalcularPrecioUnitarioTest : public EstacionPrueba { };

TEST_F(CalcularPrecioUnitarioTest, QuitaLosImpuestosDelPrecio)
{
    EXPECT_NEAR(LNProductos::CalcularPrecioUnitario(
                    1, { Linea("Trasladado", "Tasa", 0.16, A) }, 116, 0, 1, 0),
        100, 1e-9);
    // Without taxes 116 is divided by 0.80, giving 145. The 30 has no effect on the result when
    // the 20 is given too.
    EXPECT_NEAR(LNProductos::CalcularPrecioUnitario(1, {}, 116, 30, 1, 20), 116 * 100.0 / 80, 1e-9);
    EXPECT_EQ(bd.LogExcepciones(), "");
}

TEST_F(CalcularPrecioUnitarioTest, DescuentoDeCienODenominadorCeroDanCeroYLog)
{
    EXPECT_EQ(LNProductos::CalcularPrecioUnitario(
                  1, { Linea("Trasladado", "Tasa", 0.16, A) }, 116, 100, 1, 0),
        0);
    // A retained rate of 1 makes the denominator 1 - 1 = 0. The result is 0 and a log entry, not
    // an infinite price.
    EXPECT_EQ(
        LNProductos::CalcularPrecioUnitario(1, { Linea("Retenido", "Tasa", 1, B) }, 116, 0, 1, 0),
        0);
    EXPECT_EQ(bd.LogExcepciones().count(
                  "Error al calcular precio unitario LNProductos.CalcularPrecioUnitario: "),
        2);
}

TEST_F(CalcularPrecioUnitarioTest, TotalDeImpuestosCuentaCadaFilaDistintaUnaVez)
{
    IniciarSesionPrueba(1);
    // The repeated IVA row counts once, "tAsA" is recognised whatever its case, the zero rate adds
    // nothing and the row of product 12 stays out. The rate applies to the price alone and the
    // quota is multiplied by the quantity.
    bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                "TasaOCuota, Desglosar) VALUES (11, 'Trasladado', 'IVA', 'tAsA', 0.16, 'D'), "
                "(11, 'Trasladado', 'IVA', 'tAsA', 0.16, 'D'), (11, 'Trasladado', 'IEPS', "
                "'Cuota', 1.255, 'D'), (11, 'Trasladado', 'ISR', 'Tasa', 0, 'D'), (12, "
                "'Trasladado', 'IVA', 'Tasa', 0.5, 'D')");

    // 10.333 x 0.16 = 1.65328 rounds to 1.65; 3 x 1.255 = 3.765 to 3.77.
    EXPECT_DOUBLE_EQ(LNProductos::CalcularTotalImpuestosProducto(11, 3, 10.333), 1.65 + 3.77);
    // Product 13 has no tax rows, which gives 0.
    EXPECT_EQ(LNProductos::CalcularTotalImpuestosProducto(13, 3, 10), 0);
}

TEST(CalcularPorcentajeSobrePrecio, EsLaCantidadComoPorcentajeDelPrecio)
{
    EXPECT_DOUBLE_EQ(LNProductos::CalcularPorcentajeSobrePrecio(50, 5), 10);
}

}
