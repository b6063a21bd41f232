/*
 * Checks the text helpers: trimming, reading integers and booleans, writing booleans and dropping
 * single quotes. The parsers are strict, so blanks around a number are an error and not something
 * to trim, and failures arrive as EConvertError. Valid inputs sit in tables apart from the invalid
 * ones.
 */
#include "platform/rtl/Texto.h"
#include "platform/rtl/Errores.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

struct CasoTrim : CasoTabla {
    QString texto;
    QString esperado;
};

class TrimTest : public ::testing::TestWithParam<CasoTrim> { };

TEST_P(TrimTest, QuitaCaracteresHasta32DeAmbosExtremos)
{
    EXPECT_EQ(Trim(GetParam().texto), GetParam().esperado);
}

// The limit is the character code: 0x01, 0x1F and the space go, while the no-break space, U+00A0,
// is above 32 and stays.
INSTANTIATE_TEST_SUITE_P(Rtl, TrimTest,
    ::testing::Values(CasoTrim { "Vacio", "", "" }, CasoTrim { "SoloBlancos", " \t\r\n ", "" },
        CasoTrim { "BlancosInternosQuedan", "  a b \t", "a b" },
        CasoTrim { "Controles",
            QString::fromUtf8("\x01\x1F"
                              "x\x20"),
            "x" },
        CasoTrim { "EspacioDuroNoSeQuita", QString::fromUtf8("\u00A0x\u00A0"),
            QString::fromUtf8("\u00A0x\u00A0") }),
    NombreCaso);

struct CasoEntero : CasoTabla {
    const char* texto;
    int esperado;
};

class StrToIntTest : public ::testing::TestWithParam<CasoEntero> { };

TEST_P(StrToIntTest, DevuelveElValor)
{
    EXPECT_EQ(StrToInt(GetParam().texto), GetParam().esperado);
}

// Hexadecimal is read as a 32-bit pattern, so $FFFFFFFF is -1, and a sign before the prefix
// negates it: -$10 is -16. The minimum is written as -2147483647 - 1 because 2147483648 does not
// fit in an int literal.
INSTANTIATE_TEST_SUITE_P(Rtl, StrToIntTest,
    ::testing::Values(CasoEntero { "Cero", "0", 0 }, CasoEntero { "Decimal", "123", 123 },
        CasoEntero { "CerosALaIzquierda", "007", 7 }, CasoEntero { "Negativo", "-45", -45 },
        CasoEntero { "SignoMas", "+7", 7 }, CasoEntero { "HexDolar", "$FF", 255 },
        CasoEntero { "Hex0x", "0x1a", 26 }, CasoEntero { "Hex0X", "0X1A", 26 },
        CasoEntero { "HexX", "x10", 16 }, CasoEntero { "HexNegativo", "-$10", -16 },
        CasoEntero { "Maximo", "2147483647", 2147483647 },
        CasoEntero { "Minimo", "-2147483648", -2147483647 - 1 },
        CasoEntero { "HexCompletoEsComplementoADos", "$FFFFFFFF", -1 }),
    NombreCaso);

struct CasoInvalido : CasoTabla {
    QString texto;
};

class StrToIntInvalidoTest : public ::testing::TestWithParam<CasoInvalido> { };

TEST_P(StrToIntInvalidoTest, LanzaEConvertErrorConElTexto)
{
    // A try block is used instead of EXPECT_THROW because the message is checked too. It must
    // quote the text as received, so " 1" keeps its blank between the quotes.
    try {
        StrToInt(GetParam().texto);
        FAIL() << "no exception for '" << GetParam().texto.toStdString() << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(MensajeDe(e),
            QStringLiteral("'%1' is not a valid integer value").arg(GetParam().texto));
    }
}

// The overflow rows lie one step beyond each end of int, and $100000000 needs 33 bits. U+0661 is a
// digit for Unicode, so this row fails if the parser accepts digits other than 0 to 9.
INSTANTIATE_TEST_SUITE_P(Rtl, StrToIntInvalidoTest,
    ::testing::Values(CasoInvalido { "Vacio", "" }, CasoInvalido { "BlancoDelante", " 1" },
        CasoInvalido { "BlancoDetras", "1 " }, CasoInvalido { "Decimal", "1.5" },
        CasoInvalido { "Letras", "abc" }, CasoInvalido { "SoloSigno", "-" },
        CasoInvalido { "DobleSigno", "+-1" }, CasoInvalido { "SoloPrefijoHex", "$" },
        CasoInvalido { "Solo0x", "0x" }, CasoInvalido { "DigitoHexInvalido", "$1G" },
        CasoInvalido { "DesbordaPositivo", "2147483648" },
        CasoInvalido { "DesbordaNegativo", "-2147483649" },
        CasoInvalido { "DesbordaHex", "$100000000" },
        CasoInvalido { "DigitoArabe", QString::fromUtf8("\u0661") }),
    NombreCaso);

struct CasoBooleano : CasoTabla {
    const char* texto;
    bool esperado;
};

class StrToBoolTest : public ::testing::TestWithParam<CasoBooleano> { };

TEST_P(StrToBoolTest, DevuelveElValor)
{
    EXPECT_EQ(StrToBool(GetParam().texto), GetParam().esperado);
}

// A number is true when it is not zero, without passing through an integer: 0.5 would be cut to 0,
// and 99999999999 does not fit in an int. The sign of a zero does not matter, so -0.00 is false.
INSTANTIATE_TEST_SUITE_P(Rtl, StrToBoolTest,
    ::testing::Values(CasoBooleano { "MenosUno", "-1", true }, CasoBooleano { "Cero", "0", false },
        CasoBooleano { "Uno", "1", true }, CasoBooleano { "True", "True", true },
        CasoBooleano { "TrueMayusculas", "TRUE", true },
        CasoBooleano { "FalseMinusculas", "false", false }, CasoBooleano { "MenosDos", "-2", true },
        CasoBooleano { "UnoDecimal", "1.0", true }, CasoBooleano { "CeroDecimal", "0.0", false },
        CasoBooleano { "CeroNegativoDecimal", "-0.00", false },
        CasoBooleano { "Fraccion", "0.5", true }, CasoBooleano { "Exponente", "1E3", true },
        CasoBooleano { "MayorQueUnEntero", "99999999999", true },
        CasoBooleano { "Hexadecimal", "$10", true }),
    NombreCaso);

TEST(RtlStrToBool, TextoNoBooleanoLanzaEConvertError)
{
    // Words other than True and False are refused, Spanish ones included, as are NaN and INF,
    // which are not usable numbers here.
    for (const char* texto :
        { "", "abc", "Si", " 0", "1.0 ", "verdadero", "1,5", "1.2.3", "NaN", "INF", "." }) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(StrToBool(texto), EConvertError);
    }
}

TEST(RtlBoolToStr, EscribeMenosUnoYCero)
{
    // True is written as -1, which StrToBool reads back as true.
    EXPECT_EQ(BoolToStr(true), "-1");
    EXPECT_EQ(BoolToStr(false), "0");
}

TEST(RtlSinComillas, QuitaCadaComillaSimpleYNadaMas)
{
    // Double quotes and accents must survive, and a text made only of single quotes ends up empty.
    EXPECT_EQ(SinComillas("D'Angelo's \"Café\""), "DAngelos \"Café\"");
    EXPECT_EQ(SinComillas("'''"), "");
    EXPECT_EQ(SinComillas("Sin comillas"), "Sin comillas");
}

}
