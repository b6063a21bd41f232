#include "platform/rtl/TextoRed.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

// A text from the network and its log form: whatever could end, forge or disguise a log line
// (C0 and C1 controls, DEL, the line and paragraph separators, the bidirectional controls and
// the other format characters, a lone surrogate) is escaped, and so is the escape character.
struct CasoEscape : CasoTabla {
    QString texto;
    QString linea;
};

const CasoEscape casosEscape[] = {
    { { "Simple" }, "Pedido 12 rechazado", "Pedido 12 rechazado" },
    { { "AcentosYEmoji" }, QString::fromUtf8("Año ñandú 😀"), QString::fromUtf8("Año ñandú 😀") },
    { { "SaltosYTabulador" }, "a\r\nb\tc", "a\\r\\nb\\tc" },
    { { "Diagonal" }, "C:\\n", "C:\\\\n" },
    { { "NuloEscapeYBorrado" }, QString::fromLatin1("a\0b\x1b[2Jc\x7f", 9),
        "a\\x00b\\x1b[2Jc\\x7f" },
    { { "SiguienteLineaC1" }, QString(QChar(0x85)) + "01/01/2024 00:00:00-falsa",
        "\\x8501/01/2024 00:00:00-falsa" },
    { { "IntroductorC1" }, QString(QChar(0x9b)) + "2J", "\\x9b2J" },
    { { "SeparadorDeLinea" }, QString(QChar(0x2028)) + "x", "\\u2028x" },
    { { "SeparadorDeParrafo" }, QString(QChar(0x2029)), "\\u2029" },
    { { "DerechaAIzquierda" }, QString(QChar(0x202e)) + "fdp.exe", "\\u202efdp.exe" },
    { { "IncrustacionesYMarcas" },
        QString(QChar(0x202a)) + QChar(0x202b) + QChar(0x202c) + QChar(0x202d) + QChar(0x200e)
            + QChar(0x200f),
        "\\u202a\\u202b\\u202c\\u202d\\u200e\\u200f" },
    { { "Aislamientos" }, QString(QChar(0x2066)) + QChar(0x2067) + QChar(0x2068) + QChar(0x2069),
        "\\u2066\\u2067\\u2068\\u2069" },
    { { "MarcaArabeYAnchoCero" }, QString(QChar(0x061c)) + QChar(0x200b) + QChar(0xfeff),
        "\\u061c\\u200b\\ufeff" },
    { { "SustitutoSolitario" }, QString(QChar(0xd83d)) + "x", "\\ud83dx" },
    { { "EtiquetaFueraDelPlanoBasico" }, QString::fromUcs4(U"a\U000E0041b"), "a\\U000e0041b" },
};

class EscapeTextoRedTest : public ::testing::TestWithParam<CasoEscape> { };

TEST_P(EscapeTextoRedTest, QuedaEnUnaLineaSinCaracteresQueLaDisfracen)
{
    EXPECT_EQ(TextoRedParaLog(GetParam().texto), GetParam().linea);
}

INSTANTIATE_TEST_SUITE_P(Casos, EscapeTextoRedTest, ::testing::ValuesIn(casosEscape), NombreCaso);

TEST(TextoRed, UnTextoLargoSeCortaYDiceSuLargo)
{
    const QString diez = QString(10 << 20, u'x');
    EXPECT_EQ(TextoRedParaLog(diez), QString(300, u'x') + "... (10485760 caracteres)");
    EXPECT_EQ(TextoRedParaLog(QString(300, u'x')), QString(300, u'x'));
    EXPECT_EQ(TextoRedParaLog("abcdef", 4), "abcd... (6 caracteres)");
}

// A pair that would cross the cut goes whole to the cut's side: the line never holds half of it.
TEST(TextoRed, ElCorteNoPartePares)
{
    const QString texto = QString(299, u'a') + QString::fromUtf8("😀b");
    EXPECT_EQ(TextoRedParaLog(texto), QString(299, u'a') + "... (302 caracteres)");
    const QString justo = QString(298, u'a') + QString::fromUtf8("😀b");
    EXPECT_EQ(TextoRedParaLog(justo),
        QString(298, u'a') + QString::fromUtf8("😀") + "... (301 caracteres)");
}

}
