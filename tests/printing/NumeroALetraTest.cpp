/*
 * Checks the conversion of an amount into Spanish words followed by the currency, the cents over
 * 100 and the currency key. One table covers the number words, rounding and range limits with a
 * fixed currency; a separate test varies the currency. Results are compared exactly, spaces
 * included.
 */
#include "printing/NumeroALetra.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

struct CasoNumero : CasoTabla {
    // Cents are rounded half up and may carry: 10.995 becomes 11.00 and reads ONCE, and 2.675
    // gives 68 cents although its binary value lies slightly below the half. Negative amounts and
    // those from 4294967296 up return "-1".
    double numero;
    // Exact hundreds leave two blanks before the currency, as in "CIEN  PESOS". From 1000000000 to
    // 4294967295 no words are produced, so the text starts with the blank before the currency.
    const char* esperado;
};

// Every amount in "PESOS" with key "MXN".
const CasoNumero Casos[] = {
    { "Cero", 0, "CERO PESOS 00/100 MXN" },
    { "Diez", 10, "DIEZ PESOS 00/100 MXN" },
    { "Once", 11, "ONCE PESOS 00/100 MXN" },
    { "Dieciseis", 16, "DIECISEIS PESOS 00/100 MXN" },
    { "Veinte", 20, "VEINTE PESOS 00/100 MXN" },
    { "Veintiuno", 21, "VEINTIUNO PESOS 00/100 MXN" },
    { "TreintaYCinco", 35, "TREINTA Y CINCO PESOS 00/100 MXN" },
    { "Noventa", 90, "NOVENTA PESOS 00/100 MXN" },
    { "CienConDosBlancos", 100, "CIEN  PESOS 00/100 MXN" },
    { "CientoUno", 101, "CIENTO UNO PESOS 00/100 MXN" },
    { "Doscientos", 200, "DOSCIENTOS  PESOS 00/100 MXN" },
    { "NovecientosNoventaYNueve", 999, "NOVECIENTOS NOVENTA Y NUEVE PESOS 00/100 MXN" },
    { "Mil", 1000, "MIL PESOS 00/100 MXN" },
    { "MilQuinientosYCincuentaCentavos", 1500.5, "MIL QUINIENTOS  PESOS 50/100 MXN" },
    { "VeintiunMil", 21000, "VEINTIUNO MIL PESOS 00/100 MXN" },
    { "CientoUnMilDoce", 101012, "CIENTO UNO MIL DOCE PESOS 00/100 MXN" },
    { "UnMillon", 1000000, "UN MILLON PESOS 00/100 MXN" },
    { "UnMillonMilQuinientos", 1001500, "UN MILLON MIL QUINIENTOS  PESOS 00/100 MXN" },
    { "DosMillonesMil", 2001000, "DOS MILLONES MIL PESOS 00/100 MXN" },
    { "DosMillones", 2000000, "DOS MILLONES PESOS 00/100 MXN" },
    { "MilMillonesSinPalabras", 1000000000, " PESOS 00/100 MXN" },
    { "MaximoSinPalabras", 4294967295.0, " PESOS 00/100 MXN" },
    { "CentavosRedondeadosAlPeso", 10.995, "ONCE PESOS 00/100 MXN" },
    { "CentavosRedondeados", 2.675, "DOS PESOS 68/100 MXN" },
    { "UnCentavo", 0.01, "CERO PESOS 01/100 MXN" },
    { "NegativoMenosUno", -0.01, "-1" },
    { "FueraDeRangoMenosUno", 4294967296.0, "-1" },
};

class NumeroALetraTest : public ::testing::TestWithParam<CasoNumero> { };

TEST_P(NumeroALetraTest, EscribeElImporteConMonedaYCentavos)
{
    EXPECT_EQ(NumeroALetra(GetParam().numero, "PESOS", "MXN"), QString(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, NumeroALetraTest, ::testing::ValuesIn(Casos), NombreCaso);

// Empty currency and key leave their separating blanks in place, hence the double blank after UNO
// and the one at the end.
TEST(NumeroALetraTest, LaMonedaLlegaComoArgumento)
{
    EXPECT_EQ(NumeroALetra(1, "DOLARES", "USD"), "UNO DOLARES 00/100 USD");
    EXPECT_EQ(NumeroALetra(1, "", ""), "UNO  00/100 ");
}

}
