/*
 * Checks the unit price shown for an amount and a quantity. The price starts with the decimals of
 * the mask and gains more until price times quantity, rounded to the mask's decimals, gives the
 * amount again.
 */
#include "platform/rtl/PrecioUnitario.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

struct CasoPrecio : CasoTabla {
    const char* mascara;
    double importe;
    double cantidad;
    const char* esperado;
};

class PrecioUnitarioTest : public ::testing::TestWithParam<CasoPrecio> { };

TEST_P(PrecioUnitarioTest, ElPrecioMostradoReproduceElImporte)
{
    // The amount comes before the quantity in the call, in the same order as in the rows.
    const CasoPrecio& c = GetParam();
    EXPECT_EQ(FormatPrecioUnitario(QString::fromUtf8(c.mascara), c.importe, c.cantidad),
        QString::fromUtf8(c.esperado));
}

// With quantity 0 there is no price that gives 50 back, and the expected text is the mask's zero.
// When both values are negative the signs cancel, so a return shows the same positive price as the
// sale.
INSTANTIATE_TEST_SUITE_P(Rtl, PrecioUnitarioTest,
    ::testing::Values(
        // 116.00 / 2 = 58.00 exactly.
        CasoPrecio { "Exacto", "$ #,##0.00", 116, 2, "$ 58.00" },
        // 12 x 20.36 = 244.32; 12 x 20.358 = 244.296, which is 244.30.
        CasoPrecio { "DocePiezas", "$ #,##0.00", 244.30, 12, "$ 20.358" },
        // 3 x 33.33 = 99.99; 3 x 33.333 = 99.999, which is 100.00.
        CasoPrecio { "TercioDeCien", "$ #,##0.00", 100, 3, "$ 33.333" },
        // 7 x 0.14 = 0.98, 7 x 0.143 = 1.001: 1.00.
        CasoPrecio { "CentavosEntreSiete", "$ #,##0.00", 1, 7, "$ 0.143" },
        // 1.25 kg for 60.00: 48.00 the kilo.
        CasoPrecio { "Pesado", "$ #,##0.00", 60, 1.25, "$ 48.00" },
        // Without decimals: 3 x 33 = 99; 3 x 33.3 = 99.9, which is 100.
        CasoPrecio { "MascaraSinDecimales", "$ #,##0", 100, 3, "$ 33.3" },
        // 12 x 1,234.568 = 14,814.816, one cent over; 12 x 1,234.5675 = 14,814.81.
        CasoPrecio { "CuatroDecimales", "$ #,##0.00", 14814.81, 12, "$ 1,234.5675" },
        CasoPrecio { "SinCantidad", "$ #,##0.00", 50, 0, "$ 0.00" },
        // A returned line: -244.30 for -12.
        CasoPrecio { "Negativos", "$ #,##0.00", -244.30, -12, "$ 20.358" }),
    NombreCaso);

}
