/*
 * Pins how doubles become text and come back: a general format that may use an exponent, a plain
 * format that never does, and a parser with its rejections. The conversions are tables of name,
 * input and expected result, run by one parameterised test each. Inputs that must throw are looped
 * over in separate tests, since they have no expected value.
 */
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Errores.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The first initialiser of a row fills the base class, so new fields go after it and the rows keep
// their order: name, input, expected text.
struct CasoTexto : CasoTabla {
    double valor;
    const char* esperado;
};

class FloatToStrTest : public ::testing::TestWithParam<CasoTexto> { };

TEST_P(FloatToStrTest, FormatoGeneral)
{
    EXPECT_EQ(FloatToStr(GetParam().valor), GetParam().esperado);
}

// At most 15 significant digits are written, which turns 0.1 + 0.2 (0.30000000000000004 as a
// double) into 0.3. The rows bracket the switch to an exponent: 123456789012345 and 0.0001 stay
// plain, 1e15 and 0.00001 do not.
INSTANTIATE_TEST_SUITE_P(Rtl, FloatToStrTest,
    ::testing::Values(CasoTexto { "Cero", 0.0, "0" }, CasoTexto { "CeroNegativo", -0.0, "0" },
        CasoTexto { "Entero", 100.0, "100" }, CasoTexto { "Medio", 1.5, "1.5" },
        CasoTexto { "Negativo", -2.25, "-2.25" }, CasoTexto { "UnDecimo", 0.1, "0.1" },
        CasoTexto { "SumaConRuidoBinario", 0.1 + 0.2, "0.3" },
        CasoTexto { "UnTercio", 1.0 / 3.0, "0.333333333333333" },
        CasoTexto { "DosTercios", 2.0 / 3.0, "0.666666666666667" },
        CasoTexto { "QuinceDigitos", 123456789012345.0, "123456789012345" },
        CasoTexto { "GrandeEnExponente", 1e15, "1E15" },
        CasoTexto { "GrandeConDecimales", 1.5e20, "1.5E20" },
        CasoTexto { "DiezMilesimaFija", 0.0001, "0.0001" },
        CasoTexto { "CienMilesimaEnExponente", 0.00001, "1E-5" },
        CasoTexto { "PequenoNegativo", -1.25e-7, "-1.25E-7" },
        CasoTexto { "NoEsNumero", std::numeric_limits<double>::quiet_NaN(), "NAN" },
        CasoTexto { "Infinito", std::numeric_limits<double>::infinity(), "INF" },
        CasoTexto { "MenosInfinito", -std::numeric_limits<double>::infinity(), "-INF" }),
    NombreCaso);

class FlaotoToTXSDateTimeTest : public ::testing::TestWithParam<CasoTexto> { };

TEST_P(FlaotoToTXSDateTimeTest, NuncaUsaExponente)
{
    EXPECT_EQ(FlaotoToTXSDateTime(GetParam().valor), GetParam().esperado);
}

// Zeros take the place of the exponent on both sides: 1.5e16 is 15 followed by 15 zeros, and
// 1.23e-7 keeps its three digits after six zeros.
INSTANTIATE_TEST_SUITE_P(Rtl, FlaotoToTXSDateTimeTest,
    ::testing::Values(CasoTexto { "Cero", 0.0, "0" }, CasoTexto { "Importe", -1234.5, "-1234.5" },
        CasoTexto { "SumaConRuidoBinario", 0.1 + 0.2, "0.3" },
        CasoTexto { "CienMilesima", 1e-5, "0.00001" },
        CasoTexto { "MuyPequeno", 1.23e-7, "0.000000123" },
        CasoTexto { "MuyGrande", 1e20, "100000000000000000000" },
        CasoTexto { "GrandeConDigitos", 1.5e16, "15000000000000000" }),
    NombreCaso);

TEST(RtlFlaotoToTXSDateTime, ValorNoFinitoLanzaEConvertError)
{
    // FloatToStr has words for these values, NAN and INF; this format must throw instead.
    EXPECT_THROW(FlaotoToTXSDateTime(std::numeric_limits<double>::quiet_NaN()), EConvertError);
    EXPECT_THROW(FlaotoToTXSDateTime(std::numeric_limits<double>::infinity()), EConvertError);
}

struct CasoLectura : CasoTabla {
    const char* texto;
    double esperado;
};

class StrToFloatTest : public ::testing::TestWithParam<CasoLectura> { };

TEST_P(StrToFloatTest, LeeConPuntoDecimal)
{
    // Compared without tolerance: the parser has to give the same double as the compiler gives for
    // the literal.
    EXPECT_EQ(StrToFloat(GetParam().texto), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Rtl, StrToFloatTest,
    ::testing::Values(CasoLectura { "Decimal", "1.5", 1.5 },
        CasoLectura { "NegativoConBlancos", " -2.25 ", -2.25 },
        CasoLectura { "SignoMas", "+3", 3.0 }, CasoLectura { "Exponente", "1e3", 1000.0 },
        CasoLectura { "SinEntero", ".5", 0.5 }, CasoLectura { "PuntoFinal", "5.", 5.0 },
        CasoLectura { "TextoDeServicio", "0.00001", 1e-5 }),
    NombreCaso);

TEST(RtlStrToFloat, TextoNoNumericoLanzaEConvertError)
{
    // The words inf and nan are refused although FloatToStr writes them in capitals, and 1e999 is
    // well formed but exceeds the range of a double.
    for (const char* texto : { "", "1,5", "abc", "1.2.3", "inf", "nan", "+-1", "1e999", "$5" }) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(StrToFloat(texto), EConvertError);
    }
}

}
