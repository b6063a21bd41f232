#include "sales/CDPedidos.h"

#include "sales/EnvioVentaPrueba.h"
#include "services/wsComercial.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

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
    bd.Ejecutar("UPDATE IdsPedidosDetalle SET PrecioUnitarioOriginal = 116, "
                "ValorTipoCambioPrecio = 1 WHERE IDPRoducto = 11");
    EmpresaExtraActual.BuscarImpuestosEn = "Producto / Paquete";

    CDPedidos::EnviarVentaGenerada(id);

    const std::vector<PedidoCentral> pedidos = ventas->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    ASSERT_EQ(pedidos[0].lineas.size(), 2u);
    EXPECT_EQ(pedidos[0].lineas[0].precioUnitario, 100);
}

TEST_F(EnvioVentaTest, EncabezadoRechazadoDejaLaVentaPendienteSinLineas)
{
    central.Responder(
        "wsComercial.asmx", "AgregarPedidoIntegrado2", respuesta { 1, "Cliente bloqueado", "" });

    CDPedidos::EnviarVentaGenerada(id);

    EXPECT_EQ(Marcas(), "0 0 1");
    EXPECT_EQ(Llamadas("AgregarDetallePedidoConDescuento"), 0);
    EXPECT_EQ(Llamadas("AgregarPagoPorPedidoRetId"), 0);
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "No se pudo enviar la venta con Folio = \"A15\":Cliente bloqueado"));
}

TEST_F(EnvioVentaTest, LineaRechazadaNoDetieneLasDemasNiLosPagosPeroNoHayEntregaAContpaqi)
{
    ventas->RechazarProducto(11);

    CDPedidos::EnviarVentaGenerada(id);

    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 12,pago 500" }));
    EXPECT_EQ(LineasEnviadas(), QStringList({ "11|0|0", "12|1|7002" }));
    EXPECT_EQ(Marcas(), "1 7001 1");
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 0);
}

TEST_F(EnvioVentaTest, RespuestaDelEncabezadoPerdidaYReenvioDejanUnaVentaCentral)
{
    central.PerderRespuestas("wsComercial.asmx", "AgregarPedidoIntegrado2");

    CDPedidos::EnviarVentaGenerada(id);

    EXPECT_EQ(Marcas(), "0 0 1");
    EXPECT_EQ(Llamadas("AgregarDetallePedidoConDescuento"), 0);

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
    ASSERT_EQ(Marcas(), "1 7001 1");

    const TRespuesta r = CDPedidos::EnviarVentaSeleccionadaPendienteAWeb(id, "Prueba");

    EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(Marcas(), "1 7001 0");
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
    ASSERT_EQ(wsComercial::GetwsComercialSoap().CancelarPedido(7001).idRespuesta, 0);

    CDPedidos::DesmarcarPedidoComoEnviado(id, "ReenviarVentas");
    EXPECT_EQ(Marcas(), "0 0 0");
    const TRespuesta r = CDPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb(id, "ReenviarVentas");

    EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
    EXPECT_EQ(r.ValorRespuesta, "7005");
    EXPECT_EQ(Central(),
        QStringList({ "7001,cancelado,linea 11,linea 12,pago 500",
            "7005,vigente,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(LineasEnviadas(), QStringList({ "11|1|7006", "12|1|7007" }));
    EXPECT_EQ(PagosEnviados(), QStringList({ "500|1" }));
}

TEST_F(EnvioVentaTest, VentaInexistenteNoEnviaNada)
{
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
        bd.Ejecutar("INSERT INTO idsMovtosVentas (IdVenta, NumeroOrdenPedido, TipoMovimiento, "
                    "Referencia, ImporteMovimiento, TipoPago, EnviadoWeb) SELECT IdVenta, "
                    "NumeroOrdenPedido, TipoMovimiento, Referencia, 100, TipoPago, 0 FROM "
                    "idsMovtosVentas WHERE TipoMovimiento = 'A'");
    }
};

TEST_F(PendientesTest, TodoAceptadoSaleDePendientesConUnaEntregaAContpaqiSinLaLineaDeBaja)
{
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

    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Llamadas("AgregarPedidoIntegrado2"), 1);
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 1);
}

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
    EXPECT_FALSE(bd.LogExcepciones().contains("Cliente bloqueado"));
}

TEST_F(PendientesTest, LineaRechazadaLasDemasYLosPagosVanYQuedaPendiente)
{
    ventas->RechazarProducto(11);

    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 12,pago 500" }));
    EXPECT_EQ(LineasEnviadas(), QStringList({ "11|0|0", "12|1|7002" }));
    EXPECT_EQ(Marcas(), "1 7001 1");
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 0);
}

TEST_F(PendientesTest, PagoQueFallaDetieneLosDemasYQuedaPendiente)
{
    SegundoPago();
    central.Fallar("wsComercial.asmx", "AgregarPagoPorPedidoRetId", Fallo::FalloSoap);

    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Llamadas("AgregarPagoPorPedidoRetId"), 1);
    EXPECT_EQ(PagosEnviados(), QStringList({ "500|0", "100|0" }));
    EXPECT_EQ(Marcas(), "1 7001 1");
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
    EXPECT_EQ(pago->Parametro("idFormaPago")->texto, "0");
    EXPECT_EQ(Marcas(), "1 7001 0");
}

// Replies lost after the central service kept the call: the rerun leaves one central sale
// with each line and payment once, and the header and discount go once they were accepted.
struct CasoRepeticion : CasoTabla {
    const char* operacion;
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
    ASSERT_EQ(Marcas().back(), u'1');

    CDPedidos::EnviarPedidosPendientes();

    EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_EQ(Llamadas("AgregarPedidoIntegrado2"), GetParam().encabezados);
    EXPECT_EQ(Llamadas("ActualizarPorcDescuento"), 1);
    EXPECT_EQ(Llamadas("EnviarCONTPAQiComercial"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RepeticionPendientesTest, ::testing::ValuesIn(casosRepeticion), NombreCaso);

TEST_F(PendientesTest, VentaDuplicadaConDosDeTresLineasCentralesEnviaSoloLaTercera)
{
    bd.Ejecutar(
        "CREATE TEMP TABLE Tercera AS SELECT * FROM IdsPedidosDetalle WHERE IDPRoducto = 12");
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
    EXPECT_EQ(LineasEnviadas(), QStringList({ "11|1|7002", "12|1|7003", "13|1|7005" }));
    EXPECT_EQ(PagosEnviados(), QStringList({ "500|1" }));
}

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

    EXPECT_EQ(Marcas(), "0 0 1");
    EXPECT_EQ(Llamadas("AgregarDetallePedidoConDescuento"), 0);
}

}
