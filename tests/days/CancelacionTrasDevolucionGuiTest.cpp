#include "CajeroDia.h"
#include "TiendaDia.h"
#include "cashoffice/LNDevoluciones.h"
#include "fakes/DevolucionesCentral.h"
#include "fakes/VentasCentrales.h"
#include "platform/net/Internet.h"
#include "platform/ui/Trabajadores.h"
#include "sales/LNPedidos.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaHistorialDevoluciones.h"
#include "services/Respuesta.h"
#include "support/Casos.h"

#include <QPushButton>

#include <algorithm>

namespace {

// Tuna at 14.50 + 16 % IVA (2.32) = 16.82 a can.
const ProductoDia Atun { 31, "P31", "7531", "Atún", 1450, 16 };

// The shop's day with the office on the link for the uploads only: the sales and returns go up
// through the same runs "Sincronizar Ventas" and "Sincronizar Devoluciones" start.
class OficinaTrasDevolucionGuiTest : public TiendaDia {
protected:
    void SetUp() override
    {
        TiendaDia::SetUp();
        Agregar(Atun);
        InvalidarCacheCaptura();
    }

    void SubirVentas()
    {
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        LNPedidos::EnviarPedidosPendientes();
        LNPedidos::EnviarVentasAPosDemanda();
        LNPedidos::ActualizarVentasDesconectado();
        EstablecerDestinoInternet("127.0.0.1", 1);
    }

    QString NumeroOrden(const VentaLibro& v) const
    {
        return bd
            .Filas(
                QStringLiteral("SELECT NumeroOrden FROM IdsPedidos WHERE ID = %1").arg(v.IdPedido))
            .value(0);
    }

    // "Sincronizar Devoluciones" on the returns history, the office on the link: what the cashier
    // is told.
    QStringList SincronizarDevoluciones()
    {
        const qsizetype antes = mensajes.Textos().size();
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        central.Responder("wsSeguridad.asmx", "ValidaCredencialesUsuario",
            respuesta { 0, QString(), QStringLiteral("True") });
        ventana.tbHistorialDevoluciones->spdbtnSincronizarDevHistorial->click();
        EXPECT_TRUE(EsperarTrabajadores(20000));
        EstablecerDestinoInternet("127.0.0.1", 1);
        return mensajes.Textos().mid(antes);
    }

    int IdWeb(const VentaLibro& v) const
    {
        return bd
            .Filas(QStringLiteral("SELECT IDPedido FROM IdsPedidos WHERE ID = %1").arg(v.IdPedido))
            .value(0)
            .toInt();
    }

    // The cans' sale opens the shift with 100.00; one can comes back in cash.
    static void LatasConUnaDevuelta(
        CajeroDia& cajero, VentaLibro& latas, DevolucionLibro& devolucion)
    {
        latas = DosLatas();
        ASSERT_EQ(cajero.VenderGeneral(latas, 10000).toStdString(), "");
        devolucion.Cantidad = 1;
        ASSERT_EQ(cajero.Devolver(latas, devolucion).toStdString(), "");
    }

    // Two cans, 33.64, paid with 40.00 cash: 6.36 back.
    static VentaLibro DosLatas()
    {
        VentaLibro v;
        v.Lineas = { { &Atun, 2, 0, true } };
        v.Efectivo = 4000;
        return v;
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    DevolucionesCentral devoluciones { central };
};

// How many cans came back, what the cashier hands in at the cut, and the ticket's last line of
// the count.
struct CasoEntrega : CasoTabla {
    int devueltas;
    qint64 entregado;
    const char* cuadre;
};

const CasoEntrega CasosEntrega[] = {
    { { "Exacto" }, 1, 63456, "Faltante: $ 0.00                        " },
    // 651.38 - 634.56 = 16.82 more than due.
    { { "DeMas" }, 1, 65138, "Sobrante: $ 16.82                       " },
    // Both cans came back: 33.64 given back, nothing left to give.
    { { "TodoDevuelto" }, 2, 63456, "Faltante: $ 0.00                        " },
};

class CancelacionTrasDevolucionGuiTest : public OficinaTrasDevolucionGuiTest,
                                         public ::testing::WithParamInterface<CasoEntrega> { };

// The shift opens with 518.56. A hammer, 100.00 + 16.00 = 116.00, is paid with 200.00 (84.00
// back); the sale of two cans, 33.64, with 40.00 (6.36 back). One can is returned: 16.82 in cash
// leaves the drawer. Both sales go up, then the office cancels the cans' sale: the cashier is
// told the return gave 16.82 and 33.64 - 16.82 = 16.82 cash is still to give back. The drawer
// then holds 518.56 + 200.00 - 84.00 = 634.56 (the cans' 33.64 all went back); counting the
// whole cancellation and the return on top asked 634.56 - 16.82 = 617.74. The cancelled amount
// is the cans' 33.64 net of the 16.82 returned. The return stays here: it never goes up against
// the cancelled sale. With both cans returned (33.64), nothing is left to give back and nothing
// is counted cancelled.
TEST_P(CancelacionTrasDevolucionGuiTest, ElCorteCuentaLaVentaUnaVezYElAvisoNombraLaDevolucion)
{
    CajeroDia cajero(ventana, mensajes);
    VentaLibro martillo;
    martillo.Lineas = { { &CatalogoDia()[0], 1 } };
    martillo.Efectivo = 20000;
    ASSERT_EQ(cajero.VenderGeneral(martillo, 51856).toStdString(), "");
    VentaLibro latas = DosLatas();
    ASSERT_EQ(cajero.VenderGeneral(latas, 0).toStdString(), "");
    DevolucionLibro devolucion;
    devolucion.Venta = 1;
    devolucion.Cantidad = GetParam().devueltas;
    ASSERT_EQ(cajero.Devolver(latas, devolucion).toStdString(), "");
    const qint64 devuelto = 1682 * GetParam().devueltas;
    ASSERT_EQ(devolucion.Reembolsado, devuelto);
    const QString dado = QString::number(devuelto / 100.0, 'f', 2);
    // 33.64 kept of the 40.00 paid, less what the return gave.
    const QString queda = QString::number((3364 - devuelto) / 100.0, 'f', 2);

    SubirVentas();
    ASSERT_EQ(ventas->Pedidos().size(), 2u);
    ventas->CancelarEnWeb(IdWeb(latas));
    const qsizetype antes = mensajes.Textos().size();
    SubirVentas();
    LNDevoluciones::SincronizarDevolucionesAWeb();

    const QString orden = NumeroOrden(latas);
    const QString pendiente = devuelto < 3364
        ? "\nQueda por deshacer:\n" + orden + ": devolver al cliente el efectivo de $" + queda
        : QString();
    EXPECT_EQ(mensajes.Textos().mid(antes).join(u'|').toStdString(),
        QStringList(
            { "Ventas canceladas por la oficina central: " + orden + "\nYa devuelto:\n" + orden
                + ": la devolución " + devolucion.Folio + " ya dio $" + dado + pendiente })
            .join(u'|')
            .toStdString());
    EXPECT_TRUE(devoluciones.Devoluciones().empty());

    CorteLibro corte;
    corte.Esperado = GetParam().entregado;
    ASSERT_EQ(cajero.Cortar(corte).toStdString(), "");
    EXPECT_EQ(corte.Ticket.mid(7, 10).join(u'|').toStdString(),
        QStringList({ "Total Ventas: $ 116.00                  ",
                        "Importe Crédito Pendiente: $ 0.00       ",
                        "Número de Ventas: 1                     ",
                        ("Importe Cancelado: $ " + queda).leftJustified(40),
                        "Ventas Canceladas: 1                    ",
                        "Depósitos: $ 518.56                     ",
                        "Retiros: $ 0.00                         ",
                        "Total a Entregar: $ 634.56              ",
                        QString("Efectivo Entregado: $ "
                            + QString::number(GetParam().entregado / 100.0, 'f', 2))
                            .leftJustified(40),
                        GetParam().cuadre })
            .join(u'|')
            .toStdString());
    EXPECT_FALSE(std::ranges::any_of(
        corte.Ticket, [](const QString& l) { return l.startsWith("Total Devoluciones"); }));
    EXPECT_EQ(corte.Reimpresion.mid(10, 10), corte.Ticket.mid(7, 10));
    EXPECT_EQ(bd.Filas("SELECT CorteCaja FROM IdsDevoluciones"), QStringList { "1" });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CancelacionTrasDevolucionGuiTest, ::testing::ValuesIn(CasosEntrega), NombreCaso);

// A can returned before its sale reached the office: the return waits, and goes up once the
// sale is there, its line tied to the office's id of the sale's line.
TEST_F(OficinaTrasDevolucionGuiTest, LaDevolucionEsperaLaLineaDeSuVentaEnLaOficina)
{
    CajeroDia cajero(ventana, mensajes);
    VentaLibro latas;
    DevolucionLibro devolucion;
    ASSERT_NO_FATAL_FAILURE(LatasConUnaDevuelta(cajero, latas, devolucion));

    LNDevoluciones::SincronizarDevolucionesAWeb();
    EXPECT_TRUE(devoluciones.Devoluciones().empty());
    EXPECT_EQ(bd.Filas("SELECT EnviadoWeb FROM IdsDevoluciones"), QStringList { "0" });

    SubirVentas();
    LNDevoluciones::SincronizarDevolucionesAWeb();

    ASSERT_EQ(ventas->Pedidos().size(), 1u);
    ASSERT_EQ(ventas->Pedidos()[0].lineas.size(), 1u);
    const int lineaCentral = ventas->Pedidos()[0].lineas[0].id;
    EXPECT_GT(lineaCentral, 0);
    const std::vector<DevolucionesCentral::Devolucion> centrales = devoluciones.Devoluciones();
    ASSERT_EQ(centrales.size(), 1u);
    ASSERT_EQ(centrales[0].lineas.size(), 1u);
    EXPECT_EQ(centrales[0].lineas[0].idDetallePedido, lineaCentral);
    EXPECT_EQ(bd.Filas("SELECT EnviadoWeb FROM IdsDevoluciones"), QStringList { "1" });
}

// The can's return, through "Sincronizar Devoluciones": while the cans' sale has not gone up the
// cashier is told the road that sends it; once the office cancelled the sale, that the return
// stays here. The office never gets it.
TEST_F(OficinaTrasDevolucionGuiTest, SincronizarDevolucionesDiceQueEsperaYPorQue)
{
    CajeroDia cajero(ventana, mensajes);
    VentaLibro latas;
    DevolucionLibro devolucion;
    ASSERT_NO_FATAL_FAILURE(LatasConUnaDevuelta(cajero, latas, devolucion));
    const QString venta = latas.Serie + u'-' + latas.Folio;
    const QString aviso
        = "Sincronización Terminada\n\nDevoluciones que no se enviaron a la oficina central:\n"
        + devolucion.Folio + ": ";

    EXPECT_EQ(SincronizarDevoluciones(),
        QStringList {
            aviso + "su venta " + venta + " aún no está en la oficina: Sincronizar Ventas" });

    SubirVentas();
    ventas->CancelarEnWeb(IdWeb(latas));
    SubirVentas();
    EXPECT_EQ(SincronizarDevoluciones(),
        QStringList { aviso + "la oficina canceló su venta " + venta
            + "; la devolución se queda en la caja" });
    EXPECT_TRUE(devoluciones.Devoluciones().empty());
}

// How the cashier's "Reenviar venta" of the cans' sale meets its return.
enum class Reenvio {
    TrasLaDevolucionEnOficina, // the return went up first: the resend is refused
    ConLaDevolucionEnCaja, // the return is still here: it goes up with the new order's line
    SinRespuestaDeCancelacion, // the office cancelled the old order but its reply was lost
};

struct CasoReenvio : CasoTabla {
    Reenvio reenvio;
    bool cancelado; // whether the office cancelled the first order
};

const CasoReenvio CasosReenvio[] = {
    { { "TrasLaDevolucionEnOficina" }, Reenvio::TrasLaDevolucionEnOficina, false },
    { { "ConLaDevolucionEnCaja" }, Reenvio::ConLaDevolucionEnCaja, true },
    { { "SinRespuestaDeCancelacion" }, Reenvio::SinRespuestaDeCancelacion, true },
};

class ReenvioConDevolucionGuiTest : public OficinaTrasDevolucionGuiTest,
                                    public ::testing::WithParamInterface<CasoReenvio> { };

// The cans' sale (33.64) is at the office, one can (16.82) is returned, and the cashier resends
// the sale from the history. Whatever the order of things, the office ends with one live order
// of the sale and the return tied to that order's line: never to the line of an order the
// resend cancelled.
TEST_P(ReenvioConDevolucionGuiTest, LaDevolucionQuedaEnLaLineaDelPedidoVivo)
{
    const CasoReenvio& c = GetParam();
    CajeroDia cajero(ventana, mensajes);
    VentaLibro latas = DosLatas();
    ASSERT_EQ(cajero.VenderGeneral(latas, 10000).toStdString(), "");
    SubirVentas();
    ASSERT_EQ(ventas->Pedidos().size(), 1u);
    DevolucionLibro devolucion;
    devolucion.Cantidad = 1;
    ASSERT_EQ(cajero.Devolver(latas, devolucion).toStdString(), "");
    if (c.reenvio == Reenvio::TrasLaDevolucionEnOficina) {
        SubirVentas();
        LNDevoluciones::SincronizarDevolucionesAWeb();
        ASSERT_EQ(devoluciones.Devoluciones().size(), 1u);
    }
    if (c.reenvio == Reenvio::SinRespuestaDeCancelacion)
        central.PerderRespuestas("wsComercial.asmx", "CancelarPedido");

    const qsizetype antes = mensajes.Textos().size();
    EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
    ASSERT_EQ(cajero.Reenviar(latas.IdPedido).toStdString(), "");
    EstablecerDestinoInternet("127.0.0.1", 1);
    const QStringList dijo = mensajes.Textos().mid(antes);
    ASSERT_EQ(dijo.size(), 1) << dijo.join(u'|').toStdString();
    if (c.reenvio == Reenvio::TrasLaDevolucionEnOficina)
        EXPECT_EQ(dijo[0].toStdString(),
            ("La venta no se puede reenviar: la oficina central ya tiene sus devoluciones "
                + devolucion.Folio
                + ", ligadas al pedido actual. Pida a la oficina central que la corrija.")
                .toStdString());
    else if (c.reenvio == Reenvio::ConLaDevolucionEnCaja)
        EXPECT_EQ(dijo[0].toStdString(), "La venta se reenvió con éxito.");
    else
        // The return does not go up while the sale is between its two orders.
        LNDevoluciones::SincronizarDevolucionesAWeb();
    if (c.reenvio == Reenvio::SinRespuestaDeCancelacion)
        EXPECT_TRUE(devoluciones.Devoluciones().empty());

    SubirVentas();
    LNDevoluciones::SincronizarDevolucionesAWeb();

    const std::vector<PedidoCentral> pedidos = ventas->Pedidos();
    ASSERT_EQ(pedidos.size(), c.cancelado ? 2u : 1u);
    EXPECT_EQ(pedidos[0].cancelado, c.cancelado);
    const PedidoCentral& vivo = pedidos.back();
    EXPECT_FALSE(vivo.cancelado);
    EXPECT_EQ(IdWeb(latas), vivo.id);
    ASSERT_EQ(vivo.lineas.size(), 1u);
    const std::vector<DevolucionesCentral::Devolucion> centrales = devoluciones.Devoluciones();
    ASSERT_EQ(centrales.size(), 1u);
    ASSERT_EQ(centrales[0].lineas.size(), 1u);
    EXPECT_EQ(centrales[0].lineas[0].idDetallePedido, vivo.lineas[0].id);
    EXPECT_EQ(bd.Filas("SELECT EnviadoWeb FROM IdsDevoluciones"), QStringList { "1" });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReenvioConDevolucionGuiTest, ::testing::ValuesIn(CasosReenvio), NombreCaso);

// The cans' sale (33.64, paid with 40.00: 6.36 back) never reached the office; one can (16.82)
// came back in cash. "Cancelar Venta" would give the whole 33.64 back again: it is refused, and
// the cashier is told to return what is left. The drawer: 100.00 + 33.64 - 16.82 = 116.82.
TEST_F(OficinaTrasDevolucionGuiTest, LaVentaConDevolucionNoSeCancelaEnLaCaja)
{
    CajeroDia cajero(ventana, mensajes);
    VentaLibro latas;
    DevolucionLibro devolucion;
    ASSERT_NO_FATAL_FAILURE(LatasConUnaDevuelta(cajero, latas, devolucion));

    ASSERT_EQ(cajero.ElegirEnHistorial(latas.IdPedido).toStdString(), "");
    const qsizetype antes = mensajes.Textos().size();
    ventana.tbitemBusquedaArticulos->spdbtnCancelarPedido->click();

    EXPECT_EQ(mensajes.Textos().mid(antes).join(u'|').toStdString(),
        ("La venta tiene devoluciones (" + devolucion.Folio
            + "), por eso no se puede cancelar. Para deshacer lo que queda de ella, haga una "
              "devolución.")
            .toStdString());
    EXPECT_EQ(
        bd.Filas(
            QStringLiteral("SELECT IdEstatus FROM IdsPedidos WHERE ID = %1").arg(latas.IdPedido)),
        QStringList { "2" });
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsMovtosVentas WHERE Referencia = 'CANCELACION'"),
        QStringList { "0" });
    CorteLibro corte;
    corte.Esperado = 11682;
    ASSERT_EQ(cajero.Cortar(corte).toStdString(), "");
    EXPECT_FALSE(corte.Ticket.filter("Total a Entregar: $ 116.82").isEmpty())
        << corte.Ticket.join(u'\n').toStdString();
}

}
