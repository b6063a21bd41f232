/*
 * Checks how the text of a reply's valorRespuesta becomes a boolean, an id, a floating-point
 * number or an exact decimal, and how stored credentials are trimmed. The boolean and decimal
 * rules are tables run by parameterized tests, where a sentinel in the expected column marks the
 * rows that must throw EConvertError. LeerRespuesta sends a value through the SOAP envelope reader
 * first, so that the same conversions are also tried on text that came out of XML. The credentials
 * test depends on shared stored state: it sets the credentials and then reads them back both raw
 * and trimmed.
 */
#include "services/Respuesta.h"
#include "platform/rtl/Errores.h"
#include "platform/soap/Sobre.h"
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

// A number is true when it is not zero, so "7" and "-2" give true and "0.0" gives false. Empty
// text throws instead of counting as false.
INSTANTIATE_TEST_SUITE_P(Casos, ValorBooleanoTest,
    testing::Values(CasoBooleano { "True", "True", 1 },
        CasoBooleano { "FalseMinusculas", "false", 0 }, CasoBooleano { "Cero", "0", 0 },
        CasoBooleano { "Siete", "7", 1 }, CasoBooleano { "Vacio", "", -1 },
        CasoBooleano { "Letra", "x", -1 }, CasoBooleano { "UnoDecimal", "1.0", 1 },
        CasoBooleano { "CeroDecimal", "0.0", 0 }, CasoBooleano { "MenosDos", "-2", 1 },
        CasoBooleano { "Letras", "abc", -1 }),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(RespuestaTest, ValorComoIdONumero)
{
    // An id must be a whole number: "12.5" throws here, yet the same text is accepted by
    // ValorComoNumero below.
    EXPECT_EQ(ValorComoId({ 0, "", "4711" }), 4711);
    EXPECT_THROW(ValorComoId({ 0, "", "" }), EConvertError);
    EXPECT_THROW(ValorComoId({ 0, "", "12.5" }), EConvertError);
    EXPECT_EQ(ValorComoNumero({ 0, "", "12.5" }), 12.5);
    // The code decides success, not the message: 0 succeeds with a message present, and -7 fails
    // with an empty one.
    EXPECT_TRUE(Exitosa({ 0, "(Venta Duplicada)", "9" }));
    EXPECT_FALSE(Exitosa({ -7, "", "" }));
}

// A reply envelope as the central service writes it, with the given `valorRespuesta` content.
respuesta LeerRespuesta(const QByteArray& valor)
{
    respuesta r;
    soap::LeerSobreRespuesta(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<ConsultarResponse xmlns=\"http://tempuri.org/\"><ConsultarResult>"
        "<idRespuesta>0</idRespuesta><mensajeRespuesta>   </mensajeRespuesta>"
        "<valorRespuesta>"
            + valor
            + "</valorRespuesta></ConsultarResult></ConsultarResponse></soap:Body>"
              "</soap:Envelope>",
        "Consultar", r);
    return r;
}

TEST(RespuestaTest, ValoresLeidosDeLaRespuestaDelServicio)
{
    const respuesta r = LeerRespuesta("1.0");
    // Blank-only text must survive XML parsing; a reader that dropped whitespace would return an
    // empty string here and for the value below.
    EXPECT_EQ(r.mensajeRespuesta, "   ");
    EXPECT_TRUE(ValorComoBooleano(r));
    EXPECT_FALSE(ValorComoBooleano(LeerRespuesta("0.0")));
    EXPECT_EQ(ValorComoDecimal(LeerRespuesta("12.3400")).Texto(), "12.3400");
    EXPECT_EQ(LeerRespuesta("  ").valorRespuesta, "  ");
}

struct CasoDecimal {
    const char* nombre;
    const char* valor;
    const char* esperado; // nullptr: conversion error
};

class ValorDecimalTest : public testing::TestWithParam<CasoDecimal> { };

TEST_P(ValorDecimalTest, TextoDecimalExactoOErrorDeConversion)
{
    const respuesta r { 0, QString(), QString::fromUtf8(GetParam().valor) };
    if (GetParam().esperado == nullptr)
        EXPECT_THROW(ValorComoDecimal(r), EConvertError);
    else
        EXPECT_EQ(ValorComoDecimal(r).Texto(), GetParam().esperado);
}

// The decimal keeps its text: 12.3400 retains its trailing zeros, and 27 digits pass where a
// double holds about 17. Only leading zeros go, as in 007.5 to 7.5. Exponents and decimal commas
// are errors.
INSTANTIATE_TEST_SUITE_P(Casos, ValorDecimalTest,
    testing::Values(CasoDecimal { "CerosFinalesSeConservan", "12.3400", "12.3400" },
        CasoDecimal { "MasDigitosQueUnDouble", "12345678901234567.0123456789",
            "12345678901234567.0123456789" },
        CasoDecimal { "Negativo", "-0.10", "-0.10" },
        CasoDecimal { "CerosInicialesFuera", "007.5", "7.5" }, CasoDecimal { "Entero", "42", "42" },
        CasoDecimal { "Vacio", "", nullptr }, CasoDecimal { "Exponente", "1E-5", nullptr },
        CasoDecimal { "Coma", "12,34", nullptr }, CasoDecimal { "Letras", "abc", nullptr }),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(CredencialesTest, RecortaBlancosYControlesSoloAlPedirlas)
{
    // The getters take no arguments and read what this call stored, so it has to come first.
    EstablecerCredencialesServicio({ "\tCuenta ", " usuario\r\n", "  clave con espacio  " });
    const CredencialesServicio tal = CredencialesServicioTalCual();
    EXPECT_EQ(tal.EditUsuario, " usuario\r\n");
    const CredencialesServicio recortadas = CredencialesServicioRecortadas();
    EXPECT_EQ(recortadas.EditLicencia, "Cuenta");
    EXPECT_EQ(recortadas.EditUsuario, "usuario");
    // Trimming touches only the ends; the spaces between the words belong to the password.
    EXPECT_EQ(recortadas.EditPass, "clave con espacio");
}

}
