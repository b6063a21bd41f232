#include "sales/LNPedidos.h"

#include "cashoffice/CDPedidosCorteEnvio.h"
#include "core/EstacionPrueba.h"
#include "fakes/CortesCentrales.h"
#include "fakes/TurnosCentrales.h"
#include "platform/ui/Mensajes.h"
#include "sales/CortePendientePrueba.h"
#include "services/wsComercial.h"
#include "support/Casos.h"

#include <functional>
#include <memory>

namespace {

const QString Comercial = QStringLiteral("wsComercial.asmx");
const QString Total = QStringLiteral("AgregarFormaPagoCorteCaja");
const QString Consulta = QStringLiteral("ObtenerFormasPagoCorteCajaPorIdCorteCaja");

// A look-up answer of status 0 with rows of central cut 300: (row id, form id) pairs.
std::vector<wsComercial::clFormaPagoCorteCaja> Filas(
    std::initializer_list<std::pair<int, int>> filas)
{
    std::vector<wsComercial::clFormaPagoCorteCaja> lista(1);
    lista[0].MensajeRespuesta = QStringLiteral("Exito");
    for (const auto& [id, forma] : filas) {
        wsComercial::clFormaPagoCorteCaja fila;
        fila.IdFormaPagoCorteCaja = id;
        fila.IdCorteCaja = 300;
        fila.IdFormaPago = forma;
        fila.Importe = 100;
        lista.push_back(fila);
    }
    return lista;
}

// The first total of a cut upload (A-1's 100 in cash) gets no answer; how the central service
// answers the look-up of the cut's totals in the next upload, and what the cut holds after it.
struct CasoTotalSinRespuesta : CasoTabla {
    bool llego; // the total reached the cut before its reply was lost (else it was dropped)
    std::function<void(FakeCentral&)> consulta; // null: the look-up reads the cut as kept
    const char* formas; // the central cut's totals, in arrival order
    int totales; // total calls of both uploads
    int avisos; // exception-log lines about the look-up
};

const CasoTotalSinRespuesta casos[] = {
    // A-1 100 cash and A-2 50 by card, each once; A-3 is cancelled and sends nothing.
    { { "LaRespuestaSePerdioYElCorteLoTiene" }, true, nullptr, "1 100,2 50", 2, 0 },
    { { "LaPeticionNoLlegoYSeEnviaDeNuevo" }, false, nullptr, "2 50,1 100", 3, 0 },
    // Without a clear answer the total goes again, as before the look-up existed.
    { { "ConsultaRechazada" }, true,
        [](FakeCentral& c) {
            std::vector<wsComercial::clFormaPagoCorteCaja> estado(1);
            estado[0].IdRespuesta = 1;
            estado[0].MensajeRespuesta = QStringLiteral("No disponible");
            c.Responder(Comercial, Consulta, estado);
        },
        "1 100,2 50,1 100", 3, 1 },
    { { "ConsultaIlegible" }, true,
        [](FakeCentral& c) { c.Fallar(Comercial, Consulta, Fallo::CuerpoHtml); },
        "1 100,2 50,1 100", 3, 1 },
    { { "FilaRepetidaEnLaConsulta" }, true,
        [](FakeCentral& c) {
            c.Responder(Comercial, Consulta, Filas({ { 7000, 1 }, { 7000, 1 } }));
        },
        "1 100,2 50,1 100", 3, 1 },
    { { "FilaSinIdEnLaConsulta" }, true,
        [](FakeCentral& c) {
            c.Responder(Comercial, Consulta, Filas({ { 0, 1 } }));
        },
        "1 100,2 50,1 100", 3, 1 },
};

class FormasPagoCorteSinRespuestaTest
    : public EstacionPrueba,
      public ::testing::WithParamInterface<CasoTotalSinRespuesta> {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        SembrarCortePendiente(bd);
    }

    // The first total's request is dropped before the service handles it.
    void PerderPeticion()
    {
        auto perdidas = std::make_shared<int>(1);
        central.Vigilar([perdidas](const PeticionRecibida& p, bool atendida) {
            if (atendida || p.operacion != Total || *perdidas == 0)
                return true;
            --*perdidas;
            return false;
        });
    }

    QString Formas() const
    {
        QStringList partes;
        for (const CorteCentral& c : cortes->Cortes())
            for (const FormaCorteCentral& f : c.formas)
                partes.append(QStringLiteral("%1 %2").arg(f.idFormaPago).arg(f.importe));
        return partes.join(u',');
    }

    int Avisos() const
    {
        return int(bd.LogExcepciones().count(QStringLiteral("formas pago corte 300")));
    }

    std::shared_ptr<CortesCentrales> cortes = CortesCentrales::Instalar(central);
    std::shared_ptr<TurnosCentrales> turnos = TurnosCentrales::Instalar(central);
    ContestadorMensajes mensajes;
};

TEST_P(FormasPagoCorteSinRespuestaTest, LaSiguienteSubidaPreguntaAntesDeEnviarOtraVez)
{
    const CasoTotalSinRespuesta& caso = GetParam();
    if (caso.llego)
        central.PerderRespuestas(Comercial, Total);
    else
        PerderPeticion();
    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();
    ASSERT_EQ(bd.Filas("SELECT NumeroOrdenPedido, Enviado FROM IdsCortePagosCompras ORDER BY "
                       "IdsCortePagos"),
        QStringList({ "A-1|0", "A-2|1", "A-3|0" }));
    ASSERT_EQ(Operaciones().count(Consulta), 0);
    if (caso.consulta)
        caso.consulta(central);

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    EXPECT_EQ(Formas(), caso.formas);
    EXPECT_EQ(Operaciones().count(Total), caso.totales);
    EXPECT_EQ(Operaciones().count(Consulta), 1);
    EXPECT_EQ(Avisos(), caso.avisos);
    EXPECT_EQ(bd.Filas("SELECT NumeroOrdenPedido, Enviado FROM IdsCortePagosCompras ORDER BY "
                       "IdsCortePagos"),
        QStringList({ "A-1|1", "A-2|1", "A-3|0" }));
    ASSERT_EQ(cortes->Cortes().size(), 1u);
    EXPECT_EQ(cortes->Cortes()[0].detalles.size(), 2u);

    // Nothing is left to send or to ask.
    const qsizetype llamadas = central.Peticiones().size();
    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();
    EXPECT_EQ(central.Peticiones().size(), std::size_t(llamadas));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormasPagoCorteSinRespuestaTest, ::testing::ValuesIn(casos), NombreCaso);

// A total the service refused was clearly not stored: the next upload sends it without asking.
TEST_F(FormasPagoCorteSinRespuestaTest, UnTotalRechazadoSeEnviaSinPreguntar)
{
    cortes->RechazarForma(1);
    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();
    cortes->RechazarForma(0);

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    EXPECT_EQ(Formas(), "2 50,1 100");
    EXPECT_EQ(Operaciones().count(Consulta), 0);
    EXPECT_EQ(mensajes.Textos(), QStringList { "Forma cerrada (ENVÍA FORMA PAGO CORTE)" });
}

}
