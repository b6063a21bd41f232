#include "cashoffice/FormasPagoCorteEnviadas.h"

#include "app/BaseDatosTemporal.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

using FormasPagoCorteEnviadas::TTotalCorte;

class FormasPagoCorteEnviadasTest : public ::testing::Test {
protected:
    void SetUp() override { bd.Abrir(); }

    BaseDatosTemporal bd;
};

// Each row differs from the marked total (central cut 300, order "V'1 A", form 1, base currency)
// in one value only.
struct CasoOtroTotal : CasoTabla {
    TTotalCorte total;
};

const CasoOtroTotal casosOtroTotal[] = {
    { { "OtroCorteCentral" }, { 301, "V'1 A", 1, false } },
    { { "OtraOrden" }, { 300, "V'1", 1, false } },
    { { "OtraForma" }, { 300, "V'1 A", 2, false } },
    { { "MismaFormaEnMonedaExtranjera" }, { 300, "V'1 A", 1, true } },
};

class OtroTotalTest : public FormasPagoCorteEnviadasTest,
                      public ::testing::WithParamInterface<CasoOtroTotal> { };

TEST_P(OtroTotalTest, SoloElTotalMarcadoCuentaComoAceptado)
{
    const TTotalCorte marcado { 300, "V'1 A", 1, false };
    FormasPagoCorteEnviadas::MarcarAceptado(marcado);

    EXPECT_TRUE(FormasPagoCorteEnviadas::Aceptado(marcado));
    EXPECT_FALSE(FormasPagoCorteEnviadas::Aceptado(GetParam().total));
}

INSTANTIATE_TEST_SUITE_P(Casos, OtroTotalTest, ::testing::ValuesIn(casosOtroTotal), NombreCaso);

TEST_F(FormasPagoCorteEnviadasTest, OlvidarQuitaSoloLasMarcasDeEsaVentaEnEseCorte)
{
    bd.Ejecutar("INSERT INTO IdsControl (Descripcion, Valor, ValorFechaSincronizacion) VALUES "
                "('IdCorteCajaServidor 1', 300, '15/03/2024 18:00:00')");
    const TTotalCorte quedan[] = { { 300, "A-2", 1, false }, { 301, "A-1", 1, false } };
    for (const TTotalCorte& t : quedan)
        FormasPagoCorteEnviadas::MarcarAceptado(t);
    FormasPagoCorteEnviadas::MarcarAceptado({ 300, "A-1", 1, false });
    FormasPagoCorteEnviadas::MarcarAceptado({ 300, "A-1", 3, true });

    FormasPagoCorteEnviadas::Olvidar(300, "A-1");

    EXPECT_FALSE(FormasPagoCorteEnviadas::Aceptado({ 300, "A-1", 1, false }));
    EXPECT_FALSE(FormasPagoCorteEnviadas::Aceptado({ 300, "A-1", 3, true }));
    for (const TTotalCorte& t : quedan) {
        SCOPED_TRACE(t.NumeroOrden.toStdString() + " en " + std::to_string(t.IdCorteCajaServidor));
        EXPECT_TRUE(FormasPagoCorteEnviadas::Aceptado(t));
    }
    EXPECT_EQ(bd.Filas("SELECT Descripcion FROM IdsControl WHERE Valor = 300"),
        QStringList { "IdCorteCajaServidor 1" });
}

}
