/*
 * Checks soap::Decimal, which is built from a double or from text and gives its value back as
 * plain digits. Text input keeps its exact digits with no trip through a double, and whatever
 * cannot be written without an exponent or is not a plain number raises EConversion.
 */
#include "platform/soap/Decimal.h"
#include "platform/soap/ErroresSoap.h"

#include <gtest/gtest.h>

namespace {

struct CasoNumero {
    const char* nombre;
    double valor;
    const char* texto;
};

class DecimalDesdeNumeroTest : public testing::TestWithParam<CasoNumero> { };

TEST_P(DecimalDesdeNumeroTest, NuncaUsaExponente)
{
    EXPECT_EQ(soap::Decimal(GetParam().valor).Texto(), GetParam().texto);
}

// The double is shortened to its meaningful digits, so 0.1 + 0.2 gives 0.3, and 1.5e20 is written
// out with all its zeros.
INSTANTIATE_TEST_SUITE_P(Casos, DecimalDesdeNumeroTest,
    testing::Values(CasoNumero { "Pequeno", 1e-5, "0.00001" },
        CasoNumero { "Grande", 1.5e20, "150000000000000000000" },
        CasoNumero { "SumaInexacta", 0.1 + 0.2, "0.3" }, CasoNumero { "Negativo", -2.5, "-2.5" },
        CasoNumero { "Cero", 0.0, "0" }, CasoNumero { "Entero", 1234567.0, "1234567" }),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoTexto {
    const char* nombre;
    const char* entrada;
    const char* texto; // nullptr: conversion error
};

class DecimalDesdeTextoTest : public testing::TestWithParam<CasoTexto> { };

TEST_P(DecimalDesdeTextoTest, ConservaElTextoExactoOFalla)
{
    // A null expected text marks a row that must throw; the return keeps the parse below from
    // running for it.
    if (GetParam().texto == nullptr) {
        EXPECT_THROW(
            soap::Decimal::DesdeTexto(std::string_view(GetParam().entrada)), soap::EConversion);
        return;
    }
    const soap::Decimal d = soap::Decimal::DesdeTexto(std::string_view(GetParam().entrada));
    EXPECT_EQ(d.Texto(), GetParam().texto);
}

// Trailing zeros are kept, since 12.50 is not rewritten as 12.5, but a plus sign and leading zeros
// go, and a missing integer part becomes 0. A number of 29 digits is accepted and one of 40 with a
// fraction is refused.
INSTANTIATE_TEST_SUITE_P(Casos, DecimalDesdeTextoTest,
    testing::Values(CasoTexto { "CerosFinalesSeConservan", "12.50", "12.50" },
        CasoTexto { "SignoMasYCerosIniciales", "+007.5", "7.5" },
        CasoTexto { "SoloFraccion", "-.5", "-0.5" }, CasoTexto { "Blancos", " 3 ", "3" },
        CasoTexto { "Largo", "-79228162514264337593543950335", "-79228162514264337593543950335" },
        CasoTexto { "Exponente", "1E-5", nullptr }, CasoTexto { "Vacio", "", nullptr },
        CasoTexto { "SoloPunto", ".", nullptr }, CasoTexto { "Coma", "1,5", nullptr },
        CasoTexto { "DemasiadoLargo", "1234567890123456789012345678901234567890.5", nullptr }),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(DecimalTest, FueraDeIntervaloDesdeNumeroEsErrorDeConversion)
{
    // Without an exponent this value would need 301 digits.
    EXPECT_THROW(soap::Decimal(1e300), soap::EConversion);
}

}
