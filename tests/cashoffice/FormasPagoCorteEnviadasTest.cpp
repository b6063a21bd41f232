/*
 * Checks the marks a station keeps in its control table about the payment-form totals of a cash
 * cut it uploads. A total is identified by central cut, order, form and whether the currency is
 * foreign. It is marked when its call goes out and then as accepted, or unmarked if refused;
 * forgetting an order clears its marks in one cut, while the accepted count per form stays. Each
 * test opens its own database, so no marks carry over.
 */
#include "cashoffice/FormasPagoCorteEnviadas.h"

#include "core/BaseDatosTemporal.h"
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

// "V'1" is the start of the marked order "V'1 A", so a match on part of the order would show up
// here, and the quote in both shows that it does not break the stored text.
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
    // A control row of another kind whose value is also 300: forgetting an order of cut 300 must
    // leave it alone.
    bd.Ejecutar("INSERT INTO IdsControl (Descripcion, Valor, ValorFechaSincronizacion) VALUES "
                "('IdCorteCajaServidor 1', 300, '15/03/2024 18:00:00')");
    // One shares the cut with the forgotten order and the other shares the order number, so
    // matching on either alone would remove one of them.
    const TTotalCorte quedan[] = { { 300, "A-2", 1, false }, { 301, "A-1", 1, false } };
    for (const TTotalCorte& t : quedan)
        FormasPagoCorteEnviadas::MarcarAceptado(t);
    FormasPagoCorteEnviadas::MarcarAceptado({ 300, "A-1", 1, false });
    // Olvidar receives no form or currency, so this mark must go together with the one in form 1.
    FormasPagoCorteEnviadas::MarcarAceptado({ 300, "A-1", 3, true });

    FormasPagoCorteEnviadas::Olvidar(300, "A-1");

    EXPECT_FALSE(FormasPagoCorteEnviadas::Aceptado({ 300, "A-1", 1, false }));
    EXPECT_FALSE(FormasPagoCorteEnviadas::Aceptado({ 300, "A-1", 3, true }));
    for (const TTotalCorte& t : quedan) {
        SCOPED_TRACE(t.NumeroOrden.toStdString() + " en " + std::to_string(t.IdCorteCajaServidor));
        EXPECT_TRUE(FormasPagoCorteEnviadas::Aceptado(t));
    }
    // A-2's mark in cut 300 is still there, yet only the seeded row comes back, so a mark does not
    // hold its cut number in Valor.
    EXPECT_EQ(bd.Filas("SELECT Descripcion FROM IdsControl WHERE Valor = 300"),
        QStringList { "IdCorteCajaServidor 1" });
}

// Accepted totals are counted per central cut and form, whatever the order or the currency kind,
// and the count stays when the orders' marks go.
TEST_F(FormasPagoCorteEnviadasTest, LosAceptadosSeCuentanPorFormaAunqueSeOlviden)
{
    FormasPagoCorteEnviadas::MarcarAceptado({ 300, "A-1", 1, false });
    FormasPagoCorteEnviadas::MarcarAceptado({ 300, "A-2", 1, true });
    FormasPagoCorteEnviadas::MarcarAceptado({ 300, "A-2", 2, false });
    FormasPagoCorteEnviadas::MarcarAceptado({ 301, "A-1", 1, false });

    FormasPagoCorteEnviadas::Olvidar(300, "A-1");

    // A-1 in base currency and A-2 in foreign currency make 2, although A-1's mark was just
    // forgotten.
    EXPECT_EQ(FormasPagoCorteEnviadas::AceptadosDeForma(300, 1), 2);
    EXPECT_EQ(FormasPagoCorteEnviadas::AceptadosDeForma(300, 2), 1);
    // A form with no accepted total counts as 0.
    EXPECT_EQ(FormasPagoCorteEnviadas::AceptadosDeForma(300, 3), 0);
    EXPECT_EQ(FormasPagoCorteEnviadas::AceptadosDeForma(301, 1), 1);
}

// A total's call out stays marked until its answer is read: accepted, or refused.
TEST_F(FormasPagoCorteEnviadasTest, ElEnvioQuedaMarcadoHastaLeerSuRespuesta)
{
    const TTotalCorte aceptado { 300, "A-1", 1, false };
    const TTotalCorte rechazado { 300, "A-2", 1, false };
    const TTotalCorte olvidado { 300, "A-3", 2, true };
    for (const TTotalCorte& t : { aceptado, rechazado, olvidado })
        FormasPagoCorteEnviadas::MarcarEnvio(t);
    // Marking the same call twice must not leave a second mark behind, since a single acceptance
    // has to clear it.
    FormasPagoCorteEnviadas::MarcarEnvio(aceptado);

    EXPECT_TRUE(FormasPagoCorteEnviadas::EnvioSinRespuesta(aceptado));
    EXPECT_FALSE(FormasPagoCorteEnviadas::Aceptado(aceptado));
    // The same cut, order and form in foreign currency is another total, with no call out.
    EXPECT_FALSE(FormasPagoCorteEnviadas::EnvioSinRespuesta({ 300, "A-1", 1, true }));
    FormasPagoCorteEnviadas::MarcarAceptado(aceptado);
    FormasPagoCorteEnviadas::QuitarEnvio(rechazado);
    // A-3 never gets an answer; forgetting its order has to clear the pending mark as well.
    FormasPagoCorteEnviadas::Olvidar(300, "A-3");

    for (const TTotalCorte& t : { aceptado, rechazado, olvidado })
        EXPECT_FALSE(FormasPagoCorteEnviadas::EnvioSinRespuesta(t)) << t.NumeroOrden.toStdString();
    EXPECT_TRUE(FormasPagoCorteEnviadas::Aceptado(aceptado));
    // Only A-1 was accepted; the refused A-2 has the same form and must not add to the count.
    EXPECT_EQ(FormasPagoCorteEnviadas::AceptadosDeForma(300, 1), 1);
    // The pattern takes the descriptions that end in the cut number: two rows remain, although
    // three totals were marked as sent and one of them twice.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsControl WHERE Descripcion LIKE '% 300'"),
        QStringList { "2" });
}

}
