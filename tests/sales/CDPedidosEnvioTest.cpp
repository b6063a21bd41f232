#include "sales/CDPedidos.h"

#include "fakes/VentasCentrales.h"
#include "sales/EstadoVenta.h"
#include "sales/VentaPagadaPrueba.h"
#include "services/wsComercial.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

namespace {

// A paid sale of two lines (products 11 and 12) and a cash payment of 500, stored in dollars
// at 17.5 while the screen's rate is 1, and a central service that keeps sales. Juan is signed
// in on register 1 of warehouse 3.
class EnvioVentaTest : public VentaPagadaPrueba {
protected:
    void SetUp() override
    {
        VentaPagadaPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, NumeroCaja) VALUES ('juan', "
                    "'Caja 1')");
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdAlmacen = 3");
        bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                    "('ConexionCONTPAQi', '1', 1)");
        venta.ClaveMoneda = "USD";
        venta.ValorTipoCambio = 17.5;
        ValorTipoCambioVenta = 1;
        ASSERT_EQ(CDPedidos::GeneraVenta(venta).IdRespuesta, 0);
        id = IdVentaActual;
    }

    int Llamadas(const QString& operacion) const { return int(Operaciones().count(operacion)); }

    QString Marcas() const
    {
        return bd
            .Filas("SELECT Enviado || ' ' || COALESCE(IDPedido, 0) || ' ' || Pendiente FROM "
                   "IdsPedidos")
            .value(0);
    }

    QStringList LineasEnviadas() const
    {
        return bd.Filas("SELECT IDPRoducto, EnviadoWeb, COALESCE(IDPEdidoDetalle, 0) FROM "
                        "IdsPedidosDetalle "
                        "ORDER BY ID");
    }

    QStringList PagosEnviados() const
    {
        return bd.Filas("SELECT ImporteMovimiento, EnviadoWeb FROM idsMovtosVentas WHERE "
                        "TipoMovimiento = 'A' ORDER BY IdMovtoVenta");
    }

    // Products of each central order's lines and the amounts of its payments.
    QStringList Central() const
    {
        QStringList pedidos;
        for (const PedidoCentral& p : ventas->Pedidos()) {
            QStringList partes { QString::number(p.id), p.cancelado ? "cancelado" : "vigente" };
            for (const LineaCentral& l : p.lineas)
                partes.append("linea " + QString::number(l.idProducto));
            for (const PagoCentral& pago : p.pagos)
                partes.append("pago " + QString::number(pago.importe));
            pedidos.append(partes.join(u','));
        }
        return pedidos;
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    int id = 0;
};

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

}
