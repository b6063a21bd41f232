/*
 * Drives the uploads of a sale to the central service and compares what the office ends up holding
 * with the marks, flags and log lines left on the till. The fixture supplies one unsent sale, A15,
 * with products 11 and 12 and a payment of 500, and a fake office that can refuse a call, fail it,
 * or keep it and lose the reply. Most tests arrange one such event, run an upload, often run a
 * second one, and then read both sides. The office numbers orders, lines and payments in a single
 * sequence from 7001, so the expected ids also show the order in which the calls were kept. A sale
 * whose header, lines or payments are not all accepted stays pending, and a later upload completes
 * it without duplicates.
 */
#include "sales/CDPedidos.h"

#include "sales/EnvioVentaPrueba.h"
#include "services/wsComercial.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <QLabel>
#include <QProgressBar>

#include <atomic>
#include <vector>

namespace {

TEST_F(EnvioVentaTest, EnviaEncabezadoConElTipoDeCambioDeLaVentaLineasYPagos)
{
    CDPedidos::EnviarVentaGenerada(id);

    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,pago 500" }));
    const std::vector<PedidoCentral> pedidos = ventas->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].valorTipoCambio, 17.5);
    EXPECT_EQ(pedidos[0].referencia, "A15");
    EXPECT_EQ(pedidos[0].importe, 432.1);
    EXPECT_TRUE(pedidos[0].enviadoContpaqi);
    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_EQ(LineasEnviadas(), QStringList({ "11|1|7002", "12|1|7003" }));
    EXPECT_EQ(PagosEnviados(), QStringList({ "500|1" }));
    EXPECT_TRUE(bd.LogOperaciones().contains("Se Terminó el envio de la venta generada: 15"));
}

TEST_F(EnvioVentaTest, ConIvaIncluidoEnContpaqiElPrecioVaSinImpuestos)
{
    bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                "('TodosLosProductosEnCONTPAQiTienenIVA', '1', 1)");
    bd.Ejecutar("UPDATE IdsEmpresa SET ClaveRegimenFiscal = '626' WHERE IdEmpresa = 1");
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, IdEmpresa) VALUES (11, 11, 1)");
    bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (11, 'Trasladado', 'IVA', "
                "'Tasa', 0.16, 'Desglosar', 'Afecta SubTotal', 1)");
    // The price of 116 includes the 16% tax and the exchange rate is 1, so the price without tax
    // is 116 / 1.16 = 100.
    bd.Ejecutar("UPDATE IdsPedidosDetalle SET PrecioUnitarioOriginal = 116, "
                "ValorTipoCambioPrecio = 1 WHERE IDPRoducto = 11");
    bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, BuscarImpuestosEn) "
                "VALUES (1, 1, 'Producto / Paquete')");
    // The tax regime and the place where taxes are looked up have just been changed in the tables,
    // so the company is loaded again before the upload uses them.
    CDConfiguracion::CargarEmpresaDelUsuario(UsuarioActual());

    CDPedidos::EnviarVentaGenerada(id);

    const std::vector<PedidoCentral> pedidos = ventas->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    ASSERT_EQ(pedidos[0].lineas.size(), 2u);
    EXPECT_EQ(pedidos[0].lineas[0].precioUnitario, 100);
}

TEST_F(EnvioVentaTest, EncabezadoRechazadoDejaLaVentaPendienteSinLineas)
{
    // The service answers normally here, but with a code other than 0, which counts as a refusal.
    // Without a central id there is no order to attach lines or payments to, so neither is tried.
    central.Responder(
        "wsComercial.asmx", "AgregarPedidoIntegrado2", respuesta { 1, "Cliente bloqueado", "" });

    CDPedidos::EnviarVentaGenerada(id);

    EXPECT_EQ(Marcas(), "0 0 1");
    EXPECT_EQ(Llamadas("AgregarDetallePedidoConDescuento"), 0);
    EXPECT_EQ(Llamadas("AgregarPagoPorPedidoRetId"), 0);
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "No se pudo enviar la venta con Folio = \"A15\":Cliente bloqueado"));
}

// An office refusal of 200 KB whose text dresses itself as log lines: one line of the log,
// escaped and cut.
TEST_F(EnvioVentaTest, UnRechazoForjadoQuedaEnUnaLineaCortaDelLog)
{
    QString forjado = QStringLiteral("Cliente bloqueado");
    while (forjado.size() < 200 * 1024)
        forjado += QStringLiteral("\n16/12/2026 10:00:00-Se Terminó el envio de la venta");
    central.Responder(
        "wsComercial.asmx", "AgregarPedidoIntegrado2", respuesta { 1, forjado, "" });

    CDPedidos::EnviarVentaGenerada(id);

    EXPECT_EQ(Marcas(), "0 0 1");
    const QString log = bd.LogExcepciones();
    // The line break inside the office's text must appear as a backslash and an n, so that the
    // text stays within one entry.
    EXPECT_TRUE(log.contains("No se pudo enviar la venta con Folio = \"A15\":Cliente "
                             "bloqueado\\n16/12/2026 10:00:00-Se Terminó"))
        << log.left(2000).toStdString();
    // The mark gives the length of the whole text, so the log still tells how much was cut off.
    EXPECT_TRUE(log.contains(QStringLiteral("(%1 caracteres)").arg(forjado.size())));
    // Splitting at real line breaks would bring a forged entry out as a line that starts with its
    // own date.
    for (const QString& linea : log.split(u'\n', Qt::SkipEmptyParts)) {
        EXPECT_FALSE(linea.startsWith("16/12/2026 10:00:00-")) << linea.left(200).toStdString();
        // The date (20), the prefix (45), 300 of the office's characters and the length mark.
        EXPECT_LT(linea.size(), 400) << linea.left(200).toStdString();
    }
}

// The refused line uses up no central id, so product 12 gets 7002. The sale keeps its central id
// 7001 together with the pending mark: a later upload continues that order instead of opening
// another, and the hand-over to CONTPAQi waits until nothing is missing.
TEST_F(EnvioVentaTest, LineaRechazadaNoDetieneLasDemasNiLosPagosPeroNoHayEntregaAContpaqi)
{
    ventas->RechazarProducto(11);

    CDPedidos::EnviarVentaGenerada(id);

    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 12,pago 500" }));
    EXPECT_EQ(LineasEnviadas(), QStringList({ "11|0|0", "12|1|7002" }));
    EXPECT_EQ(Marcas(), "0 7001 1");
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 0);
}

TEST_F(EnvioVentaTest, RespuestaDelEncabezadoPerdidaYReenvioDejanUnaVentaCentral)
{
    // The office stores the order but the till never reads its id. That differs from a refusal on
    // the office's side alone: both leave "0 0 1" here.
    central.PerderRespuestas("wsComercial.asmx", "AgregarPedidoIntegrado2");

    CDPedidos::EnviarVentaGenerada(id);

    EXPECT_EQ(Marcas(), "0 0 1");
    EXPECT_EQ(Llamadas("AgregarDetallePedidoConDescuento"), 0);

    // The resend must come back with the id of the order already stored, 7001. A second order
    // would show up as another entry in Central().
    const TRespuesta r = CDPedidos::EnviarVentaSeleccionadaPendienteAWeb(id, "Prueba");

    EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
    EXPECT_EQ(r.ValorRespuesta, "7001");
    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_EQ(PagosEnviados(), QStringList({ "500|1" }));
}

// Each case loses one reply after the central service kept the call; the resend must leave
// every line and payment there once.
struct CasoPerdida : CasoTabla {
    const char* operacion;
};

// The header is not in this table because the test asserts "0 7001 1" after the first upload, and
// with a lost header reply the till would have no id yet. That case has its own test above.
const CasoPerdida casosPerdida[] = {
    { { "PrimeraLinea" }, "AgregarDetallePedidoConDescuento" },
    { { "Pago" }, "AgregarPagoPorPedidoRetId" },
};

class RespuestaPerdidaTest : public EnvioVentaTest,
                             public ::testing::WithParamInterface<CasoPerdida> { };

TEST_P(RespuestaPerdidaTest, ElReenvioNoDuplicaLoQueYaLlego)
{
    central.PerderRespuestas("wsComercial.asmx", GetParam().operacion);
    CDPedidos::EnviarVentaGenerada(id);
    // The header's reply did arrive, so the central id is known and the resend can find out what
    // the order already holds.
    ASSERT_EQ(Marcas(), "0 7001 1");

    const TRespuesta r = CDPedidos::EnviarVentaSeleccionadaPendienteAWeb(id, "Prueba");

    EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(Marcas(), "1 7001 0");
    // The line whose reply was lost must end up marked as well, although the office accepted it
    // during the first upload.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidosDetalle WHERE EnviadoWeb = 1"),
        QStringList({ "2" }));
    EXPECT_EQ(PagosEnviados(), QStringList({ "500|1" }));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RespuestaPerdidaTest, ::testing::ValuesIn(casosPerdida), NombreCaso);

TEST_F(EnvioVentaTest, TrasCancelarYDesmarcarSeEnviaComoPedidoNuevoConTodasSusLineas)
{
    CDPedidos::EnviarVentaGenerada(id);
    ASSERT_EQ(Marcas(), "1 7001 0");
    // The order is cancelled directly at the service, so the till's marks stay as they were until
    // the next call clears them.
    ASSERT_EQ(wsComercial::GetwsComercialSoap().CancelarPedido(7001).idRespuesta, 0);

    CDPedidos::DesmarcarPedidoComoEnviado(id, "ReenviarVentas");
    EXPECT_EQ(Marcas(), "0 0 0");
    const TRespuesta r = CDPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb(id, "ReenviarVentas");

    EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
    // The first upload used 7001 to 7004 for its header, two lines and payment. The new order
    // therefore starts at 7005 and its lines take 7006 and 7007, which also shows that the old
    // line marks did not hold them back.
    EXPECT_EQ(r.ValorRespuesta, "7005");
    EXPECT_EQ(Central(),
        QStringList({ "7001,cancelado,linea 11,linea 12,pago 500",
            "7005,vigente,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(LineasEnviadas(), QStringList({ "11|1|7006", "12|1|7007" }));
    EXPECT_EQ(PagosEnviados(), QStringList({ "500|1" }));
}

TEST_F(EnvioVentaTest, VentaInexistenteNoEnviaNada)
{
    // The fixture makes a single sale, so the next id has no row. The error must come before any
    // request leaves the till.
    const TRespuesta r = CDPedidos::EnviarVentaSeleccionadaPendienteAWeb(id + 1, "Prueba");

    EXPECT_EQ(r.IdRespuesta, -1);
    EXPECT_EQ(r.MensajeRespuesta, "No se encontró la venta seleccionada.");
    EXPECT_EQ(central.Peticiones().size(), 0u);
}

// The run over the pending sales: the sale made in the fixture is left pending.
class PendientesTest : public EnvioVentaTest {
protected:
    void SetUp() override
    {
        EnvioVentaTest::SetUp();
        bd.Ejecutar("UPDATE IdsPedidos SET Pendiente = 1");
    }

    // A second unsent payment of 100 after the first.
    void SegundoPago()
    {
        // Copying the payment's own row keeps the sale, order number and payment form equal, so
        // the two payments differ in their amount.
        bd.Ejecutar("INSERT INTO idsMovtosVentas (IdVenta, NumeroOrdenPedido, TipoMovimiento, "
                    "Referencia, ImporteMovimiento, TipoPago, EnviadoWeb) SELECT IdVenta, "
                    "NumeroOrdenPedido, TipoMovimiento, Referencia, 100, TipoPago, 0 FROM "
                    "idsMovtosVentas WHERE TipoMovimiento = 'A'");
    }
};

TEST_F(PendientesTest, TodoAceptadoSaleDePendientesConUnaEntregaAContpaqiSinLaLineaDeBaja)
{
    // A line with Baja set is neither sent nor counted as missing: the sale completes while that
    // line keeps its marks at 0.
    bd.Ejecutar("UPDATE IdsPedidosDetalle SET Baja = 1 WHERE IDPRoducto = 12");

    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,pago 500" }));
    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_EQ(LineasEnviadas(), QStringList({ "11|1|7002", "12|0|0" }));
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 1);
    const QString log = bd.LogOperaciones();
    EXPECT_TRUE(log.contains("Se inició la sincronización de ventas pendietes"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Se terminó la sincronización de ventas pendietes"))
        << log.toStdString();

    // The second run finds nothing pending, so the counts of calls must stay at one.
    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Llamadas("AgregarPedidoIntegrado2"), 1);
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 1);
}

// With the connection setting at 0 the sale still completes and leaves the pending list; just the
// hand-over is left out.
TEST_F(PendientesTest, SinConexionContpaqiNoHayEntrega)
{
    bd.Ejecutar("UPDATE Configuraciones SET Valor = '0' WHERE Configuracion = 'ConexionCONTPAQi'");

    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 0);
}

TEST_F(PendientesTest, EncabezadoRechazadoNoEnviaLineasNiDejaRastro)
{
    central.Responder(
        "wsComercial.asmx", "AgregarPedidoIntegrado2", respuesta { 1, "Cliente bloqueado", "" });

    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Marcas(), "0 0 1");
    EXPECT_EQ(Llamadas("AgregarDetallePedidoConDescuento"), 0);
    EXPECT_EQ(Llamadas("AgregarPagoPorPedidoRetId"), 0);
    // EnviarVentaGenerada logs the same refusal, but this run leaves the sale pending without a
    // word in the exception log.
    EXPECT_FALSE(bd.LogExcepciones().contains("Cliente bloqueado"));
}

TEST_F(PendientesTest, LineaRechazadaLasDemasYLosPagosVanYQuedaPendiente)
{
    ventas->RechazarProducto(11);

    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 12,pago 500" }));
    EXPECT_EQ(LineasEnviadas(), QStringList({ "11|0|0", "12|1|7002" }));
    EXPECT_EQ(Marcas(), "0 7001 1");
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 0);
}

// A payment that fails stops the payments after it, unlike a refused line, which lets the others
// go on. One call for two payments shows that the 100 was not tried. The IdVenta in the logged
// text is the central id, 7001.
TEST_F(PendientesTest, PagoQueFallaDetieneLosDemasYQuedaPendiente)
{
    SegundoPago();
    central.Fallar("wsComercial.asmx", "AgregarPagoPorPedidoRetId", Fallo::FalloSoap);

    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Llamadas("AgregarPagoPorPedidoRetId"), 1);
    EXPECT_EQ(PagosEnviados(), QStringList({ "500|0", "100|0" }));
    EXPECT_EQ(Marcas(), "0 7001 1");
    EXPECT_TRUE(
        bd.LogExcepciones().contains("Error al enviar pagos por pedido pendientes: IdVenta: 7001"));
}

TEST_F(PendientesTest, PagoDeFormaDesconocidaVaConFormaCero)
{
    bd.Ejecutar("UPDATE idsMovtosVentas SET TipoPago = 'Trueque' WHERE TipoMovimiento = 'A'");

    CDPedidos::EnviarPedidosPendientes();

    const std::vector<PeticionRecibida> peticiones = central.Peticiones();
    const auto pago = std::find_if(peticiones.begin(), peticiones.end(),
        [](const PeticionRecibida& p) { return p.operacion == "AgregarPagoPorPedidoRetId"; });
    ASSERT_NE(pago, peticiones.end());
    // A payment form that cannot be matched goes up as 0 and does not hold the sale back.
    EXPECT_EQ(pago->Parametro("idFormaPago")->texto, "0");
    EXPECT_EQ(Marcas(), "1 7001 0");
}

// Replies lost after the central service kept the call: the rerun leaves one central sale
// with each line and payment once, and the header and discount go once they were accepted.
struct CasoRepeticion : CasoTabla {
    const char* operacion;
    // Header calls over both runs: 2 when the header's own reply was lost, since it must be asked
    // again, and 1 when the till already had the id.
    int encabezados;
};

const CasoRepeticion casosRepeticion[] = {
    { { "Encabezado" }, "AgregarPedidoIntegrado2", 2 },
    { { "Linea" }, "AgregarDetallePedidoConDescuento", 1 },
    { { "Pago" }, "AgregarPagoPorPedidoRetId", 1 },
};

class RepeticionPendientesTest : public PendientesTest,
                                 public ::testing::WithParamInterface<CasoRepeticion> { };

TEST_P(RepeticionPendientesTest, LaRepeticionNoDuplicaNada)
{
    central.PerderRespuestas("wsComercial.asmx", GetParam().operacion);
    CDPedidos::EnviarPedidosPendientes();
    // The last character is the pending mark. The rest differs between the cases, because a lost
    // header reply leaves no central id.
    ASSERT_EQ(Marcas().back(), u'1');

    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_EQ(Llamadas("AgregarPedidoIntegrado2"), GetParam().encabezados);
    // The discount is sent once over both runs, whichever reply was lost.
    EXPECT_EQ(Llamadas("ActualizarPorcDescuento"), 1);
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RepeticionPendientesTest, ::testing::ValuesIn(casosRepeticion), NombreCaso);

TEST_F(PendientesTest, VentaDuplicadaConDosDeTresLineasCentralesEnviaSoloLaTercera)
{
    // The third line is a full copy of product 12's row, made in a temporary table so that its id
    // can be changed before it goes back; inserted directly, it would repeat an existing id.
    bd.Ejecutar(
        "CREATE TEMP TABLE Tercera AS SELECT * FROM IdsPedidosDetalle WHERE IDPRoducto = 12");
    // Baja keeps product 13 out of the first run, so the office gets two of the three lines.
    bd.Ejecutar("UPDATE Tercera SET ID = (SELECT MAX(ID) + 1 FROM IdsPedidosDetalle), "
                "IDPRoducto = 13, Baja = 1");
    bd.Ejecutar("INSERT INTO IdsPedidosDetalle SELECT * FROM Tercera");
    CDPedidos::EnviarPedidosPendientes();
    ASSERT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,pago 500" }));
    // The local marks were lost; the third line is back in the sale.
    bd.Ejecutar("UPDATE IdsPedidos SET Enviado = 0, IDPedido = 0, Pendiente = 1");
    bd.Ejecutar("UPDATE IdsPedidosDetalle SET EnviadoWeb = 0, IDPEdidoDetalle = 0, Baja = 0");
    bd.Ejecutar("UPDATE idsMovtosVentas SET EnviadoWeb = 0, IdPagoWeb = 0");

    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,linea 13,pago 500" }));
    EXPECT_EQ(Marcas(), "1 7001 0");
    // Products 11 and 12 get back the ids the office gave them at first. Product 13 takes 7005,
    // since the payment had used 7004.
    EXPECT_EQ(LineasEnviadas(), QStringList({ "11|1|7002", "12|1|7003", "13|1|7005" }));
    EXPECT_EQ(PagosEnviados(), QStringList({ "500|1" }));
}

// This run takes a sale that is neither sent nor pending. Once it has gone up, the second run has
// nothing to take.
TEST_F(EnvioVentaTest, APosDemandaEnviaLaVentaNoEnviadaUnaSolaVez)
{
    ASSERT_EQ(Marcas(), "0 0 0");

    CDPedidos::EnviarVentasAPosDemanda();
    CDPedidos::EnviarVentasAPosDemanda();

    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_EQ(Llamadas("AgregarPedidoIntegrado2"), 1);
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 1);
    EXPECT_TRUE(bd.LogOperaciones().contains("Se terminó la sincronización de ventas"));
}

TEST_F(EnvioVentaTest, APosDemandaEncabezadoRechazadoLaDejaParaLasPendientes)
{
    central.Responder(
        "wsComercial.asmx", "AgregarPedidoIntegrado2", respuesta { 1, "Cliente bloqueado", "" });

    CDPedidos::EnviarVentasAPosDemanda();

    // The pending mark moves the sale from the list of this run to the one that
    // EnviarPedidosPendientes works through.
    EXPECT_EQ(Marcas(), "0 0 1");
    EXPECT_EQ(Llamadas("AgregarDetallePedidoConDescuento"), 0);
}

// The five uploads of a sale, as their callers start them; the selected ones come from a screen
// with the caller text "Prueba". The pending ones find the sale pending.
enum class Subida { Generada, Pendientes, Pendiente, NoEnviada, Demanda };

// The id matters to three of the uploads; Pendientes and Demanda work through a list and ignore
// it, so with them the marks in the table decide which sales go up.
void Subir(Subida subida, int id)
{
    switch (subida) {
    case Subida::Generada:
        CDPedidos::EnviarVentaGenerada(id);
        break;
    case Subida::Pendientes:
        CDPedidos::EnviarPedidosPendientes();
        break;
    case Subida::Pendiente:
        CDPedidos::EnviarVentaSeleccionadaPendienteAWeb(id, "Prueba");
        break;
    case Subida::NoEnviada:
        CDPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb(id, "Prueba");
        break;
    case Subida::Demanda:
        CDPedidos::EnviarVentasAPosDemanda();
        break;
    }
}

// Decides both which sales need the pending mark before the upload and which of the two result
// flags it writes.
bool DeLaListaPendiente(Subida subida)
{
    return subida == Subida::Pendientes || subida == Subida::Pendiente;
}

// The flag that tells how the upload's last sale went, and the one it must leave alone.
bool Bandera(Subida subida)
{
    return DeLaListaPendiente(subida) ? EstadoSincronizacion().EnvioPendienteCorrecto()
                                      : EstadoSincronizacion().EnvioVentaCorrecto();
}

bool OtraBandera(Subida subida)
{
    return DeLaListaPendiente(subida) ? EstadoSincronizacion().EnvioVentaCorrecto()
                                      : EstadoSincronizacion().EnvioPendienteCorrecto();
}

// The flags set as an earlier upload leaves them.
void Anotar(Subida subida, bool bandera, bool otra)
{
    // For an upload from the pending list, bandera goes to the pending flag and otra to the sale
    // flag; for the others the two change places.
    const bool pendiente = DeLaListaPendiente(subida);
    EstadoSincronizacion().AnotarEnvioPendiente(pendiente ? bandera : otra);
    EstadoSincronizacion().AnotarEnvioVenta(pendiente ? otra : bandera);
}

class SubidaTest : public EnvioVentaTest {
protected:
    // The uploads outside the pending list need the mark at 0, as the fixture leaves it. The
    // update has no condition, so it reaches whatever sales exist when it is called.
    void Preparar(Subida subida) const
    {
        if (DeLaListaPendiente(subida))
            bd.Ejecutar("UPDATE IdsPedidos SET Pendiente = 1");
    }

    // The exception-log messages, without their time stamps ("dd/mm/yyyy hh:nn:ss-").
    QStringList LineasLogExcepciones() const
    {
        QStringList lineas;
        for (const QString& linea : bd.LogExcepciones().split("\r\n", Qt::SkipEmptyParts))
            lineas.append(linea.mid(20));
        return lineas;
    }

    // Takes the first match, so it suits tests with a single sale; without a match the text is
    // empty.
    QString IdLinea(int idProducto) const
    {
        return bd
            .Filas("SELECT ID FROM IdsPedidosDetalle WHERE IDPRoducto = "
                + QString::number(idProducto))
            .value(0);
    }
};

struct CasoTodoAceptado : CasoTabla {
    Subida subida;
    const char* dispositivo; // idDispositivo of the header
};

// The device text follows the list the sale comes from: both pending uploads send one text and the
// other three send another.
const CasoTodoAceptado casosTodoAceptado[] = {
    { { "Generada" }, Subida::Generada, "WINDOWS" },
    { { "Pendientes" }, Subida::Pendientes, "Vur Uduverededar" },
    { { "PendienteSeleccionada" }, Subida::Pendiente, "Vur Uduverededar" },
    { { "NoEnviadaSeleccionada" }, Subida::NoEnviada, "WINDOWS" },
    { { "APosDemanda" }, Subida::Demanda, "WINDOWS" },
};

class TodoAceptadoTest : public SubidaTest,
                         public ::testing::WithParamInterface<CasoTodoAceptado> { };

TEST_P(TodoAceptadoTest, LaBanderaQuedaArribaYElEncabezadoLlevaSuDispositivo)
{
    const Subida subida = GetParam().subida;
    Preparar(subida);
    // Both flags start down, so the one found up must have been raised by this upload, and the
    // other one shows that it was left alone.
    Anotar(subida, false, false);

    Subir(subida, id);

    EXPECT_TRUE(Bandera(subida));
    EXPECT_FALSE(OtraBandera(subida));
    EXPECT_EQ(Marcas(), "1 7001 0");
    const std::vector<PeticionRecibida> peticiones = central.Peticiones();
    const auto encabezado = std::find_if(peticiones.begin(), peticiones.end(),
        [](const PeticionRecibida& p) { return p.operacion == "AgregarPedidoIntegrado2"; });
    ASSERT_NE(encabezado, peticiones.end());
    EXPECT_EQ(encabezado->Texto("idDispositivo"), GetParam().dispositivo);
    EXPECT_EQ(LineasLogExcepciones(), QStringList());
    // Handed to the accounting system once, after the upload completed.
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 1);
    // The hand-over must be the last request, after the lines and payments it depends on.
    EXPECT_EQ(peticiones.back().operacion, "EnviarCONTPAQiComercial");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TodoAceptadoTest, ::testing::ValuesIn(casosTodoAceptado), NombreCaso);

// A sale picked on a screen whose upload breaks off is not handed to the accounting system; the
// pick that completes it hands it over once.
TEST_F(SubidaTest, SeleccionadaIncompletaSeEntregaAContpaqiSoloAlCompletarse)
{
    // The office keeps the line but the till takes it as failed, so the first pick ends with an
    // error and leaves the sale pending. That is why the second pick uses the pending upload.
    central.PerderRespuestas("wsComercial.asmx", "AgregarDetallePedidoConDescuento");

    const TRespuesta primera = CDPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb(id, "Prueba");

    EXPECT_EQ(primera.IdRespuesta, -1);
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 0);
    const TRespuesta segunda = CDPedidos::EnviarVentaSeleccionadaPendienteAWeb(id, "Prueba");
    EXPECT_EQ(segunda.IdRespuesta, 0) << segunda.MensajeRespuesta.toStdString();
    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 1);
    EXPECT_TRUE(ventas->Pedidos()[0].enviadoContpaqi);
}

// A failed step of each upload: its exception-log lines ({orden} the order number, {linea} the
// local id of product 11's line, {clase} and {falla} the class and text of the service fault),
// the sale left pending and the upload's flag down.
enum class Evento { EncabezadoRechazado, EncabezadoFalla, LineaRechazada, LineaFalla };

struct CasoLog : CasoTabla {
    Subida subida;
    Evento evento;
    const char* log; // lines separated by '\n'; empty: nothing logged
};

// The braces are filled in by the test, since the line's local id is not known until the sale
// exists.
const char* const ExcepcionEnvio
    = "Ocurrió una excepción en el proceso de envio de ventas: {clase} : {falla}";
// Shared by the on-demand run and the pick of an unsent sale: at the line stage neither text
// carries the screen's "Prueba", unlike the header texts of that pick.
const char* const LineaRechazadaSeleccion
    = "No se pudo enviar el detalle de la venta con Folio = \"{orden}\". IdDetalle: {linea}. "
      "EnviarVentasAPOSDemandaProducto no registrado";
const char* const LineaFallaSeleccion = "Error al enviar el detalle de la venta con Folio : "
                                        "{orden} IdDetalle: {linea}. "
                                        "EnviarVentasAPOSDemanda{falla}";
// Shared by the run over the pending sales and the pick of a single pending one.
const char* const LineaFallaPendiente
    = "Error al enviar Detalle Pedidos Pendientes: Venta: {orden} IdDetalle: {linea} {falla}";

// Five uploads by four events. The two pending uploads expect nothing in the log when the office
// refuses a header or a line, while a fault is logged by all five.
const CasoLog casosLog[] = {
    { { "GeneradaEncabezadoRechazado" }, Subida::Generada, Evento::EncabezadoRechazado,
        "No se pudo enviar la venta con Folio = \"{orden}\":Cliente bloqueado" },
    { { "GeneradaEncabezadoFalla" }, Subida::Generada, Evento::EncabezadoFalla, ExcepcionEnvio },
    { { "GeneradaLineaRechazada" }, Subida::Generada, Evento::LineaRechazada,
        "No se pudo enviar el detalle de la venta con Folio = \"{orden}\":Producto no registrado" },
    { { "GeneradaLineaFalla" }, Subida::Generada, Evento::LineaFalla, ExcepcionEnvio },
    { { "PendientesEncabezadoRechazado" }, Subida::Pendientes, Evento::EncabezadoRechazado, "" },
    { { "PendientesEncabezadoFalla" }, Subida::Pendientes, Evento::EncabezadoFalla,
        "Error al enviar el encabezado de la venta: {orden} {falla}" },
    { { "PendientesLineaRechazada" }, Subida::Pendientes, Evento::LineaRechazada, "" },
    { { "PendientesLineaFalla" }, Subida::Pendientes, Evento::LineaFalla, LineaFallaPendiente },
    { { "PendienteEncabezadoRechazado" }, Subida::Pendiente, Evento::EncabezadoRechazado, "" },
    { { "PendienteEncabezadoFalla" }, Subida::Pendiente, Evento::EncabezadoFalla,
        "Error al enviar el encabezado de la venta: {orden} {falla}" },
    { { "PendienteLineaRechazada" }, Subida::Pendiente, Evento::LineaRechazada, "" },
    { { "PendienteLineaFalla" }, Subida::Pendiente, Evento::LineaFalla, LineaFallaPendiente },
    { { "NoEnviadaEncabezadoRechazado" }, Subida::NoEnviada, Evento::EncabezadoRechazado,
        "Error al enviar el encabezado de la venta {orden}: Prueba Cliente bloqueado" },
    { { "NoEnviadaEncabezadoFalla" }, Subida::NoEnviada, Evento::EncabezadoFalla,
        "Error al enviar el encabezado de la venta: {orden} Prueba {falla}" },
    { { "NoEnviadaLineaRechazada" }, Subida::NoEnviada, Evento::LineaRechazada,
        LineaRechazadaSeleccion },
    { { "NoEnviadaLineaFalla" }, Subida::NoEnviada, Evento::LineaFalla, LineaFallaSeleccion },
    { { "DemandaEncabezadoRechazado" }, Subida::Demanda, Evento::EncabezadoRechazado,
        "Error al enviar el encabezado de la venta: {orden} EnviarVentasAPOSDemanda. Cliente "
        "bloqueado" },
    { { "DemandaEncabezadoFalla" }, Subida::Demanda, Evento::EncabezadoFalla,
        "Error al enviar el encabezado de la venta: {orden} EnviarVentasAPOSDemanda. {falla}" },
    { { "DemandaLineaRechazada" }, Subida::Demanda, Evento::LineaRechazada,
        LineaRechazadaSeleccion },
    { { "DemandaLineaFalla" }, Subida::Demanda, Evento::LineaFalla, LineaFallaSeleccion },
};

class LogSubidaTest : public SubidaTest, public ::testing::WithParamInterface<CasoLog> {
protected:
    // A refusal is a normal answer that carries an error, and a fault reaches the till as an
    // exception. The uploads log the two differently, so each step needs both.
    void Provocar(Evento evento)
    {
        switch (evento) {
        case Evento::EncabezadoRechazado:
            central.Responder("wsComercial.asmx", "AgregarPedidoIntegrado2",
                respuesta { 1, "Cliente bloqueado", "" });
            break;
        case Evento::EncabezadoFalla:
            central.Fallar("wsComercial.asmx", "AgregarPedidoIntegrado2", Fallo::FalloSoap);
            break;
        case Evento::LineaRechazada:
            ventas->RechazarProducto(11);
            break;
        case Evento::LineaFalla:
            central.Fallar(
                "wsComercial.asmx", "AgregarDetallePedidoConDescuento", Fallo::FalloSoap);
            break;
        }
    }
};

TEST_P(LogSubidaTest, RegistraSuTextoYDejaLaVentaPendiente)
{
    const CasoLog& caso = GetParam();
    // Only product 11's line goes up.
    bd.Ejecutar("UPDATE IdsPedidosDetalle SET Baja = 1 WHERE IDPRoducto = 12");
    Preparar(caso.subida);
    Provocar(caso.evento);
    // The flag starts up, so finding it down afterwards shows that this failure lowered it. The
    // other flag is written back with its own value.
    Anotar(caso.subida, true, OtraBandera(caso.subida));

    Subir(caso.subida, id);

    const QString esperado
        = QString::fromUtf8(caso.log)
              .replace("{orden}", "A15")
              .replace("{linea}", IdLinea(11))
              .replace("{clase}", "soap::EFalloSoap")
              .replace("{falla}", "Error del servicio central (falla programada)");
    // Whole lists are compared, so an extra log line fails the test too. Skipping empty parts
    // turns an empty expected text into an empty list.
    EXPECT_EQ(LineasLogExcepciones(), esperado.split(u'\n', Qt::SkipEmptyParts));
    EXPECT_EQ(Marcas().back(), u'1');
    EXPECT_FALSE(Bandera(caso.subida));
}

INSTANTIATE_TEST_SUITE_P(Casos, LogSubidaTest, ::testing::ValuesIn(casosLog), NombreCaso);

TEST_F(SubidaTest, GeneradaCuyoPagoFallaTerminaSinEntregaNiLineaDeCierre)
{
    central.Fallar("wsComercial.asmx", "AgregarPagoPorPedidoRetId", Fallo::FalloSoap);
    // The synchronisation state goes through a start and an end first, so that what is read from
    // it below does not depend on an earlier test.
    EstadoSincronizacion().EmpezarSincronizacion();
    EstadoSincronizacion().TerminarSincronizacion();

    CDPedidos::EnviarVentaGenerada(id);

    EXPECT_EQ(LineasLogExcepciones(),
        QStringList({ "Ocurrió una excepción al enviar el pago de la venta con Folio = \"A15\": "
                      "soap::EFalloSoap: Error del servicio central (falla programada)" }));
    EXPECT_EQ(Marcas(), "0 7001 1");
    EXPECT_FALSE(EstadoSincronizacion().EnvioVentaCorrecto());
    EXPECT_FALSE(EstadoSincronizacion().ContinuarSincronizacion());
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 0);
    const QString operaciones = bd.LogOperaciones();
    EXPECT_TRUE(operaciones.contains("Se inició el envio de la venta generada: 15"));
    // The log of operations shows the start but not the end: the closing line is kept for an
    // upload that got through its payments.
    EXPECT_FALSE(operaciones.contains("Se Terminó el envio de la venta generada"));
}

TEST_F(SubidaTest, PagoPendienteAceptadoQueNoSePuedeMarcarSeConciliaEnLaSiguienteVuelta)
{
    bd.Ejecutar("UPDATE IdsPedidos SET Pendiente = 1");
    // The trigger blocks just the marking of the payment. The office has already accepted it as
    // 7004, so the two sides disagree until a later run settles it.
    bd.Ejecutar("CREATE TRIGGER PagoBloqueado BEFORE UPDATE OF EnviadoWeb ON idsMovtosVentas "
                "BEGIN SELECT RAISE(ABORT, 'pago bloqueado'); END");

    CDPedidos::EnviarPedidosPendientes();

    const QStringList log = LineasLogExcepciones();
    ASSERT_EQ(log.size(), 1) << log.join('\n').toStdString();
    EXPECT_TRUE(log[0].startsWith(
        "Error al marcar con enviado el pago pendiente: IdVenta: 7001 IdPagoWeb:7004 "))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].contains("pago bloqueado")) << log[0].toStdString();
    // The payment's mark is missing, so the sale must stay pending even though the office holds
    // all of it.
    EXPECT_EQ(Marcas(), "0 7001 1");
    EXPECT_FALSE(EstadoSincronizacion().EnvioPendienteCorrecto());

    bd.Ejecutar("DROP TRIGGER PagoBloqueado");
    // This run must recognise the payment at the office and mark it here; sending it again would
    // show a second "pago 500".
    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(PagosEnviados(), QStringList({ "500|1" }));
    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_TRUE(EstadoSincronizacion().EnvioPendienteCorrecto());
}

// Two sales in one run: the flag tells how the second went.
struct CasoUltimaVenta : CasoTabla {
    Subida subida;
    bool fallaLaSegunda; // else the first one's header reply is lost
};

const CasoUltimaVenta casosUltimaVenta[] = {
    { { "PendientesFallaLaPrimera" }, Subida::Pendientes, false },
    { { "PendientesFallaLaSegunda" }, Subida::Pendientes, true },
    { { "DemandaFallaLaPrimera" }, Subida::Demanda, false },
    { { "DemandaFallaLaSegunda" }, Subida::Demanda, true },
};

class UltimaVentaTest : public SubidaTest,
                        public ::testing::WithParamInterface<CasoUltimaVenta> { };

TEST_P(UltimaVentaTest, LaBanderaGuardaElResultadoDeLaUltimaVenta)
{
    const CasoUltimaVenta& caso = GetParam();
    ASSERT_EQ(CDPedidos::GeneraVenta(venta, enCurso).IdRespuesta, 0);
    const int segunda = enCurso.IdVentaActual;
    // The mark is set after the second sale exists, because the update must reach both.
    Preparar(caso.subida);
    if (caso.fallaLaSegunda) {
        // Both sales come from the same data, so the second one's product 11 becomes 13. Refusing
        // 13 then hits that sale alone.
        bd.Ejecutar("UPDATE IdsPedidosDetalle SET IDPRoducto = 13 WHERE IDPRoducto = 11 AND "
                    "IDPEd = "
            + QString::number(segunda));
        ventas->RechazarProducto(13);
    } else
        central.PerderRespuestas("wsComercial.asmx", "AgregarPedidoIntegrado2");

    Subir(caso.subida, id);

    EXPECT_EQ(bool(Bandera(caso.subida)), !caso.fallaLaSegunda);
    // Each sale keeps its own mark: the one that failed stays pending, whatever became of the
    // other and of the flag.
    EXPECT_EQ(bd.Filas("SELECT Pendiente FROM IdsPedidos ORDER BY ID"),
        QStringList({ caso.fallaLaSegunda ? "0" : "1", caso.fallaLaSegunda ? "1" : "0" }));
}

INSTANTIATE_TEST_SUITE_P(Casos, UltimaVentaTest, ::testing::ValuesIn(casosUltimaVenta), NombreCaso);

// The synchronisation panel follows the runs over a list: the label, the bar's maximum and
// the value of each sale in turn.
struct CasoAvance : CasoTabla {
    Subida subida;
    int ventas;
    const char* etiqueta;
    int maximo;
    std::vector<int> valores;
};

// With three sales both runs show 0, 1 and 2, but the maximum is the number of sales, 3, for the
// pending run and one less, 2, for the on-demand run. Without sales the label and the bar must
// stay as they were, "Antes" and 50.
const CasoAvance casosAvance[] = {
    { { "Pendientes" }, Subida::Pendientes, 3, "Sincronizando Ventas Pendientes", 3, { 0, 1, 2 } },
    { { "Demanda" }, Subida::Demanda, 3, "Sincronizando Ventas", 2, { 0, 1, 2 } },
    { { "PendientesSinVentas" }, Subida::Pendientes, 0, "Antes", 50, {} },
    { { "DemandaSinVentas" }, Subida::Demanda, 0, "Antes", 50, {} },
};

class AvanceSubidaTest : public SubidaTest, public ::testing::WithParamInterface<CasoAvance> { };

TEST_P(AvanceSubidaTest, LaBarraAvanzaUnaVentaALaVez)
{
    const CasoAvance& caso = GetParam();
    // Starts at 1 because the fixture has already made one sale.
    for (int i = 1; i < caso.ventas; ++i)
        ASSERT_EQ(CDPedidos::GeneraVenta(venta, enCurso).IdRespuesta, 0);
    // With the sent mark up and the pending mark at 0, the fixture's sale belongs to neither list,
    // which leaves the run without work.
    if (caso.ventas == 0)
        bd.Ejecutar("UPDATE IdsPedidos SET Enviado = 1, IDPedido = 7000");
    else
        Preparar(caso.subida);
    ventana.lblMensajeSinc->setText("Antes");
    ventana.ProgressBar1->setRange(0, 50);
    // After a reset the bar holds no value within its range, so setting 0 counts as a change and
    // is signalled. Starting from 0, the first sale's step would go unseen.
    ventana.ProgressBar1->reset();
    std::vector<int> valores;
    QObject::connect(ventana.ProgressBar1, &QProgressBar::valueChanged,
        [&valores](int valor) { valores.push_back(valor); });

    Subir(caso.subida, id);

    EXPECT_EQ(ventana.lblMensajeSinc->text(), caso.etiqueta);
    EXPECT_EQ(ventana.ProgressBar1->maximum(), caso.maximo);
    EXPECT_EQ(valores, caso.valores);
    EXPECT_EQ(ventas->Pedidos().size(), size_t(caso.ventas));
}

INSTANTIATE_TEST_SUITE_P(Casos, AvanceSubidaTest, ::testing::ValuesIn(casosAvance), NombreCaso);

// A failure outside a sale's own steps (here the CONTPAQi setting cannot be read) ends the run:
// the on-demand run stops the synchronisation without its closing line, the pending run logs
// and still closes.
struct CasoCorte : CasoTabla {
    // The field continua has two uses: whether the closing line is written and whether the
    // synchronisation may go on.
    Subida subida;
    const char* prefijo;
    const char* cierre;
    bool continua;
    const char* marcas; // the pending run cleared the mark before it read the setting
};

// The closing text of the on-demand run is the beginning of the pending run's one, so it is
// matched together with its line end. The marks show how far each run came: both had sent the
// sale, but the on-demand run failed before it cleared the pending mark.
const CasoCorte casosCorte[] = {
    { { "Pendientes" }, Subida::Pendientes, "Ocurrio un error al enviar Pedidos Pendientes: ",
        "Se terminó la sincronización de ventas pendietes", true, "1 7001 0" },
    { { "Demanda" }, Subida::Demanda,
        "Ocurrió una excepción en el proceso de envio de ventas: EDatabaseError : ",
        "Se terminó la sincronización de ventas\r\n", false, "1 7001 1" },
};

class CorteSubidaTest : public SubidaTest, public ::testing::WithParamInterface<CasoCorte> { };

TEST_P(CorteSubidaTest, UnaFallaFueraDeLaVentaTerminaLaVuelta)
{
    const CasoCorte& caso = GetParam();
    Preparar(caso.subida);
    // Without this table the CONTPAQi setting cannot be read. The sale's header, lines and payment
    // still go up, so the failure falls after them and outside their own error handling.
    bd.Ejecutar("DROP TABLE Configuraciones");
    EstadoSincronizacion().EmpezarSincronizacion();
    EstadoSincronizacion().TerminarSincronizacion();
    Anotar(caso.subida, true, OtraBandera(caso.subida));

    Subir(caso.subida, id);

    const QStringList log = LineasLogExcepciones();
    ASSERT_FALSE(log.isEmpty());
    // The failure must be the last entry; earlier ones are allowed and not compared.
    EXPECT_TRUE(log.back().startsWith(caso.prefijo)) << log.back().toStdString();
    EXPECT_EQ(bd.LogOperaciones().contains(caso.cierre), caso.continua);
    EXPECT_EQ(bool(EstadoSincronizacion().ContinuarSincronizacion()), caso.continua);
    // The flag goes down although the office has the whole sale, because the run itself did not
    // end well.
    EXPECT_FALSE(Bandera(caso.subida));
    EXPECT_EQ(Marcas(), caso.marcas);
}

INSTANTIATE_TEST_SUITE_P(Casos, CorteSubidaTest, ::testing::ValuesIn(casosCorte), NombreCaso);

}
