/*
 * Feeds tables of texts to two helpers of LNUtilerias and compares the exact answers: one
 * classifies an RFC as a company or a person, the other reduces a text to an unsigned decimal
 * number. Each row brings its test name in the CasoTabla part, and one parameterised test per
 * helper runs the rows.
 */
#include "core/utilities/LNUtilerias.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

struct CasoRFC : CasoTabla {
    const char* rfc;
    int id;
    const char* mensaje;
};

// The line break at the end is part of the expected message, as the comparison is exact.
const char* const Formato = "El RFC no coincide con el formato general.\r\n";

// Length decides after trimming and ignoring case: 12 characters give MORAL, 13 FÍSICA.
// "rata01010aaa" has 12 and fails for its first four letters alone, while "ABUEY1231GR8" passes
// because the word is not at the start. Empty and blank texts both give -1, but only the blank one
// gets the format message.
const CasoRFC casosRFC[] = {
    { { "VacioDaRespuestaVacia" }, "", -1, "" },
    { { "DoceCaracteresEnMinusculasConBlancosEsMoral" }, "  abc010101ab1 ", 0, "MORAL" },
    { { "TreceCaracteresEsFisica" }, "GODE561231GR8", 0, "FÍSICA" },
    { { "OnceCaracteresNoTieneFormato" }, "GOD561231GR", -1, Formato },
    { { "CatorceCaracteresNoTieneFormato" }, "GODE561231GR89", -1, Formato },
    { { "EmpiezaConBueyNoTieneFormato" }, "BUEY561231GR8", -1, Formato },
    { { "PalabraEnMinusculasNoTieneFormato" }, "rata01010aaa", -1, Formato },
    { { "UltimaPalabraDeLaLista" }, "QULO561231GR8", -1, Formato },
    { { "PalabraEnMedioNoCuenta" }, "ABUEY1231GR8", 0, "MORAL" },
    { { "SoloBlancosNoTieneFormato" }, "   ", -1, Formato },
};

class ValidarRFCTest : public ::testing::TestWithParam<CasoRFC> { };

TEST_P(ValidarRFCTest, DaElTipoDePersonaOElMensajeDeFormato)
{
    const TRespuesta r = LNUtilerias::ValidarRFC(QString::fromUtf8(GetParam().rfc));
    EXPECT_EQ(r.IdRespuesta, GetParam().id);
    EXPECT_EQ(r.MensajeRespuesta, QString::fromUtf8(GetParam().mensaje));
    // The value stays empty on success as well; the kind of person travels in the message.
    EXPECT_EQ(r.ValorRespuesta, QString());
}

INSTANTIATE_TEST_SUITE_P(Casos, ValidarRFCTest, ::testing::ValuesIn(casosRFC), NombreCaso);

struct CasoFiltro : CasoTabla {
    const char* texto;
    // A maximum, not a fixed width: "12." with 3 stays "12." and gets no zeros.
    int decimales;
    const char* resultado;
};

// Extra decimals are cut, and letters go before decimals are counted: "3.x1y2z" with 2 gives
// "3.12", where cutting first would leave "3.1". A second point empties the result, even with 0
// decimals.
const CasoFiltro casosFiltro[] = {
    { { "CortaLosDecimalesDeMas" }, "12.345", 2, "12.34" },
    { { "QuitaLetras" }, "1a2.5", 2, "12.5" },
    { { "DosPuntosDaVacio" }, "1.2.3", 2, "" },
    { { "SinDecimalesGuardaLaParteEntera" }, "12.7", 0, "12" },
    { { "SinDecimalesYSinPunto" }, "1,250", 0, "1250" },
    { { "SinDecimalesConDosPuntosDaVacio" }, "1.2.3", 0, "" },
    { { "PuntoAlFinal" }, "12.", 3, "12." },
    { { "QuitaSignoYComas" }, "-1,234.5", 3, "1234.5" },
    { { "TextoVacio" }, "", 2, "" },
    { { "LetrasTrasElPuntoNoCuentan" }, "3.x1y2z", 2, "3.12" },
};

class FiltrarNumeroDecimalTest : public ::testing::TestWithParam<CasoFiltro> { };

TEST_P(FiltrarNumeroDecimalTest, GuardaDigitosYPuntoConSusDecimales)
{
    EXPECT_EQ(LNUtilerias::FiltrarNumeroDecimal(GetParam().texto, GetParam().decimales),
        QString(GetParam().resultado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FiltrarNumeroDecimalTest, ::testing::ValuesIn(casosFiltro), NombreCaso);

}
