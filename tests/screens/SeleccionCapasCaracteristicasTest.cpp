/*
 * Checks the rules behind the dialog that picks lots, series or variants for a product, without
 * opening any window. The functions under test take plain rows or records and return quantities, a
 * message, grid cells or widths, so most cases are tables run by one parameterized test. They
 * cover the picking in turn: how a record becomes a grid row, how the rows taken are added up and
 * checked against stock, what is asked about expired lots, and how wide the panel is. The cases
 * share no state.
 */
#include "screens/SeleccionCapasCaracteristicas.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

// Each row of `filas` gives the stock, the quantity typed and, for series, whether it is marked.
// `surtidas` has one quantity per row, in the same order, and `mensaje` is empty when the rows are
// accepted.
struct CasoComponente : CasoTabla {
    std::vector<TFilaSeleccion> filas;
    bool serie;
    bool capas;
    double requerida;
    std::vector<double> surtidas;
    const char* mensaje;
};

const char* const Mayor = "La suma de las cantidades agregadas es mayor a la cantidad de producto "
                          "que se debe surtir.";
const char* const Menor = "La suma de las cantidades agregadas es menor a la cantidad de producto "
                          "que se debe surtir.";

class CantidadesComponenteTest : public ::testing::TestWithParam<CasoComponente> { };

// A refusal gives back zeros, not the quantities typed: 4 + 3 = 7 against 6 returns {0, 0} with
// the message. In series mode only marked rows count, so three rows with two marked supply 2. The
// decimal case needs a comparison that tolerates rounding, because 0.1 + 0.2 is not exactly 0.3 in
// a double.
TEST_P(CantidadesComponenteTest, RegistraOSeRechazaConSuMensaje)
{
    const CasoComponente& c = GetParam();
    const TCantidadesComponente r = CantidadesComponente(c.filas, c.serie, c.capas, c.requerida);
    EXPECT_EQ(c.surtidas, r.Surtidas);
    EXPECT_EQ(QString::fromUtf8(c.mensaje), r.Mensaje);
}

// Two packages of a component of 3 need 6.
INSTANTIATE_TEST_SUITE_P(Casos, CantidadesComponenteTest,
    ::testing::Values(CasoComponente { { "DosLotesSumanSeis" }, { { 10, 4 }, { 10, 2 } }, false,
                          true, 6, { 4, 2 }, "" },
        CasoComponente { { "TodoEnUnLoteConOtroEnCero" }, { { 10, 6 }, { 10, 0 } }, false, true, 6,
            { 6, 0 }, "" },
        CasoComponente {
            { "SumaMayorVuelveACero" }, { { 10, 4 }, { 10, 3 } }, false, true, 6, { 0, 0 }, Mayor },
        CasoComponente {
            { "SumaMenorVuelveACero" }, { { 10, 4 }, { 10, 1 } }, false, true, 6, { 0, 0 }, Menor },
        CasoComponente { { "SeriesMarcadasCuentanSolas" },
            { { 1, 1, true }, { 1, 1, false }, { 1, 1, true } }, true, true, 2, { 1, 0, 1 }, "" },
        CasoComponente { { "SerieSinMarcar" }, { { 1, 1, false } }, true, true, 1, { 0 },
            "Seleccione al menos un registro del grid." },
        CasoComponente { { "VariantesSinCantidad" }, { { 5, 0 }, { 5, 0 } }, false, false, 6,
            { 0, 0 }, "La cantidad a registrar debe ser mayor a 0." },
        CasoComponente { { "VariantesDecimales" }, { { 5, 0.1 }, { 5, 0.2 } }, false, false, 0.3,
            { 0.1, 0.2 }, "" }),
    NombreCaso);

struct CasoExistencia : CasoTabla {
    std::vector<TFilaSeleccion> filas;
    bool serie;
    bool valida;
};

class ValidarExistenciasTest : public ::testing::TestWithParam<CasoExistencia> { };

// One row asking for more than its stock refuses the whole selection, even when the others fit:
// {10, 2} passes alone but not beside {5, 6}. A quantity equal to the stock is accepted. Rows at
// zero and unmarked series are skipped, so a series without stock matters only once marked.
TEST_P(ValidarExistenciasTest, SoloCuentanLasFilasTomadas)
{
    EXPECT_EQ(
        GetParam().valida, ValidarExistenciasCapasSeleccion(GetParam().filas, GetParam().serie));
}

INSTANTIATE_TEST_SUITE_P(Casos, ValidarExistenciasTest,
    ::testing::Values(CasoExistencia { { "CincoContraSeisRechaza" }, { { 5, 6 } }, false, false },
        CasoExistencia { { "UnaFallaRechazaTodas" }, { { 10, 2 }, { 5, 6 } }, false, false },
        CasoExistencia { { "ExactoPasa" }, { { 5, 5 }, { 0.4, 0.4 } }, false, true },
        CasoExistencia { { "LoteEnCeroNoCuenta" }, { { 0, 0 }, { 3, 1 } }, false, true },
        CasoExistencia { { "SerieSinMarcarNoCuenta" }, { { 0, 1, false } }, true, true },
        CasoExistencia { { "SerieMarcadaSinExistencia" }, { { 0, 1, true } }, true, false }),
    NombreCaso);

// A layer with every date and customs field filled, whatever the arguments, so a test can tell
// which of them the row leaves blank. Some texts carry spaces around them on purpose: the expected
// cells have them trimmed.
TCapa Capa(const char* serie, const char* lote, const char* pedimento, double existencia)
{
    TCapa c;
    c.IdCapa = 41;
    c.IdProducto = 7;
    c.NumeroSerie = serie;
    c.NumeroLote = lote;
    c.NumeroPedimento = pedimento;
    c.FechaHoraFabricacion = " 01/02/2024 ";
    c.FechaHotaCaducidad = "01/02/2026";
    c.FechaHoraPedimento = "03/04/2024";
    c.NumeroAduana = 240;
    c.Aduana = " Manzanillo ";
    c.ClaveSAT = "07";
    c.NumeroProducto = " P-7 ";
    c.Existencia = existencia;
    return c;
}

// A series without a lot is picked by its mark, so the row starts at "False" and its quantity is
// already 1. The factor 0.5 is not applied to the stock, which stays 1, and the dates and customs
// data of the layer are left blank.
TEST(FilaCapaTest, SerieMuestraMarcaYCantidadUnoSinFactor)
{
    const TFilaCapaGrid f = FilaCapa(Capa("S-1", "", "", 1), 0.5);
    EXPECT_EQ(
        QStringList({ "False", "S-1", "", "", "", "", "", "", "", "", "1", "1", "41", "7", "P-7" }),
        f.Celdas);
    EXPECT_TRUE(f.Columnas.Marca);
    EXPECT_FALSE(f.Columnas.ExistenciaCantidad);
}

// A lot is picked by typing a quantity, which starts at 0. Its stock is shown multiplied by the
// factor: 12 x 0.5 = 6.
TEST(FilaCapaTest, LoteConPedimentoMuestraExistenciaPorFactor)
{
    const TFilaCapaGrid f = FilaCapa(Capa("", "L-9", "PED-3", 12), 0.5);
    EXPECT_EQ(QStringList({ "", "", "L-9", "01/02/2024", "01/02/2026", "PED-3", "03/04/2024", "240",
                  "Manzanillo", "07", "6", "0", "41", "7", "P-7" }),
        f.Celdas);
    EXPECT_FALSE(f.Columnas.Marca);
    EXPECT_FALSE(f.Columnas.Serie);
    EXPECT_TRUE(f.Columnas.Lote);
    EXPECT_TRUE(f.Columnas.Pedimento);
    EXPECT_TRUE(f.Columnas.ExistenciaCantidad);
}

// With a lot number as well, a series is handled by quantity like a lot: no mark, the stock in
// cell 10 and a quantity of 0 in cell 11.
TEST(FilaCapaTest, SerieConLoteQuitaLaMarca)
{
    const TFilaCapaGrid f = FilaCapa(Capa("S-2", "L-1", "", 0.4), 1);
    EXPECT_FALSE(f.Columnas.Marca);
    EXPECT_TRUE(f.Columnas.Serie);
    EXPECT_EQ("0.4", f.Celdas[10]);
    EXPECT_EQ("0", f.Celdas[11]);
}

// Key and description are joined by a slash only when both exist: "R/Rojo", but plain "M" for the
// second, which has no key, and an empty cell for the third. The stock is 12 x 2 = 24.
TEST(FilaCaracteristicaTest, ClaveYDescripcionYExistenciaPorFactor)
{
    TCaracteristica c;
    c.IdCaracteristica = 9;
    c.IdProducto = 7;
    c.ClaveCaracteristica1 = "R";
    c.DescripcionCaracteristica1 = "Rojo";
    c.DescripcionCaracteristica2 = "M";
    c.NumeroCaracteristica = " V-9 ";
    c.NumeroProducto = "P-7";
    c.Existencia = 12;
    EXPECT_EQ(QStringList({ "R/Rojo", "M", "", "V-9", "24", "0", "9", "7", "P-7" }),
        FilaCaracteristica(c, 2));
}

struct CasoMedidas : CasoTabla {
    bool caracteristicas;
    TColumnasCapas columnas;
    int ancho;
    int botones;
};

class MedidasModalTest : public ::testing::TestWithParam<CasoMedidas> { };

// The buttons take half the panel. Adding the series column to a lot widens it from 682 to 832,
// and 900 is the width reached by a lot with its customs data. Variants get 900 although their
// column flags are all off.
TEST_P(MedidasModalTest, AnchoDelPanelYDeLosBotones)
{
    const TMedidasModal m = MedidasModal(GetParam().caracteristicas, GetParam().columnas);
    EXPECT_EQ(GetParam().ancho, m.Ancho);
    EXPECT_EQ(GetParam().botones, m.AnchoBotones);
}

INSTANTIATE_TEST_SUITE_P(Casos, MedidasModalTest,
    ::testing::Values(CasoMedidas { { "Variantes" }, true, {}, 900, 450 },
        CasoMedidas { { "Series" }, false, { true, true, false, false, false }, 380, 190 },
        CasoMedidas { { "SoloLote" }, false, { false, false, true, false, true }, 682, 341 },
        CasoMedidas { { "SerieYLote" }, false, { false, true, true, false, true }, 832, 416 },
        CasoMedidas {
            { "LoteYPedimentoTopa" }, false, { false, false, true, true, true }, 900, 450 }),
    NombreCaso);

TEST(NotasTest, TextosDeUnidadYPaquete)
{
    EXPECT_EQ("Las cantidades capturadas se asumirán en Kilogramo. Las existencias se muestran en "
              "Kilogramo.",
        NotaUnidad("Kilogramo"));
    EXPECT_EQ("Seleccione los detalles del producto Tornillo. Las cantidades capturadas se "
              "miltiplicarán por la cantidad de paquetes previamente indicada (2).",
        NotaPaquete("Tornillo", 2));
}

}

namespace {

struct CasoCaducidad : CasoTabla {
    const char* caducidad; // the lot's expiry date as stored
    double cantidad; // typed in its row
    const char* pregunta; // empty: none asked
};

// Today is 10/03/2024: a lot that expired the day before is asked about; one expiring today, one
// not taken and one without a readable date are not.
const CasoCaducidad CasosCaducidad[] = {
    { { "CaducoAyer" }, "09/03/2024 00:00:00", 2,
        "El lote L-1 caducó el 09/03/2024.\r\n¿Desea venderlo de todos modos?" },
    { { "CaducaHoy" }, "10/03/2024 00:00:00", 2, "" },
    { { "CaducadoSinCantidad" }, "09/03/2024 00:00:00", 0, "" },
    { { "SinFecha" }, "", 2, "" },
    { { "FechaIlegible" }, "pronto", 2, "" },
};

// The current day is passed as an argument, so the cases do not depend on the clock.
class LotesCaducadosTest : public ::testing::TestWithParam<CasoCaducidad> { };

TEST_P(LotesCaducadosTest, SoloUnLoteTomadoYaCaducadoSePregunta)
{
    const CasoCaducidad& c = GetParam();
    TCapa lote;
    lote.NumeroLote = "L-1";
    lote.FechaHotaCaducidad = QString::fromUtf8(c.caducidad);
    TCapa serie;
    serie.NumeroSerie = "S-1";
    serie.FechaHotaCaducidad = "01/01/2020 00:00:00"; // a series carries no expiry to ask about

    // Rows and layers are matched by position: the first row is the lot with the quantity of the
    // case, the second takes the series, whose old date must not add a question.
    EXPECT_EQ(PreguntaLotesCaducados(
                  { lote, serie }, { { 10, c.cantidad }, { 1, 1 } }, false, QDate(2024, 3, 10)),
        QString::fromUtf8(c.pregunta));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LotesCaducadosTest, ::testing::ValuesIn(CasosCaducidad), NombreCaso);

}
