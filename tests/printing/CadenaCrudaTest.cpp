/*
 * Decodes printer command strings with hexadecimal and decimal escapes into raw bytes, one table
 * row per case. A malformed escape stops the decoding, keeps the bytes before it and clears
 * Completa.
 */
#include "printing/CadenaCruda.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

struct CasoCruda : CasoTabla {
    QString cadena;
    const char* hex; // expected bytes
    bool completa;
};

// Values wider than a byte keep their low eight bits: 999 is 3 * 256 + 231, which gives e7, and
// U+0141 gives 41. After "\\xzz" the final B is not decoded either.
const CasoCruda Casos[] = {
    { "CortePapel", CadenaCortarPapel, "1b400a0d1b690a0d", true },
    { "AbrirCajon", CadenaAbrirCajon, "1b400a0d1b700064fa0a0d", true },
    { "CaracterSimpleSuByteBajo", "A\u0141", "4141", true },
    { "HexadecimalMinusculas", "\\xff", "ff", true },
    { "HexadecimalXMayuscula", "\\X1b", "1b", true },
    { "DecimalTresDigitos", "\\250", "fa", true },
    { "DecimalFueraDeByteTomaElBajo", "\\999", "e7", true },
    { "Vacia", "", "", true },
    { "EscapeCortoAbortaYConservaLoAnterior", "AB\\x1", "4142", false },
    { "EscapeNoNumericoAborta", "A\\xzzB", "41", false },
    { "BarraFinalAborta", "A\\", "41", false },
};

class CadenaCrudaTest : public ::testing::TestWithParam<CasoCruda> { };

TEST_P(CadenaCrudaTest, DecodificaLosEscapes)
{
    const TCadenaCruda cadena = DecodificarCadenaCruda(GetParam().cadena);
    EXPECT_EQ(cadena.Bytes, QByteArray::fromHex(GetParam().hex));
    EXPECT_EQ(cadena.Completa, GetParam().completa);
}

INSTANTIATE_TEST_SUITE_P(Casos, CadenaCrudaTest, ::testing::ValuesIn(Casos), NombreCaso);

}
