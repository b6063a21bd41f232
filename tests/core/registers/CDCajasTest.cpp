/*
 * Checks two questions asked about a register: whether the pair a sale will use is complete, and
 * whether the register uses series and folios at all. The first works on a TCaja in memory. The
 * second starts from the signed-in user, finds the register name in the user's configuration and
 * then looks up that register's row.
 */
#include "core/registers/LNCajas.h"

#include "core/BaseDatosTemporal.h"
#include "core/settings/ContextoVenta.h"
#include "services/Credenciales.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

// Each pair is filled in, so whatever pair a case uses, the one text it clears is the only
// possible reason for a refusal.
TCaja CajaCompleta()
{
    TCaja caja;
    caja.SerieVenta = "A";
    caja.FolioVenta = "1";
    caja.SerieVentaCredito = "AC";
    caja.FolioVentaCredito = "1";
    caja.SerieFactura = "F";
    caja.FolioFactura = "1";
    caja.SerieFacturaCredito = "FC";
    caja.FolioFacturaCredito = "1";
    return caja;
}

struct CasoSerie : CasoTabla {
    // A pointer to member lets the table name the field to clear, so one test body serves all the
    // cases.
    QString TCaja::*vaciar; // the text left empty
    int tipoPago;
    bool facturacionGlobal;
    bool valida;
};

const CasoSerie casosSerie[] = {
    { { "ContadoGlobalSinSerie" }, &TCaja::SerieVenta, 2, true, false },
    { { "ContadoGlobalSinFolio" }, &TCaja::FolioVenta, 2, true, false },
    { { "ContadoGlobalNoMiraFactura" }, &TCaja::SerieFactura, 2, true, true },
    { { "CreditoGlobalSinSerie" }, &TCaja::SerieVentaCredito, 1, true, false },
    { { "ContadoFacturaSinFolio" }, &TCaja::FolioFactura, 2, false, false },
    { { "ContadoFacturaNoMiraVenta" }, &TCaja::SerieVenta, 2, false, true },
    { { "CreditoFacturaSinSerie" }, &TCaja::SerieFacturaCredito, 1, false, false },
};

class SerieyFolioTest : public ::testing::TestWithParam<CasoSerie> { };

TEST_P(SerieyFolioTest, ElParQueUsaLaVentaDebeTenerAmbosTextos)
{
    TCaja caja = CajaCompleta();
    // The complete register must pass first; otherwise a refusal after the clearing would prove
    // nothing.
    EXPECT_TRUE(
        LNCajas::ValidarSerieyFolio(caja, GetParam().tipoPago, GetParam().facturacionGlobal));
    (caja.*GetParam().vaciar).clear();
    EXPECT_EQ(LNCajas::ValidarSerieyFolio(caja, GetParam().tipoPago, GetParam().facturacionGlobal),
        GetParam().valida);
}

INSTANTIATE_TEST_SUITE_P(Casos, SerieyFolioTest, ::testing::ValuesIn(casosSerie), NombreCaso);

struct CasoUsaSerie : CasoTabla {
    const char* usaSerieFolio;
    bool usa;
};

// Just the text "0" means no series. "False" counts as using them, because the text is not read as
// a boolean.
const CasoUsaSerie casosUsaSerie[] = {
    { { "Cero" }, "0", false },
    { { "MenosUno" }, "-1", true },
    { { "FalseEnTexto" }, "False", true },
};

class UsaSerieFolioTest : public ::testing::TestWithParam<CasoUsaSerie> {
protected:
    BaseDatosTemporal bd;
};

TEST_P(UsaSerieFolioTest, SoloElTextoCeroQuitaLaSerie)
{
    EstablecerCredencialesServicio({ "demo", " Ana ", "x" });
    // 'Caja 1' is the sale register, asked for with 1, and 'Caja D' the return register, asked for
    // with 2. The row is found although the user signs in as " Ana ".
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, NumeroCaja, NumeroCajaDevolucion) VALUES "
                "('ana', 'Caja 1', 'Caja D')");
    bd.Ejecutar(QStringLiteral("INSERT INTO IdsInformacionVendedor (Caja, UsaSerieFolio) VALUES "
                               "('Caja 1', '%1')")
                    .arg(QLatin1String(GetParam().usaSerieFolio)));
    EXPECT_EQ(CDConfiguracion::ValidarUsaSerieFolio(1), GetParam().usa);
    // The return register has no row: it counts as using series and folios.
    EXPECT_TRUE(CDConfiguracion::ValidarUsaSerieFolio(2));
}

INSTANTIATE_TEST_SUITE_P(Casos, UsaSerieFolioTest, ::testing::ValuesIn(casosUsaSerie), NombreCaso);

}
