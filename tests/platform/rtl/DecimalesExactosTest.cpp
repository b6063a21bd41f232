/*
 * Checks how many decimal places are needed to write a value, given a minimum. One parameterized
 * test runs over the table.
 */
#include "platform/rtl/DecimalesExactos.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

struct CasoDecimales : CasoTabla {
    double valor;
    int minimo;
    int esperado;
};

// With a minimum of 2, 0.875 needs three places and gives 3, while 1.5 needs one and is raised to
// 2. A third never ends, so it stops at 6.
const CasoDecimales CasosDecimales[] = {
    { { "EnterosTomanElMinimo" }, 5, 2, 2 },
    { { "CeroTomaElMinimo" }, 0, 2, 2 },
    { { "SinMinimo" }, 12, 0, 0 },
    { { "PesoEnGramos" }, 0.875, 2, 3 },
    { { "PesoConMenosLugaresQueElMinimo" }, 1.5, 2, 2 },
    { { "Negativo" }, -2.438, 2, 3 },
    // 0.1 + 0.2 is 0.30000000000000004 in binary: still 0.30.
    { { "SumaBinaria" }, 0.1 + 0.2, 2, 2 },
    { { "UnTercioLlegaAlMaximo" }, 1.0 / 3, 2, 6 },
};

class DecimalesExactosTest : public ::testing::TestWithParam<CasoDecimales> { };

TEST_P(DecimalesExactosTest, LosLugaresQueEscribenElValor)
{
    const CasoDecimales& c = GetParam();
    EXPECT_EQ(DecimalesExactos(c.valor, c.minimo), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DecimalesExactosTest, ::testing::ValuesIn(CasosDecimales), NombreCaso);

}
