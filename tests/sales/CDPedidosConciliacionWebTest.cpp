#include "sales/CDPedidos.h"

#include "platform/rtl/Fechas.h"
#include "sales/EnvioVentaPrueba.h"

#include "support/Casos.h"
#include "support/ConexionPrueba.h"
#include "support/ImpresionQt.h"

namespace {

// The fixture's sale uploaded as order 7001, paid 500 cash and 100 by card, on the local file.
class ConciliacionWebTest : public EnvioVentaTest {
protected:
    void SetUp() override
    {
        EnvioVentaTest::SetUp();
        CargarMotorPrueba(1);
        bd.Ejecutar("INSERT INTO idsMovtosVentas (IdVenta, NumeroOrdenPedido, TipoMovimiento, "
                    "Referencia, ImporteMovimiento, TipoPago, CambioVenta) SELECT IdVenta, "
                    "NumeroOrdenPedido, TipoMovimiento, Referencia, 100, 'Tarjeta', 0 FROM "
                    "idsMovtosVentas WHERE TipoMovimiento = 'A'");
        CDPedidos::EnviarVentaGenerada(id);
        ASSERT_EQ(Marcas(), "1 7001 0");
    }

    void TearDown() override { EnvioVentaTest::TearDown(); }

    QStringList Cancelaciones() const
    {
        return bd.Filas("SELECT TipoPago, ImporteMovimiento FROM idsMovtosVentas WHERE "
                        "Referencia = 'CANCELACION' ORDER BY TipoPago");
    }

    QString Estatus() const { return bd.Filas("SELECT IdEstatus FROM IdsPedidos").value(0); }
};

TEST_F(ConciliacionWebTest, CancelacionCentralUnaVezPorFormaConHoraLocal)
{
    const QStringList formas
        = bd.Filas("SELECT DISTINCT TipoPago FROM idsMovtosVentas WHERE Referencia = 'PAGO'");
    ASSERT_EQ(formas.size(), 2);
    ventas->CancelarEnWeb(7001);

    CDPedidos::ActualizarVentasDesconectado();
    CDPedidos::ActualizarVentasDesconectado();

    EXPECT_EQ(Cancelaciones().size(), 2) << Cancelaciones().join(u';').toStdString();
    EXPECT_TRUE(Cancelaciones().contains("Tarjeta|100"));
    EXPECT_EQ(Estatus(), "3");
    const QDateTime cancelacion = ventas->Pedidos().at(0).cancelacion;
    EXPECT_EQ(bd.Filas("SELECT FechaHoraCancelacion FROM IdsPedidos").value(0),
        DateTimeToTexto(cancelacion.toLocalTime()));
    EXPECT_TRUE(bd.LogOperaciones().contains("Se terminó la actualización de ventas"));
}

// A sale still pending whose current order the office cancelled: nothing of it is to go up any
// more, so it settles as cancelled and leaves the pending list.
TEST_F(ConciliacionWebTest, VentaPendienteCanceladaEnLaOficinaSeAsienta)
{
    bd.Ejecutar("UPDATE IdsPedidos SET Pendiente = '1'");
    ventas->CancelarEnWeb(7001);

    CDPedidos::ActualizarVentasDesconectado();

    EXPECT_EQ(Estatus(), "3");
    EXPECT_EQ(Marcas(), "1 7001 0");
    EXPECT_EQ(Cancelaciones().size(), 2);
}

// What the cashier is told when the office cancels the sale, by how it was paid (500 cash for
// 432.10, 67.90 back, so 432.10 kept; and 100 by card, a payment form that counts the voucher)
// and whether it was invoiced.
struct CasoAviso : CasoTabla {
    const char* cambio;
    bool facturar;
    const char* aviso;
};

const CasoAviso casosAviso[] = {
    { { "Efectivo" }, "DELETE FROM idsMovtosVentas WHERE TipoPago = 'Tarjeta'", false,
        "Ventas canceladas por la oficina central: A15\nQueda por deshacer:\nA15: devolver al "
        "cliente el efectivo de $432.10" },
    { { "Tarjeta" }, "", false,
        "Ventas canceladas por la oficina central: A15\nQueda por deshacer:\nA15: devolver al "
        "cliente el efectivo de $432.10\nA15: devolver al cliente el cobro con tarjeta de "
        "$100.00" },
    { { "EfectivoFacturada" }, "DELETE FROM idsMovtosVentas WHERE TipoPago = 'Tarjeta'", true,
        "Ventas canceladas por la oficina central: A15\nQueda por deshacer:\nA15: devolver al "
        "cliente el efectivo de $432.10\nA15: cancelar su factura" },
    { { "TarjetaFacturada" }, "", true,
        "Ventas canceladas por la oficina central: A15\nQueda por deshacer:\nA15: devolver al "
        "cliente el efectivo de $432.10\nA15: devolver al cliente el cobro con tarjeta de "
        "$100.00\nA15: cancelar su factura" },
};

class AvisoCanceladaTest : public ConciliacionWebTest,
                           public ::testing::WithParamInterface<CasoAviso> { };

TEST_P(AvisoCanceladaTest, DiceQueQuedaPorDeshacer)
{
    if (*GetParam().cambio != 0)
        bd.Ejecutar(GetParam().cambio);
    if (GetParam().facturar)
        CDPedidos::MarcarPedidoComoFacturado(7001);
    ventas->CancelarEnWeb(7001);

    CDPedidos::ActualizarVentasDesconectado();
    CDPedidos::ActualizarVentasDesconectado();

    EXPECT_EQ(mensajes.Textos(), QStringList({ GetParam().aviso }));
    EXPECT_EQ(Estatus(), "3");
}

INSTANTIATE_TEST_SUITE_P(Casos, AvisoCanceladaTest, ::testing::ValuesIn(casosAviso), NombreCaso);

// The office starts again and numbers its ids anew, so the next sale gets the id of A15, and
// the office then cancels its first order. A16 is refused that id, and neither the update nor
// the cancellation of the office's order touches A15.
TEST_F(ConciliacionWebTest, IdCentralRepetidoSeRechazaYLaPrimeraVentaQuedaIntacta)
{
    const QStringList a15 = bd.Filas("SELECT * FROM IdsPedidos WHERE NumeroOrden = 'A15'");
    const QStringList movimientos = bd.Filas("SELECT * FROM idsMovtosVentas");
    ventas = VentasCentrales::Instalar(central);
    ventas->CancelarAlListar(1);
    ASSERT_EQ(CDPedidos::GeneraVenta(venta, enCurso).IdRespuesta, 0);

    CDPedidos::EnviarVentaGenerada(enCurso.IdVentaActual);
    CDPedidos::ActualizarVentasDesconectado();

    ASSERT_EQ(Central(), QStringList({ "7001,cancelado" }));
    EXPECT_EQ(bd.Filas("SELECT * FROM IdsPedidos WHERE NumeroOrden = 'A15'"), a15);
    EXPECT_EQ(
        bd.Filas("SELECT * FROM idsMovtosVentas WHERE NumeroOrdenPedido = 'A15'"), movimientos);
    EXPECT_EQ(
        bd.Filas("SELECT NumeroOrden, Enviado, COALESCE(IDPedido, 0), Pendiente, IdEstatus FROM "
                 "IdsPedidos ORDER BY ID"),
        QStringList({ "A15|1|7001|0|2", "A16|0|0|1|2" }));
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Se rechazó el IdWeb: 7001 para la venta: A16, ya es el de la venta: A15"));
    EXPECT_TRUE(bd.LogExcepciones().contains("Se ignoró el pedido web 7001 (caja 1, serie A, "
                                             "folio 16): es el id de la venta A15 (caja 1, "
                                             "serie A, folio 15)"));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// A local sale whose header answer was never read: the till recorded the call, not the id. The
// live order of its register, series and folio is linked, pending, for the next upload to finish;
// the cancelled one is the office's cancellation of the sale, settled (its 500 cash and 100 by
// card countered); an order of another key, one named for a sale without the call on record, one
// whose listed total is not the sale's charge (a cent off) or whose completion time is not the
// sale's (a second off) is neither.
struct CasoVinculo : CasoTabla {
    const char* cambio;
    bool cancelada;
    const char* marcas;
    const char* estatus = "2";
    int cancelaciones = 0;
    int segundos = 0; // moves the sale's completion time after the upload
};

const CasoVinculo casosVinculo[] = {
    { { "MismaCaja" }, "UPDATE IdsPedidos SET IdCaja = IdCaja", false, "0 7001 1" },
    { { "OtraCaja" }, "UPDATE IdsPedidos SET IdCaja = IdCaja + 1", false, "0 0 0" },
    { { "OtroFolio" }, "UPDATE IdsPedidos SET FolioVenta = FolioVenta + 1", false, "0 0 0" },
    { { "Cancelada" }, "UPDATE IdsPedidos SET IdCaja = IdCaja", true, "1 7001 0", "3", 2 },
    { { "CanceladaDeOtraCaja" }, "UPDATE IdsPedidos SET IdCaja = IdCaja + 1", true, "0 0 0" },
    { { "SinLlamadaRegistrada" }, "UPDATE IdsPedidos SET EncabezadoEnEnvio = 0", false, "0 0 0" },
    { { "CanceladaSinLlamadaRegistrada" }, "UPDATE IdsPedidos SET EncabezadoEnEnvio = 0", true,
        "0 0 0" },
    { { "OtroTotal" },
        "UPDATE idsMovtosVentas SET ImporteMovimiento = ImporteMovimiento + 0.01 WHERE "
        "TipoMovimiento = 'C'",
        false, "0 0 0" },
    { { "CanceladaDeOtroTotal" },
        "UPDATE idsMovtosVentas SET ImporteMovimiento = ImporteMovimiento + 0.01 WHERE "
        "TipoMovimiento = 'C'",
        true, "0 0 0" },
    { { "OtraHora" }, "UPDATE IdsPedidos SET IdCaja = IdCaja", false, "0 0 0", "2", 0, 1 },
    { { "CanceladaDeOtraHora" }, "UPDATE IdsPedidos SET IdCaja = IdCaja", true, "0 0 0", "2", 0,
        -1 },
};

class VinculoTest : public ConciliacionWebTest,
                    public ::testing::WithParamInterface<CasoVinculo> { };

TEST_P(VinculoTest, SeVinculaSoloElPedidoVivoDeUnaLlamadaRegistrada)
{
    bd.Ejecutar("UPDATE IdsPedidos SET Enviado = 0, IDPedido = 0, Pendiente = '0', "
                "EncabezadoEnEnvio = 1");
    bd.Ejecutar(GetParam().cambio);
    if (GetParam().segundos != 0) {
        const QDateTime termino
            = StrToDateTimeSqlLite(bd.Filas("SELECT FechaTermino FROM IdsPedidos").value(0));
        bd.Ejecutar("UPDATE IdsPedidos SET FechaTermino = '"
            + DateTimeToTexto(termino.addSecs(GetParam().segundos)) + "'");
    }
    if (GetParam().cancelada)
        ventas->CancelarEnWeb(7001);

    CDPedidos::ActualizarVentasDesconectado();

    EXPECT_EQ(Marcas(), GetParam().marcas);
    EXPECT_EQ(Cancelaciones().size(), GetParam().cancelaciones);
    EXPECT_EQ(Estatus(), GetParam().estatus);
}

INSTANTIATE_TEST_SUITE_P(Casos, VinculoTest, ::testing::ValuesIn(casosVinculo), NombreCaso);

// The listing's reply with `n` more orders after the office's, each with no id but its own
// below 1 (0, -1, -2 ...), written as the office would write an order of which it fills no more.
QByteArray ConPedidosSinId(QByteArray cuerpo, int n)
{
    QByteArray pedidos;
    pedidos.reserve(n * 64);
    for (int i = 0; i < n; ++i)
        pedidos += "<clPedidoComercial><IdPedido>" + QByteArray::number(-i)
            + "</IdPedido><Serie>A</Serie></clPedidoComercial>";
    const QByteArray cierre = "</ObtenerPedidosPorFechasResult>";
    return cuerpo.insert(cuerpo.indexOf(cierre), pedidos);
}

// The office cancels A15 and its listing then names 100,000 orders without an id (10 MiB, as
// the office's listing after every sale of a day): A15 settles, and the log keeps the first ten
// orders left alone and one line with their number, 11 lines where it took 100,000.
TEST_F(ConciliacionWebTest, UnListadoDeCienMilPedidosSinIdDejaOnceLineas)
{
    ventas->CancelarEnWeb(7001);
    central.Estropear([](const PeticionRecibida& p, RespuestaFake& r) {
        if (p.operacion == "ObtenerPedidosPorFechas")
            r.cuerpo = ConPedidosSinId(r.cuerpo, 100000);
    });
    const qsizetype antes = bd.LogExcepciones().count(u'\n');

    CDPedidos::ActualizarVentasDesconectado();

    const QString log = bd.LogExcepciones();
    EXPECT_EQ(Estatus(), "3");
    EXPECT_EQ(log.count("Se ignoró el pedido web "), 10);
    EXPECT_TRUE(
        log.contains("Se ignoró el pedido web -9 (caja 0, serie A, folio 0): id no válido"));
    EXPECT_TRUE(log.contains(
        "Se ignoraron 100000 pedidos web del listado; el registro muestra los primeros 10"));
    EXPECT_EQ(log.count(u'\n') - antes, 11);
    EXPECT_EQ(mensajes.Textos().size(), 1);
}

// Which uploaded sales older than the window the purge removes.
struct CasoDepuracion : CasoTabla {
    const char* cambio;
    bool borrada;
};

const CasoDepuracion casosDepuracion[] = {
    { { "ConCorteEnviado" }, "UPDATE IdsPedidos SET CorteCajaRealizado = 1", true },
    { { "SinCorte" }, "UPDATE IdsPedidos SET CorteCajaRealizado = 0", false },
    { { "CorteSinEnviar" },
        "UPDATE IdsPedidos SET CorteCajaRealizado = 1; INSERT INTO IdsCortePagosCompras "
        "(TotalPago, IdPedido, FechaCorte, Enviado) SELECT 500, ID, '', 0 FROM IdsPedidos",
        false },
    { { "Pendiente" }, "UPDATE IdsPedidos SET CorteCajaRealizado = 1, Pendiente = '1'", false },
    // The office's cancellation whose notice the cashier has not closed yet (a crash).
    { { "AvisoSinMostrar" },
        "UPDATE IdsPedidos SET CorteCajaRealizado = 1, AvisoOficina = '{\"cancelada\":{}}'",
        false },
};

class DepuracionTest : public ConciliacionWebTest,
                       public ::testing::WithParamInterface<CasoDepuracion> { };

TEST_P(DepuracionTest, SoloVentasCortadasYConElCorteEnviado)
{
    for (const QString& sql : QString::fromUtf8(GetParam().cambio).split(u';'))
        bd.Ejecutar(sql);
    bd.Ejecutar("INSERT INTO IdsCortePagosCompras (TotalPago, IdPedido, FechaCorte, Enviado) "
                "SELECT 500, ID, '', 1 FROM IdsPedidos");
    const QString manana = QDate::currentDate().addDays(1).toString("dd/MM/yyyy");
    bd.Ejecutar("UPDATE IdsConfiguracion SET FechaInicioSinc = '" + manana + "', FechaFinSinc = '"
        + manana + "'");

    CDPedidos::ActualizarVentasDesconectado();

    const QString quedan = GetParam().borrada ? "0" : "1";
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos").value(0), quedan);
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidosDetalle").value(0),
        GetParam().borrada ? "0" : "2");
}

INSTANTIATE_TEST_SUITE_P(Casos, DepuracionTest, ::testing::ValuesIn(casosDepuracion), NombreCaso);

}
