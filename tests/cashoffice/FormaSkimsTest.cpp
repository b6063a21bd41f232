/*
 * Checks the two decisions behind the cash skim dialog: what it shows for a given state of the
 * shift and the drawer, and which error, if any, a captured deposit or withdrawal gives. Both are
 * tables whose rows become one test each, named by NombreCaso. The layout tests work on plain
 * values, while the validation tests first need a session.
 */
#include "cashoffice/FormaSkims.h"

#include "core/BaseDatosTemporal.h"

#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

// The inner braces that open a row fill the CasoTabla base, and the other values follow the field
// order here, so moving a field means moving it in each row.
struct CasoForma : CasoTabla {
    TEstadoModalSkims estado;
    const char* titulo;
    bool cancelar;
    bool deposito; // shown
    bool retiro; // shown
    bool retiroMarcado;
    bool mensaje;
    bool filaGerentes;
    int alto;
    int altoChecks;
};

// A state reads as open shift, cash limit, cash in the drawer, limit message, authorization and
// managers present. Only cash past the limit counts as exceeded (100.01 against 100), and a limit
// of 0 means there is none. Without a shift only the deposit is offered, even with 500 against
// 100. Heights build up from 300: 40 more for the message, 60 for the authorization area and 60
// for the manager row, so all three give 460.
const CasoForma casosForma[] = {
    { { "SinTurnoAbreCaja" }, { false, 0, 0, "", false, false }, "Abrir Caja", false, true, false,
        false, false, false, 300, 40 },
    { { "SinTurnoAunExcedidoSoloDeposito" }, { false, 100, 500, "Retire", false, false },
        "Abrir Caja", false, true, false, false, false, false, 300, 40 },
    { { "ExcedidoSoloRetiroConMensaje" }, { true, 100, 100.01, "Retire efectivo", false, false },
        "Manejo de Efectivo", true, false, true, true, true, false, 340, 80 },
    { { "EnElLimiteAmbos" }, { true, 100, 100, "Retire efectivo", false, false },
        "Manejo de Efectivo", true, true, true, true, false, false, 300, 40 },
    { { "SinLimiteAmbos" }, { true, 0, 900, "Retire efectivo", false, false }, "Manejo de Efectivo",
        true, true, true, true, false, false, 300, 40 },
    { { "ConGerentes" }, { true, 0, 0, "", true, true }, "Manejo de Efectivo", true, true, true,
        true, false, true, 420, 40 },
    { { "AutorizacionSinGerentes" }, { true, 0, 0, "", true, false }, "Manejo de Efectivo", true,
        true, true, true, false, false, 360, 40 },
    { { "ExcedidoConGerentes" }, { true, 10, 20, "Retire", true, true }, "Manejo de Efectivo", true,
        false, true, true, true, true, 460, 80 },
};

class FormaSkimsTest : public ::testing::TestWithParam<CasoForma> { };

TEST_P(FormaSkimsTest, FormaSegunElEstado)
{
    const CasoForma& c = GetParam();
    const TFormaModalSkims f = FormaModalSkims(c.estado);
    EXPECT_EQ(f.Titulo, c.titulo);
    EXPECT_EQ(f.Cancelar, c.cancelar);
    EXPECT_EQ(f.DepositoVisible, c.deposito);
    EXPECT_EQ(f.RetiroVisible, c.retiro);
    EXPECT_EQ(f.RetiroMarcado, c.retiroMarcado);
    // Exactly one of the two boxes is checked, so the deposit's mark needs no column of its own.
    EXPECT_EQ(f.DepositoMarcado, !c.retiroMarcado);
    // The text must come out empty unless the limit is exceeded: the row at the limit carries
    // "Retire efectivo" in its state and still expects no message.
    EXPECT_EQ(f.MensajeLimite.isEmpty(), !c.mensaje);
    EXPECT_EQ(f.AreaGerente, c.estado.Autorizacion);
    EXPECT_EQ(f.FilaGerentes, c.filaGerentes);
    EXPECT_EQ(f.AltoPanel, c.alto);
    EXPECT_EQ(f.AltoChecks, c.altoChecks);
    // The checked box is always disabled; only the free form lets the cashier switch.
    EXPECT_FALSE(f.RetiroHabilitado);
    // When both boxes are shown the withdrawal starts checked, so the deposit is the one left to
    // click; with a single box there is nothing to switch to.
    EXPECT_EQ(f.DepositoHabilitado, c.deposito && c.retiro);
}

INSTANTIATE_TEST_SUITE_P(Casos, FormaSkimsTest, ::testing::ValuesIn(casosForma), NombreCaso);

struct CasoCaptura : CasoTabla {
    TCapturaSkim captura;
    // Empty when the capture is accepted.
    const char* error;
};

// The default rate of 1 leaves the amount as typed, so only the dollar rows pass one.
TCapturaSkim Captura(bool concepto, const char* importe, bool area, bool fila, bool gerente,
    const char* clave, bool retiro, double efectivo, double tipoCambio = 1)
{
    return { concepto, importe, area, fila, gerente, clave, retiro, efectivo, tipoCambio };
}

// Each row breaks at most one rule. Blanks count as empty for the amount and the key. A manager is
// required only while the manager row is shown, but the key is required whenever the area is. An
// unreadable amount gives the same error as a negative one. The drawer's cash bounds withdrawals
// alone: all of it may be taken out, and a deposit of 500 passes with 0 in the drawer.
const CasoCaptura casosCaptura[] = {
    { { "SinConcepto" }, Captura(false, "10", false, false, false, "", false, 0),
        "Debe seleccionar un Concepto" },
    { { "ImporteVacio" }, Captura(true, "  ", false, false, false, "", false, 0),
        "El campo Importe es obligatorio" },
    { { "SinGerente" }, Captura(true, "10", true, true, false, "1", false, 0),
        "Debe seleccionar un Gerente" },
    { { "SinClave" }, Captura(true, "10", true, true, true, " ", false, 0),
        "El campo Clave es obligatorio" },
    { { "SinClaveNiFilaDeGerentes" }, Captura(true, "10", true, false, false, "", false, 0),
        "El campo Clave es obligatorio" },
    { { "ImporteNegativo" }, Captura(true, "-1", false, false, false, "", false, 0),
        "El Importe debe ser mayor o igual a 0" },
    { { "ImporteIlegible" }, Captura(true, "1.2.3", false, false, false, "", false, 0),
        "El Importe debe ser mayor o igual a 0" },
    { { "RetiroMayorAlEfectivo" }, Captura(true, "100.01", false, false, false, "", true, 100),
        "El importe a retirar debe ser menor a la cantidad en Caja" },
    { { "RetiroIgualAlEfectivo" }, Captura(true, "100", false, false, false, "", true, 100), "" },
    // 100 dollars at 17.50 are 1,750.00 pesos against 500 in the drawer; 20 are 350.00.
    { { "RetiroEnDolaresMayorAlEfectivo" },
        Captura(true, "100", false, false, false, "", true, 500, 17.5),
        "El importe a retirar debe ser menor a la cantidad en Caja" },
    { { "RetiroEnDolaresMenorAlEfectivo" },
        Captura(true, "20", false, false, false, "", true, 500, 17.5), "" },
    // 28.57 x 17.50 = 499.975, 500.00 at two decimals: equal to the drawer.
    { { "RetiroEnDolaresIgualAlRedondear" },
        Captura(true, "28.57", false, false, false, "", true, 500, 17.5), "" },
    { { "DepositoMayorAlEfectivo" }, Captura(true, "500", false, false, false, "", false, 0), "" },
    { { "DepositoCero" }, Captura(true, "0", false, false, false, "", false, 0), "" },
    { { "ConGerenteYClave" }, Captura(true, "5", true, true, true, "x", false, 0), "" },
};

class ValidarCapturaSkimTest : public ::testing::TestWithParam<CasoCaptura> {
protected:
    void SetUp() override { IniciarSesionPrueba(1); }

    // As a member it is built before SetUp starts the session and destroyed after the test, so
    // each row gets its own.
    BaseDatosTemporal bd;
};

TEST_P(ValidarCapturaSkimTest, PrimerError)
{
    EXPECT_EQ(ValidarCapturaSkim(GetParam().captura), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValidarCapturaSkimTest, ::testing::ValuesIn(casosCaptura), NombreCaso);

}
