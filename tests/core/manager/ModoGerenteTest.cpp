/*
 * Checks the text hash CifrarTexto against fixed digests and the ways out of manager mode in
 * TModoGerente. The exit cases replace the object's callbacks with lambdas that append to one list
 * of steps. Joined into one string, that list shows which callbacks ran, in what order and with
 * what flag, so a single comparison covers the whole exit.
 */
#include "core/manager/ModoGerente.h"

#include "support/Casos.h"

#include <QStringList>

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
    // The literals are UTF-8 bytes, so fromUtf8 is needed for the accented case to reach the hash
    // as "ñandú".
    EXPECT_EQ(CifrarTexto(QString::fromUtf8(GetParam().texto)), GetParam().cifrado);
}

INSTANTIATE_TEST_SUITE_P(Casos, CifrarTextoTest, ::testing::ValuesIn(casosCifrado), NombreCaso);

TEST(CifrarTextoTest, OtraMayusculaDaOtroTexto)
{
    EXPECT_NE(CifrarTexto("ABC"), CifrarTexto("abc"));
}

// The roads out of manager mode opened on screen 3: what each runs and leaves behind.
struct CasoSalida : CasoTabla {
    bool propia; // the screen closes its own mode
    bool conservar; // the screen keeps its code
    const char* pasos; // what ran, in order, joined by ","
    int codigo; // the screen code left
};

const CasoSalida casosSalida[] = {
    { { "TodasLasPantallas" }, false, false, "todas:1,marco:0", 0 },
    { { "SuPropioCierre" }, true, false, "propia:1,marco:0", 0 },
    { { "SuPropioCierreConservaPantalla" }, true, true, "propia:1,marco:0", 3 },
};

class SalidaModoGerenteTest : public ::testing::TestWithParam<CasoSalida> { };

TEST_P(SalidaModoGerenteTest, CadaSalidaCierraAntesDeBajarLaBandera)
{
    TModoGerente modo;
    QStringList pasos;
    // Reads the flag while the closing callback is running. "todas:1" therefore means that manager
    // mode was still active when the screens were being closed.
    const auto paso = [&pasos, &modo](const char* nombre) {
        pasos.append(QString("%1:%2").arg(nombre).arg(int(modo.ModoGerenteActivo())));
    };
    modo.Marco = [&pasos](bool gerente) { pasos.append(QString("marco:%1").arg(int(gerente))); };
    modo.CerrarPantallas = [&paso] { paso("todas"); };
    const std::function<void()> propia = [&paso] { paso("propia"); };
    modo.PedirPantalla(3);
    modo.Entrar();
    ASSERT_TRUE(modo.ModoGerenteActivo());
    ASSERT_EQ(pasos, QStringList({ "marco:1" }));
    // Entering has already recorded "marco:1"; clearing the list leaves only the steps of the
    // exit.
    pasos.clear();

    const CasoSalida& c = GetParam();
    // A null pointer takes the general closing, and a pointer to a function runs that one in its
    // place, never both.
    modo.Salir(c.propia ? &propia : nullptr, c.conservar);

    EXPECT_EQ(pasos.join(','), c.pasos);
    EXPECT_FALSE(modo.ModoGerenteActivo());
    EXPECT_EQ(modo.CodigoPantallaGerente(), c.codigo);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SalidaModoGerenteTest, ::testing::ValuesIn(casosSalida), NombreCaso);

}
