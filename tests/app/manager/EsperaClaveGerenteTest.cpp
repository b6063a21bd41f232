#include "app/manager/EsperaClaveGerente.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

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

}
