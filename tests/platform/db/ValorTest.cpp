/*
 * Checks how a TValor converts between text, number and boolean by putting a table of stored
 * values through four getters. Small builders fill a value through one setter each, and a table
 * row pairs it with the four results expected. EsperarConversion then turns an expected result
 * into either an equality check or an expected EConvertError. Separate tests cover the 32-bit
 * limit of AsInteger, the text of the error and the way a boolean is stored.
 */
#include "platform/db/Valor.h"

#include "platform/rtl/Errores.h"

#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TValor Texto(const char* texto)
{
    TValor valor;
    valor.SetAsString(QString::fromUtf8(texto));
    return valor;
}

TValor Entero(qint64 numero)
{
    TValor valor;
    valor.SetAsLargeInt(numero);
    return valor;
}

TValor Real(double numero)
{
    TValor valor;
    valor.SetAsFloat(numero);
    return valor;
}

// nullopt: the conversion throws EConvertError.
struct CasoConversion {
    const char* nombre;
    TValor valor;
    QString texto;
    std::optional<qint64> entero;
    std::optional<double> real;
    std::optional<bool> booleano;
};

// std::nullopt converts to an empty optional of each of the three column types, so one constant
// serves them all.
const auto falla = std::nullopt;

// The stored type decides the outcome: the real 12.5 rounds to 13 and -2.5 to -3, halves going
// away from zero, while the text "3.25" throws when read as an integer.
const CasoConversion casosConversion[] = {
    { "Nulo", TValor(), "", 0, 0, false },
    { "EnteroNegativo", Entero(-1), "-1", -1, -1, true },
    { "EnteroCero", Entero(0), "0", 0, 0, false },
    { "RealConDecimales", Real(12.5), "12.5", 13, 12.5, true },
    { "RealNegativoRedondeaLejosDeCero", Real(-2.5), "-2.5", -3, -2.5, true },
    { "TextoMenosUno", Texto("-1"), "-1", -1, -1, true },
    { "TextoCero", Texto("0"), "0", 0, 0, false },
    { "TextoConBlancos", Texto(" 42 "), " 42 ", 42, 42, true },
    { "TextoVacio", Texto(""), "", 0, 0, false },
    { "TextoReal", Texto("3.25"), "3.25", falla, 3.25, true },
    { "TextoRealCero", Texto("0.00"), "0.00", falla, 0, false },
    { "TextoNoNumerico", Texto("abc"), "abc", falla, falla, falla },
    { "TextoTrue", Texto("True"), "True", falla, falla, true },
    { "TextoFalseMinusculas", Texto("false"), "false", falla, falla, false },
};

// The getter arrives as a callable so that it runs inside EXPECT_THROW; a value computed
// beforehand would throw outside the check.
template <typename T, typename F>
void EsperarConversion(const std::optional<T>& esperado, F convertir)
{
    if (!esperado)
        EXPECT_THROW(convertir(), EConvertError);
    else
        EXPECT_EQ(convertir(), *esperado);
}

class ConversionTest : public ::testing::TestWithParam<CasoConversion> { };

TEST_P(ConversionTest, ConvierteEntreTextoNumeroYBooleano)
{
    const CasoConversion& caso = GetParam();
    EXPECT_EQ(caso.valor.AsString(), caso.texto);
    EsperarConversion(caso.entero, [&] { return caso.valor.AsLargeInt(); });
    EsperarConversion(caso.real, [&] { return caso.valor.AsFloat(); });
    EsperarConversion(caso.booleano, [&] { return caso.valor.AsBoolean(); });
}

INSTANTIATE_TEST_SUITE_P(Casos, ConversionTest, ::testing::ValuesIn(casosConversion),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ValorTest, AsIntegerFallaFueraDeRangoDe32Bits)
{
    // 3000000000 is above the 32-bit maximum of 2147483647, while -2147483648 is the lowest value
    // that fits and must still convert.
    EXPECT_THROW(Entero(3000000000LL).AsInteger(), EConvertError);
    EXPECT_EQ(Entero(-2147483648LL).AsInteger(), -2147483648LL);
}

TEST(ValorTest, TextoNoNumericoFallaConElTextoEnElMensaje)
{
    try {
        Texto("abc").AsInteger();
        FAIL() << "sin excepción";
    } catch (const EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("'abc'"), std::string::npos) << e.what();
    }
}

TEST(ValorTest, BooleanoSeGuardaComoUnoOCero)
{
    TValor valor;
    valor.SetAsBoolean(true);
    EXPECT_EQ(valor.Tipo(), TValor::TTipo::Entero);
    EXPECT_EQ(valor.AsString(), "1");
    valor.SetAsBoolean(false);
    EXPECT_EQ(valor.AsString(), "0");
}

}
