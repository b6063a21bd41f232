/*
 * Runs the order-status download against scripted service replies and reads the result back from
 * the local table. A test queues a reply in central, calls InsertarDatosEstatusPedido with true
 * for a full download or false for a partial one, then checks the rows through bd and the error
 * flag in EstadoSincronizacion. The first element of a reply carries the outcome of the call and
 * the elements after it carry the statuses to store.
 */
#include "sales/CDEstatusPedido.h"

#include "core/EstacionPrueba.h"
#include "services/wsComercial.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"

using wsComercial::clEstatusPedidoComercial;

namespace {

clEstatusPedidoComercial Estatus(int id, const QString& texto, int estado = 0)
{
    clEstatusPedidoComercial e;
    e.IdRespuesta = estado;
    e.IdEstatusPedido = id;
    e.EstatusPedido = texto;
    return e;
}

// Header of a good reply, expected to leave no row of its own. It must stay above casosInutiles,
// which copies it during initialisation.
const clEstatusPedidoComercial Correcto = Estatus(0, "");

class CDEstatusPedidoTest : public EstacionPrueba {
protected:
    void Responder(const std::vector<clEstatusPedidoComercial>& lista)
    {
        central.Responder("wsComercial.asmx", "ObtenerEstatusPedidos", lista);
    }

    // Hides the free function of the same name inside the fixture, which is why the test bodies
    // write ::Estatus to build an element.
    QStringList Estatus() const
    {
        return bd.Filas("SELECT IdEstatusPedido, Estatus FROM idsEstatusPedido ORDER BY 1, 2");
    }
};

TEST_F(CDEstatusPedidoTest, LaDescargaCompletaInsertaCadaEstatusTalComoLlega)
{
    Responder({ Correcto, ::Estatus(1, "ABIERTO"), ::Estatus(2, "O'PEN") });

    const TResultadoDescarga r = CDEstatusPedido::InsertarDatosEstatusPedido(true);

    EXPECT_TRUE(r.SinFallas());
    EXPECT_EQ(Estatus(), QStringList({ "1|ABIERTO", "2|O'PEN" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(CDEstatusPedidoTest, LaDescargaParcialReescribeLosConocidosEInsertaLosNuevos)
{
    // Row 2 is rewritten and row 4 added, while 1 and 3, absent from the reply, must survive.
    bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'viejo'), "
                "('3', 'CANCELADO')");
    Responder({ Correcto, ::Estatus(2, "O'PEN"), ::Estatus(4, "FACTURADO") });

    CDEstatusPedido::InsertarDatosEstatusPedido(false);

    EXPECT_EQ(Estatus(), QStringList({ "1|ABIERTO", "2|O'PEN", "3|CANCELADO", "4|FACTURADO" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

struct CasoRespuestaInutil : CasoTabla {
    std::vector<clEstatusPedidoComercial> respuesta;
    bool completa;
};

// The error replies also carry a well-formed status, which must be ignored because the header
// holds 2 instead of 0.
const CasoRespuestaInutil casosInutiles[] = {
    { { "SoloEstadoCompleta" }, { Correcto }, true },
    { { "SoloEstadoParcial" }, { Correcto }, false },
    { { "EstadoDeErrorCompleta" }, { Estatus(0, "", 2), Estatus(1, "ABIERTO") }, true },
    { { "EstadoDeErrorParcial" }, { Estatus(0, "", 2), Estatus(1, "ABIERTO") }, false },
};

class EstatusRespuestaInutilTest : public CDEstatusPedidoTest,
                                   public ::testing::WithParamInterface<CasoRespuestaInutil> { };

TEST_P(EstatusRespuestaInutilTest, NoGuardaNadaYMarcaElError)
{
    // This row shows that even a full download leaves the table alone until the reply proves
    // usable.
    bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'anterior')");
    Responder(GetParam().respuesta);

    const TResultadoDescarga r = CDEstatusPedido::InsertarDatosEstatusPedido(GetParam().completa);

    EXPECT_FALSE(r.Usable);
    EXPECT_EQ(Estatus(), QStringList({ "1|anterior" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EstatusRespuestaInutilTest, ::testing::ValuesIn(casosInutiles), NombreCaso);

TEST_F(CDEstatusPedidoTest, UnaLlamadaFallidaSeRegistraYMarcaElError)
{
    central.Fallar("wsComercial.asmx", "ObtenerEstatusPedidos", Fallo::FalloSoap);

    CDEstatusPedido::InsertarDatosEstatusPedido(true);

    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(Estatus(), QStringList());
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener Estatus Pedidos: "))
        << bd.LogExcepciones().toStdString();
}

TEST_F(CDEstatusPedidoTest, LaBusquedaPorIdDaSuTextoOVacio)
{
    // Id 2 is left out on purpose, so looking it up must give an empty text.
    bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('3', 'CANCELADO')");

    EXPECT_EQ(CDEstatusPedido::ObtenerEstatusPedidoPorIdEstatus(3), "CANCELADO");
    EXPECT_EQ(CDEstatusPedido::ObtenerEstatusPedidoPorIdEstatus(2), "");
}

}
