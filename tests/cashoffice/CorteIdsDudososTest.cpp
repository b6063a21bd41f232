#include "sales/LNPedidos.h"

#include "cashoffice/CDPedidosCorteEnvio.h"
#include "core/EstacionPrueba.h"
#include "fakes/CortesCentrales.h"
#include "fakes/TurnosCentrales.h"
#include "platform/ui/Mensajes.h"
#include "sales/CortePendientePrueba.h"
#include "services/Respuesta.h"
#include "support/Casos.h"

namespace {

// A cut upload whose central header, shift or skims answer success with an id that says nothing
// clear: 0 or below, or one id for both skims of the shift. Nothing is kept under such an id.
struct CasoIdCorte : CasoTabla {
    const char* endpoint;
    const char* operacion; // answered with idRespuesta 0 and `id`, every time
    const char* id;
    const char* turno; // IdTurnoServidor|IdCorteCajaServidor of the local shift afterwards
    const char* skims; // IdSkimServidor of the two skims afterwards
    int totales; // payment-form total calls made
};

const CasoIdCorte casos[] = {
    // Nothing goes under the cut: no shift, skim or total.
    { { "EncabezadoConIdNegativo" }, "wsComercial.asmx", "AgregarCorteCajaRetornaId2", "-1",
        "0|0", "0,0", 0 },
    { { "EncabezadoConIdCero" }, "wsComercial.asmx", "AgregarCorteCajaRetornaId2", "0", "0|0",
        "0,0", 0 },
    // The cut went up (central id 300) and its sales with it; the shift has no central id, so
    // its skims wait.
    { { "TurnoConIdCero" }, "wsTurnos.asmx", "AgregarTurno", "0", "0|300", "0,0", 2 },
    // The first skim keeps 4000; the second, given the same id, keeps none.
    { { "DosSkimsConElMismoId" }, "wsSkims.asmx", "AgregarSkimConMultimoneda", "4000", "500|300",
        "4000,0", 2 },
};

class CorteIdsDudososTest : public EstacionPrueba,
                            public ::testing::WithParamInterface<CasoIdCorte> {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        SembrarCortePendiente(bd);
    }

    std::shared_ptr<CortesCentrales> cortes = CortesCentrales::Instalar(central);
    std::shared_ptr<TurnosCentrales> turnos = TurnosCentrales::Instalar(central);
    ContestadorMensajes mensajes;
};

TEST_P(CorteIdsDudososTest, NadaSeGuardaBajoUnIdDudoso)
{
    const CasoIdCorte& caso = GetParam();
    central.Responder(QString::fromLatin1(caso.endpoint), QString::fromLatin1(caso.operacion),
        respuesta { 0, QStringLiteral("Exito"), QString::fromLatin1(caso.id) });

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    EXPECT_EQ(bd.Filas("SELECT IdTurnoServidor, IdCorteCajaServidor FROM IdsTurnos"),
        QStringList { caso.turno });
    EXPECT_EQ(
        bd.Filas("SELECT IdSkimServidor FROM IdsSkims ORDER BY IdSkim").join(u','), caso.skims);
    EXPECT_EQ(Operaciones().count("AgregarFormaPagoCorteCaja"), caso.totales);
    EXPECT_TRUE(bd.LogExcepciones().contains("no clara")) << bd.LogExcepciones().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, CorteIdsDudososTest, ::testing::ValuesIn(casos), NombreCaso);

}
