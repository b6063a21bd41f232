#include "services/Respuesta.h"
#include "platform/rtl/Errores.h"
#include "services/Credenciales.h"

#include <gtest/gtest.h>

namespace {

struct CasoBooleano {
    const char* nombre;
    const char* valor;
    int esperado; // -1: conversion error
};

class ValorBooleanoTest : public testing::TestWithParam<CasoBooleano> { };

TEST_P(ValorBooleanoTest, PalabraONumeroOErrorDeConversion)
{
    const respuesta r { 0, QString(), QString::fromUtf8(GetParam().valor) };
    if (GetParam().esperado < 0)
        EXPECT_THROW(ValorComoBooleano(r), EConvertError);
    else
        EXPECT_EQ(ValorComoBooleano(r), GetParam().esperado == 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorBooleanoTest,
    testing::Values(CasoBooleano { "True", "True", 1 },
        CasoBooleano { "FalseMinusculas", "false", 0 }, CasoBooleano { "Cero", "0", 0 },
        CasoBooleano { "Siete", "7", 1 }, CasoBooleano { "Vacio", "", -1 },
        CasoBooleano { "Letra", "x", -1 }),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(RespuestaTest, ValorComoIdONumero)
{
    EXPECT_EQ(ValorComoId({ 0, "", "4711" }), 4711);
    EXPECT_THROW(ValorComoId({ 0, "", "" }), EConvertError);
    EXPECT_THROW(ValorComoId({ 0, "", "12.5" }), EConvertError);
    EXPECT_EQ(ValorComoNumero({ 0, "", "12.5" }), 12.5);
    EXPECT_TRUE(Exitosa({ 0, "(Venta Duplicada)", "9" }));
    EXPECT_FALSE(Exitosa({ -7, "", "" }));
}

TEST(CredencialesTest, RecortaBlancosYControlesSoloAlPedirlas)
{
    EstablecerCredencialesServicio({ "\tCuenta ", " usuario\r\n", "  clave con espacio  " });
    const CredencialesServicio tal = CredencialesServicioTalCual();
    EXPECT_EQ(tal.EditUsuario, " usuario\r\n");
    const CredencialesServicio recortadas = CredencialesServicioRecortadas();
    EXPECT_EQ(recortadas.EditLicencia, "Cuenta");
    EXPECT_EQ(recortadas.EditUsuario, "usuario");
    EXPECT_EQ(recortadas.EditPass, "clave con espacio");
}

}
