/*
 * Checks CifrarTexto against fixed 44-character Base64 digests, the empty text included, and that
 * letter case changes the result. A change to the hashing steps or to the text encoding breaks the
 * table.
 */
#include "app/manager/ModoGerente.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

struct CasoCifrado : CasoTabla {
    const char* texto;
    const char* cifrado;
};

// Digests computed apart from the program.
const CasoCifrado casosCifrado[] = {
    { { "Abc" }, "abc", "LI4GXXZAllcs2nvQkjcQoY4bKYW/G5GLb+DAohqn+Lk=" },
    { { "Vacio" }, "", "UzuMRE+VHoPv9zBeOAe2bOAAXeCi0KRIc8EwiVo75qo=" },
    { { "ConMayuscula" }, "Gerente1", "oIBZPNYwMxAQAKMTJcexyNGAp9SN3kTuzgKc0akhBpo=" },
    { { "AcentosEnUtf8" }, "ñandú", "XrO4fplN2Tvg1unDYAvRsPfApa9FdvW2p96l5p1Zgp8=" },
};

class CifrarTextoTest : public ::testing::TestWithParam<CasoCifrado> { };

TEST_P(CifrarTextoTest, DaElBase64DelSha256DelSha1)
{
    // fromUtf8 decodes the bytes of the literal, so "ñandú" reaches CifrarTexto as five characters
    // and not as seven separate bytes.
    EXPECT_EQ(CifrarTexto(QString::fromUtf8(GetParam().texto)), GetParam().cifrado);
}

INSTANTIATE_TEST_SUITE_P(Casos, CifrarTextoTest, ::testing::ValuesIn(casosCifrado), NombreCaso);

TEST(CifrarTextoTest, OtraMayusculaDaOtroTexto)
{
    EXPECT_NE(CifrarTexto("ABC"), CifrarTexto("abc"));
}

}
