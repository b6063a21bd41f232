#include "fakes/VentasCentrales.h"
#include "sales/CDPedidos.h"
#include "sales/VentaPagadaPrueba.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <QProcess>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/types.h>

namespace {

// The calls that carry a sale to the central service, in the order an upload makes them.
const QStringList LlamadasSubida { "AgregarPedidoIntegrado2", "ActualizarPorcDescuento",
    "AgregarDetallePedidoConDescuento", "AgregarPagoPorPedidoRetId", "EnviarCONTPAQiComercial" };

// Where a program uploading a sale dies: at the n-th upload call (1 = the header), either once
// the central service kept it (its reply dies with the program) or as the call arrives, before
// the service keeps it (so right after the program marked the call before). 0: the program
// dies once the upload returned, after its final mark.
struct CasoMuerte : CasoTabla {
    int llamada;
    bool atendida;
};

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
        central.Vigilar(
            [this](const PeticionRecibida& p, bool atendida) { return Vigilar(p, atendida); });
    }

    bool Vigilar(const PeticionRecibida& p, bool atendida)
    {
        if (!LlamadasSubida.contains(p.operacion))
            return true;
        if (!atendida)
            ++llegadas;
        if (muerto || llegadas != matarEn || atendida != matarAtendida)
            return true;
        while (pid == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::kill(pid_t(pid.load()), SIGKILL);
        muerto = true;
        return false;
    }

    int Guardar()
    {
        const TRespuesta r = CDPedidos::GeneraVenta(venta, enCurso);
        EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
        return enCurso.IdVentaActual;
    }

    // Runs the program on the station's folder with that action; false when it ended other than
    // as `muere` says.
    bool Correr(const QStringList& accion, bool muere)
    {
        QProcess hijo;
        pid = 0;
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hijo.start(QStringLiteral(SUBIDA_INTERRUMPIDA),
            QStringList { bd.Carpeta(), QString::number(central.Puerto()), " Juan " } + accion);
        if (!hijo.waitForStarted())
            return false;
        pid = hijo.processId();
        if (!hijo.waitForFinished(180000))
            return false;
        return muere ? hijo.exitStatus() == QProcess::CrashExit
                     : hijo.exitStatus() == QProcess::NormalExit && hijo.exitCode() == 0;
    }

    // The first run dies where the case says; the restarted program synchronises and a second
    // synchronisation sends nothing more.
    void MorirYReanudar(const QStringList& primera)
    {
        const CasoMuerte& caso = GetParam();
        matarEn = caso.llamada;
        matarAtendida = caso.atendida;
        ASSERT_TRUE(
            Correr(caso.llamada == 0 ? primera + QStringList { "y-morir" } : primera, true));
        if (caso.llamada > 0) {
            ASSERT_TRUE(muerto) << "la subida no llegó a la llamada " << caso.llamada;
        }
        matarEn = 0;
        ASSERT_TRUE(Correr({ "sincronizar" }, false));
        const qsizetype subidas = Subidas();
        ASSERT_TRUE(Correr({ "sincronizar" }, false));
        EXPECT_EQ(Subidas(), subidas);
    }

    qsizetype Subidas() const
    {
        qsizetype n = 0;
        for (const PeticionRecibida& p : central.Peticiones())
            if (LlamadasSubida.contains(p.operacion) && p.operacion != "EnviarCONTPAQiComercial")
                ++n;
        return n;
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
    std::atomic<qint64> pid { 0 };
    std::atomic<int> llegadas { 0 };
    std::atomic<int> matarEn { 0 };
    std::atomic<bool> matarAtendida { false };
    std::atomic<bool> muerto { false };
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
    ASSERT_TRUE(Correr({ "venta", QString::number(id) }, false));
    ASSERT_EQ(bd.Filas("SELECT Enviado, Pendiente FROM IdsPedidos"), QStringList({ "1|0" }));
    Pagar(venta, { { "Efectivo", "MXN", "50", "" } });
    ASSERT_EQ(CDPedidos::AgregarPagoCredito(id, venta, enCurso).IdRespuesta, 0);
    llegadas = 0;

    MorirYReanudar({ "sincronizar" });

    CentralIgualALocal("CR7", { "100", "50" });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PagoCreditoInterrumpidoTest, ::testing::ValuesIn(casosPagoCredito), NombreCaso);

}
