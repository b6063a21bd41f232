/*
 * Checks the formatting of numbers by masks, where 0 forces a digit, # allows one, a comma asks
 * for groups of three and semicolons separate the sections for positive, negative and zero.
 * FormatFloat applies the mask as written, TextoDinero gives the same kind of text without the
 * mask's blank, and DecimalesMascaraNumerica tells how many decimals a plain digit mask has. The
 * first two share the row type CasoMascara and run over tables.
 */
#include "platform/rtl/Mascaras.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

struct CasoMascara : CasoTabla {
    const char* mascara;
    double valor;
    const char* esperado;
};

// Both TEST_P bodies on this fixture run over every row of the Rtl table, including the one
// defined after it, so a new row is also tried for reuse of its mask.
class FormatFloatTest : public ::testing::TestWithParam<CasoMascara> { };

TEST_P(FormatFloatTest, AplicaLaMascara)
{
    const CasoMascara& c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mascara), c.valor), QString::fromUtf8(c.esperado));
}

// Rounding goes by the decimal value, half away from zero: 2.675 is held in binary as slightly
// less, yet gives 2.68. The sign is decided after rounding, so -0.004 gives "$ 0.00" without a
// minus. Literals between digits keep their place counted from the right: 1234567 under "000-0000"
// gives "123-4567". An empty negative section falls back to the first one with a minus in front,
// and 1e18 leaves the mask aside for the general format.
INSTANTIATE_TEST_SUITE_P(Rtl, FormatFloatTest,
    ::testing::Values(CasoMascara { "Moneda", "$ #,##0.00", 1234.5, "$ 1,234.50" },
        CasoMascara { "MonedaNegativaSignoAlFrente", "$ #,##0.00", -1234.5, "-$ 1,234.50" },
        CasoMascara { "MonedaCero", "$ #,##0.00", 0.0, "$ 0.00" },
        CasoMascara { "MonedaMedioCentavoSube", "$ #,##0.00", 0.005, "$ 0.01" },
        CasoMascara { "NegativoQueRedondeaACeroSinSigno", "$ #,##0.00", -0.004, "$ 0.00" },
        CasoMascara { "Millones", "$ #,##0.00", 1234567.891, "$ 1,234,567.89" },
        CasoMascara { "MitadPeseAlBinario", "0.00", 2.675, "2.68" },
        CasoMascara { "MitadNegativaSeAlejaDeCero", "0.00", -2.675, "-2.68" },
        CasoMascara { "AcarreoAgregaGrupo", "#,##0.00", 999999.999, "1,000,000.00" },
        CasoMascara { "NumeroTresDecimales", "#,##0.000", 1234.5678, "1,234.568" },
        CasoMascara { "NumeroTresDecimalesMitad", "#,##0.000", 2.0005, "2.001" },
        CasoMascara { "MonedaSinDecimalesSinPunto", "$ #,##0.", 1234.5, "$ 1,235" },
        CasoMascara { "NumeroSinDecimales", "#,##0.", 999.5, "1,000" },
        CasoMascara { "MonedaCuatroDecimales", "$ #,##0.0000", 0.12345, "$ 0.1235" },
        CasoMascara { "SinGrupos", "0.00", 1000000.0, "1000000.00" },
        CasoMascara { "GrupoNoNecesario", "#,##0", 123.0, "123" },
        CasoMascara { "GrupoExacto", "#,##0", 123456.0, "123,456" },
        CasoMascara { "AlmohadillaSinEntero", "#.##", 0.5, ".5" },
        CasoMascara { "AlmohadillaQuitaCeros", "0.##", 1.0, "1" },
        CasoMascara { "DecimalMinimo", "0.0#", 1.0, "1.0" },
        CasoMascara { "DecimalOpcional", "0.0#", 1.25, "1.25" },
        CasoMascara { "CerosALaIzquierda", "00000", 42.0, "00042" },
        CasoMascara { "LiteralIntercalado", "000-0000", 1234567.0, "123-4567" },
        CasoMascara { "LiteralEntreComillas", "'Total: '0.00", 3.0, "Total: 3.00" },
        CasoMascara { "SeccionNegativa", "0;(0)", -5.0, "(5)" },
        CasoMascara { "SeccionCero", "0.00;(0.00);\"cero\"", 0.0, "cero" },
        CasoMascara { "SeccionNegativaVaciaUsaLaPrimera", "0.0;;-", -1.5, "-1.5" },
        CasoMascara { "PuntoYComaEntreComillas", "'a;b' 0", 7.0, "a;b 7" },
        CasoMascara { "EnormeEnFormatoGeneral", "#,##0.00", 1e18, "1E18" }),
    NombreCaso);

// Parsed masks are kept: a mask used again, or again after many others, formats as the first
// time.
TEST_P(FormatFloatTest, IgualTrasOtrasMascarasYOtrosValores)
{
    const CasoMascara& c = GetParam();
    const QString mascara = QString::fromUtf8(c.mascara);
    EXPECT_EQ(FormatFloat(mascara, c.valor), QString::fromUtf8(c.esperado));
    // The number inside the quoted literal makes 80 different masks, so many others come between
    // the two uses of the first. For n = 7 the mask is "'m7 '0" and the value 1 gives "m7 1".
    for (int n = 0; n < 80; ++n)
        EXPECT_EQ(
            FormatFloat("'m" + QString::number(n) + " '0", 1), "m" + QString::number(n) + " 1");
    EXPECT_EQ(FormatFloat(mascara, c.valor), QString::fromUtf8(c.esperado));
}

// The money text of the screens and lists, byte by byte: the mask's blank removed, the sign in
// front, the company's decimals rounded half away from zero.
class TextoDineroTest : public ::testing::TestWithParam<CasoMascara> { };

TEST_P(TextoDineroTest, FormateaSinEspacios)
{
    const CasoMascara& c = GetParam();
    EXPECT_EQ(TextoDinero(QString::fromUtf8(c.mascara), c.valor).toUtf8(), QByteArray(c.esperado));
}

// The carry must reach the grouping: 999.995 rounds to 1000.00 and so gains a comma, "$1,000.00".
// A final point in the mask means no decimals, and the point is not written: 1234.5 gives
// "$1,235".
INSTANTIATE_TEST_SUITE_P(Rtl, TextoDineroTest,
    ::testing::Values(CasoMascara { "Cero", "$ #,##0.00", 0.0, "$0.00" },
        CasoMascara { "Negativo", "$ #,##0.00", -1234.5, "-$1,234.50" },
        CasoMascara { "NegativoMenorQueUno", "$ #,##0.00", -0.5, "-$0.50" },
        CasoMascara { "NegativoQueRedondeaACero", "$ #,##0.00", -0.004, "$0.00" },
        CasoMascara { "Miles", "$ #,##0.00", 1234.5, "$1,234.50" },
        CasoMascara { "Millones", "$ #,##0.00", 1234567.891, "$1,234,567.89" },
        CasoMascara { "MedioCentavoSube", "$ #,##0.00", 0.005, "$0.01" },
        CasoMascara { "MedioCentavoPeseAlBinario", "$ #,##0.00", 2.675, "$2.68" },
        CasoMascara { "MedioCentavoNegativo", "$ #,##0.00", -2.675, "-$2.68" },
        CasoMascara { "AcarreoAgregaGrupo", "$ #,##0.00", 999.995, "$1,000.00" },
        CasoMascara { "SinDecimales", "$ #,##0.", 1234.5, "$1,235" },
        CasoMascara { "TresDecimales", "$ #,##0.000", 0.0005, "$0.001" }),
    NombreCaso);


TEST(DecimalesMascaraNumericaTest, SoloMascarasDeDigitos)
{
    // Optional places count too, so "0.0#" gives 2. The answer is -1 for a mask with grouping,
    // literals or sections, and also for "#.##", which has no 0 before the point, "0#.00", where a
    // # follows a 0, a second point, and the empty mask.
    const struct {
        const char* mascara;
        int decimales;
    } casos[] = { { "#0.00", 2 }, { "#0.", 0 }, { "0", 0 }, { "##0.000", 3 }, { "0.0#", 2 },
        { "#,##0.00", -1 }, { "$ #0.00", -1 }, { "#0.00;(#0.00)", -1 }, { "#.##", -1 },
        { "0#.00", -1 }, { "0.00.0", -1 }, { "", -1 } };
    for (const auto& c : casos)
        EXPECT_EQ(DecimalesMascaraNumerica(c.mascara), c.decimales) << c.mascara;
}

}
