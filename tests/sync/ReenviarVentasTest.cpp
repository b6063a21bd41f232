/*
 * Exercises the resend of an uploaded sale as a new web order, and the web recalculation of its
 * lines, against a fake central service that keeps orders and records requests. The fixture
 * uploads one sale as web order 7001; a test then replaces or breaks some answers, calls
 * ReenviarVentas with the local id and a web id, and checks the returned text. The outcome is read
 * on two sides, the local flags through Marcas and the central orders through Central. The check
 * that decides whether a sale may be resent works on a plain row of texts and needs neither side.
 */
#include "sync/ReenviarVentas.h"

#include "fakes/VentasCentrales.h"
#include "sales/CDPedidos.h"
#include "sales/ListadoVentas.h"
#include "sales/VentaEnCurso.h"
#include "sales/VentaPagadaPrueba.h"
#include "services/Respuesta.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

namespace {

using namespace CDPedidos;

// A paid sale of products 11 and 12 uploaded to a central service that keeps sales (web id
// 7001); both products exist locally.
class ReenviarVentasTest : public VentaPagadaPrueba {
protected:
    // The upload needs the local id that GeneraVenta leaves in enCurso, so generation comes first.
    // The closing assertion is fatal: if the sale did not reach its starting state, sent as 7001
    // with nothing pending, the test body is not run.
    void SetUp() override
    {
        VentaPagadaPrueba::SetUp();
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdAlmacen = 3");
        IniciarSesionPrueba(1, "Caja 1");
        // Product 11 breaks its taxes down and product 12 does not, so the recalculation test can
        // see that the flag follows the product of each line.
        bd.Ejecutar("INSERT INTO IdsArticulos (CIDProducto, IdEmpresa, Codigo, Descripcion, "
                    "DesglosarImpuestos) VALUES (11, 1, 'P11', 'Taza', 1), (12, 1, 'P12', "
                    "'Plato', 0)");
        ASSERT_EQ(CDPedidos::GeneraVenta(venta, enCurso).IdRespuesta, 0);
        id = enCurso.IdVentaActual;
        CDPedidos::EnviarVentaGenerada(id);
        ASSERT_EQ(Marcas(), "1 7001 0");
    }

    // Joins Enviado, IDPedido and Pendiente of the first sale: "1 7001 0" means sent, web order
    // 7001, nothing pending. COALESCE is needed because joining a null in SQL would turn the whole
    // text into null.
    QString Marcas() const
    {
        return bd
            .Filas("SELECT Enviado || ' ' || COALESCE(IDPedido, 0) || ' ' || Pendiente FROM "
                   "IdsPedidos")
            .value(0);
    }

    // Gives the id, state and number of lines of the orders held centrally, for example "7001
    // cancelado 2".
    QStringList Central() const
    {
        QStringList pedidos;
        for (const PedidoCentral& p : ventas->Pedidos())
            pedidos.append(QString::number(p.id) + (p.cancelado ? " cancelado " : " vigente ")
                + QString::number(p.lineas.size()));
        return pedidos;
    }

    // The recalculation answers the codes in turn and records the requests.
    void ResponderRecalculo(const std::vector<int>& codigos)
    {
        // The position is held through a shared pointer because the handler's captures are
        // constant and copies of it must advance together. With codes 0, -6 the first request gets
        // 0 and the second -6; a third would make at() throw.
        auto siguiente = std::make_shared<std::size_t>(0);
        central.Manejar("wsComercial.asmx", "RecalcularDetallePedido",
            [codigos, siguiente](const PeticionRecibida& p) {
                const int codigo = codigos.at((*siguiente)++);
                return RespuestaFake::Con(p.operacion,
                    respuesta { codigo,
                        codigo == 0 ? "Exito" : "Respuesta " + QString::number(codigo),
                        QString() });
            });
    }

    // The record mixes operations, so the recalculation requests are picked out, in the order they
    // arrived.
    std::vector<PeticionRecibida> Recalculos() const
    {
        std::vector<PeticionRecibida> r;
        for (const PeticionRecibida& p : central.Peticiones())
            if (p.operacion == "RecalcularDetallePedido")
                r.push_back(p);
        return r;
    }

    // Three more lines of product 11, five in all.
    void CincoLineas() const
    {
        // The rows go straight into the local table after the upload, so order 7001 keeps its two
        // lines in the central service.
        for (int i = 0; i < 3; ++i)
            bd.Ejecutar(
                QStringLiteral("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, "
                               "PrecioUnitarioOriginal, Baja) VALUES (%1, 11, 1, 10, 0)")
                    .arg(id));
    }

    // Installed while the fixture is constructed, after the base that holds central, so the
    // service already answers when SetUp uploads the sale.
    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    int id = 0;
};

// The three texts are cells of a sales history row, with the flags written as True and False. They
// are not used when seleccionada is false, and an empty mensaje means that the sale may be resent.
struct CasoReenvio : CasoTabla {
    bool seleccionada;
    const char* estatus;
    const char* enWeb;
    const char* pendiente;
    const char* mensaje;
};

class RechazoReenvioTest : public ::testing::TestWithParam<CasoReenvio> { };

// A missing selection is passed as a null row. Otherwise the row has its full width but just three
// filled cells, so the answer has to come from the status, the web flag and the pending flag.
TEST_P(RechazoReenvioTest, PrimeraRazonGana)
{
    const CasoReenvio& c = GetParam();
    QStringList fila(ColumnasHistorialVenta);
    fila[HvEstatus] = c.estatus;
    fila[HvEnWeb] = c.enWeb;
    fila[HvPendiente] = c.pendiente;
    EXPECT_EQ(ReenviarVentas::ValidarVentaParaReenvio(c.seleccionada ? &fila : nullptr),
        QString::fromUtf8(c.mensaje));
}

const char* const NoSincronizada
    = "La venta debe estar sincronizada y sin datos pendientes de enviar";
// "Abierta" breaks both the status rule and the web rule and expects the status text, which fixes
// the order of the checks.
const CasoReenvio CasosReenvio[] = {
    { { "SinFila" }, false, "PAGADO", "True", "False", "Seleccione una venta." },
    { { "Cancelada" }, true, "CANCELADO", "True", "False",
        "La venta debe estar en estatus pagado o facturado." },
    { { "Abierta" }, true, "ABIERTO", "False", "False",
        "La venta debe estar en estatus pagado o facturado." },
    { { "NoEnviada" }, true, "PAGADO", "False", "False", NoSincronizada },
    { { "Pendiente" }, true, "PAGADO", "True", "True", NoSincronizada },
    { { "PagadaEnWeb" }, true, "PAGADO", "True", "False", "" },
    { { "FacturadaEnWeb" }, true, "FACTURADO", "True", "False", "" },
    // A credit sale that still owes is listed "CRÉDITO": completed, as a paid one.
    { { "ACreditoEnWeb" }, true, "CRÉDITO", "True", "False", "" },
};
INSTANTIATE_TEST_SUITE_P(Filas, RechazoReenvioTest, ::testing::ValuesIn(CasosReenvio), NombreCaso);

// The old order stays in the central service as cancelled and a second one appears with the same
// two lines. The local sale must then carry the id of the new order, taken here from the first
// word of its text.
TEST_F(ReenviarVentasTest, ReenviaComoVentaNuevaTrasCancelarLaDeWeb)
{
    EXPECT_EQ(ReenviarVentas::ReenviarVenta(id, 7001), "La venta se reenvió con éxito.");

    const QStringList central = Central();
    ASSERT_EQ(central.size(), 2);
    EXPECT_EQ(central[0], "7001 cancelado 2");
    EXPECT_TRUE(central[1].endsWith(" vigente 2")) << central[1].toStdString();
    EXPECT_EQ(Marcas(), "1 " + central[1].section(' ', 0, 0) + " 0");
}

// A refusal is a definite answer: nothing was cancelled, so the sale keeps 7001 and is not marked
// pending, unlike after a transport failure.
TEST_F(ReenviarVentasTest, UnaCancelacionRechazadaDejaLaVenta)
{
    central.Responder(
        "wsComercial.asmx", "CancelarPedido", respuesta { 1, "No se puede cancelar", QString() });
    EXPECT_EQ(ReenviarVentas::ReenviarVenta(id, 7001),
        "Ocurrió un error al reenviar la venta: No se puede cancelar");
    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_EQ(Central(), QStringList({ "7001 vigente 2" }));
}

// An order that is not the sale's current one is never cancelled at the office.
TEST_F(ReenviarVentasTest, OtroPedidoNoSeCancela)
{
    EXPECT_EQ(ReenviarVentas::ReenviarVenta(id, 9999),
        "Ocurrió un error al reenviar la venta: la venta no tiene el pedido web 9999");
    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_EQ(Central(), QStringList({ "7001 vigente 2" }));
    // An unchanged order could also follow from a refused cancellation, so the requests themselves
    // are searched to prove that none was sent.
    for (const PeticionRecibida& p : central.Peticiones())
        EXPECT_NE(p.operacion, "CancelarPedido");
}

// Whether the office cancelled the old order is not known: the sale stays pending, so that the
// next upload finishes its resend.
TEST_F(ReenviarVentasTest, UnaFallaDeTransporteSeInforma)
{
    central.Fallar("wsComercial.asmx", "CancelarPedido", Fallo::Http500);
    const QString mensaje = ReenviarVentas::ReenviarVenta(id, 7001);
    EXPECT_TRUE(mensaje.startsWith("Ocurrió un error al reenviar la venta: "))
        << mensaje.toStdString();
    EXPECT_EQ(Marcas(), "1 7001 1");
    central.Fallar("wsComercial.asmx", "RecalcularDetallePedido", Fallo::Http500);
    const QString recalculo = ReenviarVentas::RecalcularVentaWeb(id, 7001);
    EXPECT_TRUE(recalculo.startsWith("Ocurrió un error al recalcular la venta: "))
        << recalculo.toStdString();

    // The office still holds 7001 live: the new header is answered with it.
    CDPedidos::EnviarPedidosPendientes();
    // The pending mark is cleared and the sale still points at 7001, with a single live order and
    // no duplicate.
    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_EQ(Central(), QStringList({ "7001 vigente 2" }));
}

// Each call sends one request per line, 11 and then 12, so two calls make four. After the service
// forgets product 12 the second call still succeeds and reports that one line as missing on the
// web.
TEST_F(ReenviarVentasTest, ElServicioRecalculaLasLineasQueConoce)
{
    EXPECT_EQ(ReenviarVentas::RecalcularVentaWeb(id, 7001), "La Venta se recalculó con éxito.");
    ventas->OlvidarLineasDeProducto(12);
    EXPECT_EQ(ReenviarVentas::RecalcularVentaWeb(id, 7001),
        "La Venta se recalculó con éxito.\r\n1 de los detalles de la venta no existen en web");
    const std::vector<PeticionRecibida> r = Recalculos();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].Parametro("idPedido")->texto, "7001");
    EXPECT_EQ(r[0].Parametro("idProducto")->texto, "11");
    EXPECT_EQ(r[0].Parametro("idDispositivo")->texto, "VUR Uduverededar");
    EXPECT_EQ(r[0].Parametro("DesglosarImpuestosProducto")->texto, "true");
    EXPECT_EQ(r[1].Parametro("DesglosarImpuestosProducto")->texto, "false");
}

// The codes are answered in line order. llamadas can be lower than the five lines, because an
// answer may end the run early.
struct CasoRecalculo : CasoTabla {
    std::vector<int> codigos;
    std::size_t llamadas;
    const char* mensaje;
};

class RecalculoTest : public ReenviarVentasTest,
                      public ::testing::WithParamInterface<CasoRecalculo> { };

// Code -6 counts a line as missing and goes on; other errors are counted and also go on, but turn
// the result into a failure. For 0, -1, -6, 0, 0 that gives five requests, one line not
// recalculated and one missing. Code -7 stops at once and its text is returned alone: after -6, -7
// there are two requests and the missing line is not mentioned.
TEST_P(RecalculoTest, CuentaLasRespuestasDeCadaLinea)
{
    CincoLineas();
    ResponderRecalculo(GetParam().codigos);
    EXPECT_EQ(ReenviarVentas::RecalcularVentaWeb(id, 7001), QString::fromUtf8(GetParam().mensaje));
    EXPECT_EQ(Recalculos().size(), GetParam().llamadas);
}

const CasoRecalculo CasosRecalculo[] = {
    { { "DosNoExisten" }, { 0, -6, 0, -6, 0 }, 5,
        "La Venta se recalculó con éxito.\r\n2 de los detalles de la venta no existen en web" },
    { { "MenosSieteDetiene" }, { -7 }, 1, "Respuesta -7" },
    { { "MenosSieteTrasNoExiste" }, { -6, -7 }, 2, "Respuesta -7" },
    { { "OtrosErroresFallan" }, { 0, -1, -6, 0, 0 }, 5,
        "Ocurrió un error al recalcular la venta: 1 de los detalles de la venta no se "
        "recalcularon: Respuesta -1\r\n1 de los detalles de la venta no existen en web" },
};
INSTANTIATE_TEST_SUITE_P(
    Respuestas, RecalculoTest, ::testing::ValuesIn(CasosRecalculo), NombreCaso);

// Of the five lines four are of product 11, and the one of product 12 loses its local product.
// That line is skipped without a word in the result, and four codes are enough for the requests
// that remain.
TEST_F(ReenviarVentasTest, UnaLineaSinProductoLocalNoSeEnvia)
{
    CincoLineas();
    bd.Ejecutar("DELETE FROM IdsArticulos WHERE CIDProducto = 12");
    ResponderRecalculo({ 0, 0, 0, 0 });
    EXPECT_EQ(ReenviarVentas::RecalcularVentaWeb(id, 7001), "La Venta se recalculó con éxito.");
    const std::vector<PeticionRecibida> r = Recalculos();
    ASSERT_EQ(r.size(), 4u);
    for (const PeticionRecibida& p : r)
        EXPECT_EQ(p.Parametro("idProducto")->texto, "11");
}

}
