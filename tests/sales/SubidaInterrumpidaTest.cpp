#include "fakes/VentasCentrales.h"
#include "sales/CDPedidos.h"
#include "sales/SubidaInterrumpidaPrueba.h"
#include "sales/VentaPagadaPrueba.h"
#include "support/SesionPrueba.h"

namespace {

// The calls that carry a sale to the central service, in the order an upload makes them; the
// CONTPAQi hand-off is made again by every synchronisation.
const QStringList LlamadasSubida { "AgregarPedidoIntegrado2", "ActualizarPorcDescuento",
    "AgregarDetallePedidoConDescuento", "AgregarPagoPorPedidoRetId", "EnviarCONTPAQiComercial" };

// A paid sale of register 1 (VentaDePrueba: products 11 x 1 and 12 x 2 for 432.10) stored on
// the station, a central service that keeps sales, and a program that uploads in a child
// process on the same folder, killed with SIGKILL where a case says.
class SubidaInterrumpidaTest : public VentaPagadaPrueba,
                               public ::testing::WithParamInterface<CasoMuerte> {
protected:
    void SetUp() override
    {
        VentaPagadaPrueba::SetUp();
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdAlmacen = 3");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                    "('ConexionCONTPAQi', '1', 1)");
    }

    int Guardar()
    {
        const TRespuesta r = CDPedidos::GeneraVenta(venta, enCurso);
        EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
        return enCurso.IdVentaActual;
    }

    // The first run dies where the case says; the restarted program synchronises and a second
    // synchronisation sends nothing more.
    void MorirYReanudar(const QStringList& primera)
    {
        programa.Morir(GetParam(), primera);
        ASSERT_FALSE(HasFatalFailure());
        programa.Reanudar({ "sincronizar" });
    }

    // The one central order against the local sale, field by field: header, each line with its
    // central id, each payment, and the local marks of a sale sent whole; `referencia` is the
    // sale's order number (series and folio), `pagos` the payments worked out by hand.
    void CentralIgualALocal(const QString& referencia, const QStringList& pagos)
    {
        const std::vector<PedidoCentral> pedidos = ventas->Pedidos();
        ASSERT_EQ(pedidos.size(), 1u);
        const PedidoCentral& c = pedidos[0];
        EXPECT_EQ(bd.Filas("SELECT Enviado, IDPedido, Pendiente, FechaHoraEnvioWeb <> '', Serie, "
                           "FolioVenta, IdCaja, NumeroOrden, IDCliente, IdAlmacen, IdVendedor, "
                           "ClaveMoneda FROM IdsPedidos"),
            QStringList { QStringLiteral("1|%1|0|1|%2|%3|%4|%5|%6|%7|%8|%9")
                              .arg(c.id)
                              .arg(c.serie)
                              .arg(c.folio)
                              .arg(c.idCaja)
                              .arg(c.referencia)
                              .arg(c.idCliente)
                              .arg(c.idAlmacen)
                              .arg(c.idVendedor)
                              .arg(c.claveMoneda) });
        EXPECT_EQ(c.referencia, referencia);
        EXPECT_DOUBLE_EQ(c.importe, 432.10);
        QStringList lineas;
        for (const LineaCentral& l : c.lineas)
            lineas.append(QStringLiteral("%1|%2|%3|%4")
                              .arg(l.id)
                              .arg(l.idProducto)
                              .arg(l.cantidad)
                              .arg(l.precioUnitario));
        EXPECT_EQ(lineas.size(), 2);
        EXPECT_EQ(bd.Filas("SELECT IDPEdidoDetalle || '|' || IDPRoducto || '|' || CAST(Cantidad "
                           "AS INTEGER) || '|' || CAST(COALESCE(PrecioUnitarioOriginal, 0) AS "
                           "INTEGER) FROM IdsPedidosDetalle WHERE EnviadoWeb = 1 ORDER BY ID"),
            lineas);
        EXPECT_EQ(bd.Filas("SELECT IDPRoducto, Cantidad FROM IdsPedidosDetalle ORDER BY ID"),
            QStringList({ "11|1", "12|2" }));
        QStringList centrales;
        for (const PagoCentral& p : c.pagos)
            centrales.append(QString::number(p.importe));
        EXPECT_EQ(centrales, pagos);
        EXPECT_EQ(
            bd.Filas(
                "SELECT printf('%g', ImporteMovimiento) || '|' || EnviadoWeb FROM idsMovtosVentas "
                "WHERE Referencia = 'PAGO' ORDER BY IdMovtoVenta"),
            [&] {
                QStringList locales;
                for (const QString& p : pagos)
                    locales.append(p + "|1");
                return locales;
            }());
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    ProgramaSubida programa { central, bd.Carpeta(), LlamadasSubida,
        { "EnviarCONTPAQiComercial" } };
};

// A cash sale: header, discount, two lines, the payment of 500 and the CONTPAQi hand-off.
const CasoMuerte casosVenta[] = {
    { { "EncabezadoSinRespuesta" }, 1, true },
    { { "TrasMarcarElEncabezado" }, 2, false },
    { { "DescuentoSinRespuesta" }, 2, true },
    { { "TrasElDescuento" }, 3, false },
    { { "PrimeraLineaSinRespuesta" }, 3, true },
    { { "TrasMarcarLaPrimeraLinea" }, 4, false },
    { { "SegundaLineaSinRespuesta" }, 4, true },
    { { "TrasMarcarLaSegundaLinea" }, 5, false },
    { { "PagoSinRespuesta" }, 5, true },
    { { "TrasMarcarElPago" }, 6, false },
    { { "EntregaContpaqiSinRespuesta" }, 6, true },
    { { "TrasLaMarcaFinal" }, 0, false },
};

using VentaInterrumpidaSubidaTest = SubidaInterrumpidaTest;

TEST_P(VentaInterrumpidaSubidaTest, AlReanudarLaVentaQuedaEnteraYUnaSolaVez)
{
    const int id = Guardar();

    MorirYReanudar({ "venta", QString::number(id) });

    CentralIgualALocal("A15", { "500" });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VentaInterrumpidaSubidaTest, ::testing::ValuesIn(casosVenta), NombreCaso);

// A credit sale uploaded whole with 100 paid at the counter, then a payment of 50 on its
// credit: the synchronisation sends the payment and hands the sale to CONTPAQi again.
const CasoMuerte casosPagoCredito[] = {
    { { "PagoSinRespuesta" }, 1, true },
    { { "TrasMarcarElPago" }, 2, false },
    { { "EntregaContpaqiSinRespuesta" }, 2, true },
    { { "TrasLaMarcaFinal" }, 0, false },
};

using PagoCreditoInterrumpidoTest = SubidaInterrumpidaTest;

TEST_P(PagoCreditoInterrumpidoTest, AlReanudarElPagoLlegaUnaSolaVez)
{
    venta.Credito = true;
    venta.AplicarPago = true;
    Pagar(venta, { { "Efectivo", "MXN", "100", "" } });
    const int id = Guardar();
    ASSERT_TRUE(programa.Correr({ "venta", QString::number(id) }, false));
    ASSERT_EQ(bd.Filas("SELECT Enviado, Pendiente FROM IdsPedidos"), QStringList({ "1|0" }));
    Pagar(venta, { { "Efectivo", "MXN", "50", "" } });
    ASSERT_EQ(CDPedidos::AgregarPagoCredito(id, venta, enCurso).IdRespuesta, 0);

    MorirYReanudar({ "sincronizar" });

    CentralIgualALocal("CR7", { "100", "50" });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PagoCreditoInterrumpidoTest, ::testing::ValuesIn(casosPagoCredito), NombreCaso);

}
