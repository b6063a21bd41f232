#include "core/manager/EsperaClaveGerente.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A moment of the monotonic clock, in milliseconds.
constexpr qint64 Inicio = 1000000;

struct CasoEspera : CasoTabla {
    int fallos; // wrong keys in a row, all at Inicio
    qint64 espera; // seconds to wait at Inicio after them
};

const CasoEspera casosEspera[] = {
    { { "NingunFallo" }, 0, 0 },
    { { "CuatroFallosNoEsperan" }, 4, 0 },
    { { "QuintoFalloEspera30" }, 5, 30 },
    { { "SextoFalloEspera60" }, 6, 60 },
    { { "SeptimoFalloEspera120" }, 7, 120 },
    { { "LaEsperaNoPasaDeQuinceMinutos" }, 12, 900 },
    { { "MuchosFallosSiguenEnQuinceMinutos" }, 40, 900 },
};

class EsperaClaveGerenteTest : public ::testing::TestWithParam<CasoEspera> { };

TEST_P(EsperaClaveGerenteTest, LaEsperaCreceConCadaFallo)
{
    TEsperaClaveGerente espera;
    for (int i = 0; i < GetParam().fallos; ++i)
        espera.RegistrarFallo(Inicio);

    EXPECT_EQ(espera.SegundosRestantes(Inicio), GetParam().espera);
    EXPECT_EQ(espera.SegundosRestantes(Inicio + GetParam().espera * 1000), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EsperaClaveGerenteTest, ::testing::ValuesIn(casosEspera), NombreCaso);

TEST(EsperaClaveGerente, UnaClaveValidaReiniciaLaCuenta)
{
    TEsperaClaveGerente espera;
    for (int i = 0; i < 6; ++i)
        espera.RegistrarFallo(Inicio);
    espera.RegistrarAcierto();

    EXPECT_EQ(espera.SegundosRestantes(Inicio), 0);
    EXPECT_EQ(espera.FallosSeguidos(), 0);
    for (int i = 0; i < 4; ++i)
        espera.RegistrarFallo(Inicio);
    EXPECT_EQ(espera.SegundosRestantes(Inicio), 0);
    EXPECT_EQ(espera.SegundosRestantes(Inicio - 1), 0);
}

TEST(EsperaClaveGerente, UnaFraccionDeSegundoCuentaComoUnSegundo)
{
    TEsperaClaveGerente espera;
    for (int i = 0; i < 5; ++i)
        espera.RegistrarFallo(Inicio);
    EXPECT_EQ(espera.SegundosRestantes(Inicio + 29001), 1);
    EXPECT_EQ(espera.SegundosRestantes(Inicio + 29999), 1);
    EXPECT_EQ(TEsperaClaveGerente::TextoEspera(1),
        "Demasiadas claves incorrectas. Intente de nuevo en 1 segundos.");
}

TEST(EsperaClaveGerente, UnaCuentaGuardadaSigueDesdeElNuevoReloj)
{
    TEsperaClaveGerente espera;
    // Five wrong keys and 12 s of the 30 s wait left, restored on a clock that starts at 500.
    espera.Restaurar(5, 12000, 500);

    EXPECT_EQ(espera.FallosSeguidos(), 5);
    EXPECT_EQ(espera.SegundosRestantes(500), 12);
    EXPECT_EQ(espera.SegundosRestantes(500 + 12000), 0);
    // The sixth wrong key waits 60 s from its moment.
    espera.RegistrarFallo(20000);
    EXPECT_EQ(espera.SegundosRestantes(20000), 60);
}

// Counts read back from a file may be anything: none of them wraps around and ends the waits.
struct CasoSaturacion : CasoTabla {
    qint64 fallos;
    qint64 restanteMs;
    qint64 esperaAlRestaurar; // seconds
    int fallosDespues; // after two more wrong keys
    qint64 esperaDespues; // seconds, after them
};

const CasoSaturacion casosSaturacion[] = {
    { { "CuentaMaxima" }, 2147483647, 0, 0, 2147483647, 900 },
    { { "CuentaMasAllaDelEntero" }, 99999999999LL, 0, 0, 2147483647, 900 },
    { { "CuentaNegativa" }, -5, 0, 0, 2, 0 },
    { { "EsperaEnorme" }, 5, std::numeric_limits<qint64>::max(), 900, 7, 120 },
    { { "EsperaNegativa" }, 5, std::numeric_limits<qint64>::min(), 0, 7, 120 },
};

class SaturacionEsperaTest : public ::testing::TestWithParam<CasoSaturacion> { };

TEST_P(SaturacionEsperaTest, LaCuentaGuardadaSeSaturaYLaSiguienteClaveMalaEspera)
{
    TEsperaClaveGerente espera;
    espera.Restaurar(GetParam().fallos, GetParam().restanteMs, Inicio);

    EXPECT_EQ(espera.SegundosRestantes(Inicio), GetParam().esperaAlRestaurar);
    espera.RegistrarFallo(Inicio);
    espera.RegistrarFallo(Inicio);
    EXPECT_EQ(espera.FallosSeguidos(), GetParam().fallosDespues);
    EXPECT_EQ(espera.SegundosRestantes(Inicio), GetParam().esperaDespues);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SaturacionEsperaTest, ::testing::ValuesIn(casosSaturacion), NombreCaso);

}
