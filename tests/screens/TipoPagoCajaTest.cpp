/*
 * Checks how the default payment type is found from the register named in the user's
 * configuration. Each case seeds that configuration, usually a row for the register too, and
 * compares the optional result.
 */
#include "screens/TipoPagoCaja.h"

#include "core/EstacionPrueba.h"
#include "platform/ui/Mensajes.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

struct CasoTipoPago : CasoTabla {
    const char* idTipoPagoDef; // nullptr: the user has no register row
    std::optional<ETipoPago> esperado;
};

const CasoTipoPago casosTipoPago[] = {
    { { "UnoEsCredito" }, "1", ETipoPago::Credito },
    { { "DosEsContado" }, "2", ETipoPago::Contado },
    // Any other value leaves the payment-type combo as it is.
    { { "CeroNoCambia" }, "0", std::nullopt },
    { { "OtroNoCambia" }, "7", std::nullopt },
    { { "SinCajaNoCambia" }, nullptr, std::nullopt },
};

class TipoPagoCajaTest : public EstacionPrueba,
                         public ::testing::WithParamInterface<CasoTipoPago> { };

TEST_P(TipoPagoCajaTest, ElTipoDePagoDeLaCajaDelUsuario)
{
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, NumeroCaja) VALUES ('juan', 'Caja 1')");
    // Both rows carry 'Caja 1'. The null case skips this insert, so the configuration names a
    // register that has no row, and the lookup must give nullopt without raising a message.
    if (GetParam().idTipoPagoDef)
        bd.Ejecutar(QStringLiteral("INSERT INTO idsInformacionVendedor (IdCaja, Caja, TipoCaja, "
                                   "IdTipoPagoDef) VALUES (1, 'Caja 1', 1, %1)")
                        .arg(QLatin1String(GetParam().idTipoPagoDef)));
    // In place before the lookup, so a message it raised would be collected.
    ContestadorMensajes mensajes;

    EXPECT_EQ(ObtenerTipoPagoDefaultCaja(), GetParam().esperado);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Casos, TipoPagoCajaTest, ::testing::ValuesIn(casosTipoPago), NombreCaso);

}
