/*
 * Checks the helpers that lay out ticket text in fixed-width columns. RellenaCadena pads or cuts
 * one piece, and GeneraCadenaMultiple splits longer text into 40-column lines, aligns them and
 * appends them to a TMemoFormato. The expected lines of the second are built with the first, so a
 * fault in RellenaCadena has to be looked for in its own table.
 */
#include "printing/TextoTicket.h"

#include "printing/MemoFormato.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

struct CasoRelleno : CasoTabla {
    const char* texto;
    int ancho;
    // 1 aligns left, 2 centres and 3 aligns right; any other value gives an empty string.
    int posicion;
    const char* esperado;
};

// Centring puts half of the free space, rounded down, on each side: "abc" in 8 leaves 5, so 2 and
// 2, and the result is only 7 wide. Text that is too long keeps its first characters in every
// alignment, right included. A width of zero or less gives an empty string.
const CasoRelleno CasosRelleno[] = {
    { "IzquierdaRellenaALaDerecha", "abc", 6, 1, "abc   " },
    { "IzquierdaCortaALaDerecha", "abcdef", 4, 1, "abcd" },
    { "CentroImparQuedaUnoCorto", "abc", 8, 2, "  abc  " },
    { "CentroParLlenaElAncho", "abcd", 8, 2, "  abcd  " },
    { "CentroMasLargoSeCortaALaDerecha", "abcdefghij", 8, 2, "abcdefgh" },
    { "DerechaRellenaALaIzquierda", "abc", 6, 3, "   abc" },
    { "DerechaMasLargoConservaLosPrimeros", "abcdefghij", 4, 3, "abcd" },
    { "AnchoCeroIzquierdaVacio", "abc", 0, 1, "" },
    { "AnchoCeroCentroVacio", "abc", 0, 2, "" },
    { "AnchoNegativoDerechaVacio", "abc", -3, 3, "" },
    { "TextoVacioCentrado", "", 4, 2, "    " },
    { "PosicionDesconocidaVacio", "abc", 6, 4, "" },
};

class RellenaCadenaTest : public ::testing::TestWithParam<CasoRelleno> { };

TEST_P(RellenaCadenaTest, RellenaOCortaSegunLaPosicion)
{
    const CasoRelleno& caso = GetParam();
    EXPECT_EQ(RellenaCadena(caso.texto, caso.ancho, caso.posicion), QString(caso.esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, RellenaCadenaTest, ::testing::ValuesIn(CasosRelleno), NombreCaso);

// The 35 free columns give 17 on each side, so the line ends one short of 40. Callers cannot count
// on centred text filling the width.
TEST(RellenaCadenaTest, CuarentaMenosCincoCentradoDaTreintaYNueve)
{
    EXPECT_EQ(RellenaCadena("abcde", 40, 2), QString(17, u' ') + "abcde" + QString(17, u' '));
}

TEST(RellenaCadenaTest, IzqYDerRellenanOCortanAlAncho)
{
    EXPECT_EQ(Izq("Caja", 6), "Caja  ");
    EXPECT_EQ(Der("$1.50", 7), "  $1.50");
    EXPECT_EQ(Izq("Sucursal", 4), "Sucu");
    EXPECT_EQ(Der("Sucursal", 4), "Sucu");
    EXPECT_EQ(Izq("", 3), "   ");
    EXPECT_EQ(Der("abc", 0), "");
}

struct CasoMultiple : CasoTabla {
    QString texto;
    int posicion;
    // When false, "<br/>" is ordinary text and only the 40-column limit splits the line.
    bool saltos;
    QStringList esperadas;
};

const QString A40(40, u'a');
const QString B40(40, u'b');
const QString C5(5, u'c');
const QString V; // an empty line

// With breaks on, pieces split at "<br/>" in either case and at '|', and empty pieces are dropped.
// Blank lines depend on how many lowercase "<br/>" the whole text has: one adds none, while two
// put two blanks before every printed line, including the second half of a long piece.
// "uno<BR/>dos<br/>tres" splits in three but counts one, so it has no blanks.
const CasoMultiple CasosMultiple[] = {
    { "VacioNoAgregaLineas", "", 1, false, {} },
    { "CuarentaUnaLinea", A40, 1, false, { A40 } },
    { "OchentaYCincoTresLineas", A40 + B40 + C5, 1, false, { A40, B40, C5 + QString(35, u' ') } },
    { "LaUltimaSeAlinea", A40 + C5, 3, false, { A40, QString(35, u' ') + C5 } },
    { "SinSaltosNoPartePorBr", "ab<br/>cd", 1, false, { RellenaCadena("ab<br/>cd", 40, 1) } },
    { "UnBrDosLineasCentradasSinVacias", "uno<br/>dos", 2, true,
        { RellenaCadena("uno", 40, 2), RellenaCadena("dos", 40, 2) } },
    { "DosBrDosVaciasAntesDeCadaLinea", "uno<br/>dos<br/>tres", 2, true,
        { V, V, RellenaCadena("uno", 40, 2), V, V, RellenaCadena("dos", 40, 2), V, V,
            RellenaCadena("tres", 40, 2) } },
    { "BrEnMayusculasPartePeroNoCuenta", "uno<BR/>dos<br/>tres", 1, true,
        { RellenaCadena("uno", 40, 1), RellenaCadena("dos", 40, 1),
            RellenaCadena("tres", 40, 1) } },
    { "BarraVerticalTambienParte", "uno|dos", 1, true,
        { RellenaCadena("uno", 40, 1), RellenaCadena("dos", 40, 1) } },
    { "PiezasVaciasSeDescartan", "<br/><br/>uno", 1, true, { V, V, RellenaCadena("uno", 40, 1) } },
    { "PiezaLargaSeParteConSusVacias", A40 + C5 + "<br/><br/>x", 1, true,
        { V, V, A40, V, V, RellenaCadena(C5, 40, 1), V, V, RellenaCadena("x", 40, 1) } },
};

class GeneraCadenaMultipleTest : public ::testing::TestWithParam<CasoMultiple> { };

TEST_P(GeneraCadenaMultipleTest, AgregaLineasDeCuarentaColumnas)
{
    const CasoMultiple& caso = GetParam();
    TMemoFormato memo;
    // A line already in the memo shows that the new ones are appended and nothing is cleared.
    memo.Add("antes");
    GeneraCadenaMultiple(memo, caso.texto, caso.posicion, caso.saltos);
    EXPECT_EQ(memo.Lines(), QStringList { "antes" } + caso.esperadas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GeneraCadenaMultipleTest, ::testing::ValuesIn(CasosMultiple), NombreCaso);

// After a match the search goes on behind it, so "aa" is found twice in "aaaa" but once in "aaa".
// An empty search text gives 0.
TEST(ContarOcurrenciasTest, CuentaSinSolaparYDistingueMayusculas)
{
    struct {
        const char* sub;
        const char* texto;
        int esperado;
    } casos[] = { { "aa", "aaaa", 2 }, { "aa", "aaa", 1 }, { "<br/>", "a<br/>b<BR/>c<br/>", 2 },
        { "x", "", 0 }, { "", "abc", 0 }, { "abc", "ab", 0 } };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.sub) + " en " + caso.texto);
        EXPECT_EQ(ContarOcurrencias(caso.sub, caso.texto), caso.esperado);
    }
}

// Padding is counted in visible columns: 38 letters get two "&nbsp;" entities to reach 40, though
// the string itself grows by 12 characters. Empty text is not padded, and text over 40 is not cut.
TEST(AlinearStringTest, CompletaConEspaciosDuros)
{
    EXPECT_EQ(AlinearString(""), "");
    EXPECT_EQ(AlinearString(QString(38, u'a')), QString(38, u'a') + "&nbsp;&nbsp;");
    EXPECT_EQ(AlinearString(A40), A40);
    EXPECT_EQ(AlinearString(A40 + "z"), A40 + "z");
}

}
