/*
 * Tests the two text functions that prepare SQL before an engine sees it, with no database
 * involved. AnalizarSentencia turns named parameters into question marks and records which name
 * each mark stands for; DividirLotes cuts a script into batches at its GO lines. Both are driven
 * by tables of cases.
 */
#include "platform/db/SentenciaSQL.h"

#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

struct CasoSentencia {
    const char* nombre;
    const char* sql;
    const char* texto;
    // Each distinct name once, in order of first appearance and with its first spelling.
    QStringList nombres;
    // One entry per question mark, holding an index into nombres: (:PB, :PA, :PB) gives the names
    // PB, PA and the indexes 0, 1, 0.
    std::vector<int> ocurrencias;
};

// Colons inside quotes, brackets or comments are copied unchanged, and so is one not followed by a
// name. A doubled quote does not end its literal, and an unclosed one runs to the end of the text.
const CasoSentencia casosSentencia[] = {
    { "SinParametros", "SELECT 1", "SELECT 1", {}, {} },
    { "UnoPorNombre", "SELECT * FROM T WHERE Id = :PId", "SELECT * FROM T WHERE Id = ?", { "PId" },
        { 0 } },
    { "RepetidoSinDistinguirMayusculas",
        "UPDATE T SET A = :PValor WHERE B = :pvalor OR C = :PVALOR",
        "UPDATE T SET A = ? WHERE B = ? OR C = ?", { "PValor" }, { 0, 0, 0 } },
    { "VariosEnOrden", "INSERT INTO T VALUES (:PB, :PA, :PB)", "INSERT INTO T VALUES (?, ?, ?)",
        { "PB", "PA" }, { 0, 1, 0 } },
    { "DentroDeComillasNoEsParametro", "SELECT ':PNo', 'it''s :PNo' FROM T WHERE A = :PSi",
        "SELECT ':PNo', 'it''s :PNo' FROM T WHERE A = ?", { "PSi" }, { 0 } },
    { "NombresCitadosYCorchetes", "SELECT \":PNo\", [:PNo] FROM T WHERE A=:PSi",
        "SELECT \":PNo\", [:PNo] FROM T WHERE A=?", { "PSi" }, { 0 } },
    { "Comentarios", "SELECT 1 -- :PNo\n/* :PNo */ WHERE A=:P_1",
        "SELECT 1 -- :PNo\n/* :PNo */ WHERE A=?", { "P_1" }, { 0 } },
    { "DosPuntosSueltos", "SELECT '12:30' AS H, 5 : 2", "SELECT '12:30' AS H, 5 : 2", {}, {} },
    { "ComillaSinCerrar", "SELECT 'abc :PNo", "SELECT 'abc :PNo", {}, {} },
};

class AnalizarSentenciaTest : public ::testing::TestWithParam<CasoSentencia> { };

TEST_P(AnalizarSentenciaTest, ReemplazaParametrosPorNombre)
{
    const CasoSentencia& caso = GetParam();
    const TSentenciaSQL sentencia = AnalizarSentencia(QString::fromUtf8(caso.sql));
    EXPECT_EQ(sentencia.Texto, QString::fromUtf8(caso.texto));
    EXPECT_EQ(sentencia.Nombres, caso.nombres);
    EXPECT_EQ(sentencia.Ocurrencias, caso.ocurrencias);
}

// nombre becomes part of the test's name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Casos, AnalizarSentenciaTest, ::testing::ValuesIn(casosSentencia),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(DividirLotesTest, SeparaEnLineasGOYDescartaLotesVacios)
{
    // GO separates only when alone on its line, in any case and with spaces around it; semicolons
    // do not separate.
    const struct {
        const char* nombre;
        const char* script;
        QStringList lotes;
    } casos[] = {
        { "SinGO", "CREATE TABLE A (x INT);\nCREATE TABLE B (y INT);",
            { "CREATE TABLE A (x INT);\nCREATE TABLE B (y INT);" } },
        { "GOEnCualquierCaso", "USE [X]\nGO\nSELECT 1\n  go  \r\nSELECT 2\nGO\n",
            { "USE [X]", "SELECT 1", "SELECT 2" } },
        { "GODentroDeUnaLineaNoSepara", "SELECT 'GO' AS GOTO\nGO", { "SELECT 'GO' AS GOTO" } },
        { "SoloGO", "GO\nGO\n", {} },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(DividirLotes(QString::fromUtf8(caso.script)), caso.lotes);
    }
}

}
