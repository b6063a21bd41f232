/*
 * Checks rounding of a double to a number of decimals in two modes that differ only on ties: away
 * from zero, or to the even digit. A tie is judged on the decimal value as written, not on its
 * binary form: 2.675 is stored slightly below that, yet must give 2.68.
 */
#include "platform/rtl/Redondeo.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

constexpr auto Lejos = ModoRedondeo::MitadAlejandoseDeCero;
constexpr auto Par = ModoRedondeo::MitadAPar;

struct CasoRedondeo : CasoTabla {
    double valor;
    int decimales;
    ModoRedondeo modo;
    double esperado;
};

class RedondearTest : public ::testing::TestWithParam<CasoRedondeo> { };

TEST_P(RedondearTest, DevuelveElDecimalMasCercano)
{
    const CasoRedondeo& c = GetParam();
    // Exact equality is intended: the result must be the very double of the expected literal, with
    // no residue in the last bit.
    EXPECT_EQ(Redondear(c.valor, c.decimales, c.modo), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Rtl, RedondearTest,
    ::testing::Values(CasoRedondeo { "MitadArribaPeseAlBinario", 2.675, 2, Lejos, 2.68 },
        CasoRedondeo { "MitadArribaOtro", 2.665, 2, Lejos, 2.67 },
        CasoRedondeo { "MitadArribaUnoCeroCeroCinco", 1.005, 2, Lejos, 1.01 },
        CasoRedondeo { "MitadNegativaSeAlejaDeCero", -2.675, 2, Lejos, -2.68 },
        CasoRedondeo { "MitadAEnteroArriba", 2.5, 0, Lejos, 3.0 },
        CasoRedondeo { "MitadAEnteroNegativo", -2.5, 0, Lejos, -3.0 },
        CasoRedondeo { "AcarreoHastaLaUnidad", 9.995, 2, Lejos, 10.0 },
        CasoRedondeo { "SinDigitoEnteroSube", 0.6, 0, Lejos, 1.0 },
        CasoRedondeo { "SinDigitoDecimalSube", 0.06, 1, Lejos, 0.1 },
        CasoRedondeo { "MenorQueLaMitadEsCero", 0.004, 2, Lejos, 0.0 },
        CasoRedondeo { "MuyPequenoEsCero", 0.0004, 2, Lejos, 0.0 },
        CasoRedondeo { "CentenasConDecimalesNegativos", 1250.0, -2, Lejos, 1300.0 },
        CasoRedondeo { "RuidoBinarioDesaparece", 0.1 + 0.2, 2, Lejos, 0.3 },
        CasoRedondeo { "YaRedondoNoCambia", 12.34, 4, Lejos, 12.34 },
        CasoRedondeo { "BancarioMitadBajaAPar", 2.665, 2, Par, 2.66 },
        CasoRedondeo { "BancarioMitadSubeAPar", 2.675, 2, Par, 2.68 },
        CasoRedondeo { "BancarioDosYMedio", 2.5, 0, Par, 2.0 },
        CasoRedondeo { "BancarioTresYMedio", 3.5, 0, Par, 4.0 },
        CasoRedondeo { "BancarioMedioEsCero", 0.5, 0, Par, 0.0 },
        CasoRedondeo { "BancarioNegativo", -0.125, 2, Par, -0.12 },
        CasoRedondeo { "BancarioNoEmpateSube", 2.6651, 2, Par, 2.67 }),
    NombreCaso);

}
