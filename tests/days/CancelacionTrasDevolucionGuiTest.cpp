#include "CajeroDia.h"
#include "TiendaDia.h"
#include "cashoffice/LNDevoluciones.h"
#include "fakes/DevolucionesCentral.h"
#include "fakes/VentasCentrales.h"
#include "platform/net/Internet.h"
#include "sales/LNPedidos.h"
#include "support/Casos.h"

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

    int IdWeb(const VentaLibro& v) const
    {
        return bd
            .Filas(QStringLiteral("SELECT IDPedido FROM IdsPedidos WHERE ID = %1").arg(v.IdPedido))
            .value(0)
            .toInt();
    }

    // Two cans, 33.64, paid with 40.00 cash: 6.36 back.
    static VentaLibro DosLatas()
    {
        VentaLibro v;
        v.Lineas = { { &Atun, 2 } };
        v.Efectivo = 4000;
        return v;
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    DevolucionesCentral devoluciones { central };
};

// What the cashier hands in at the cut, and the ticket's last line of the count.
struct CasoEntrega : CasoTabla {
    qint64 entregado;
    const char* cuadre;
};

const CasoEntrega CasosEntrega[] = {
    { { "Exacto" }, 63456, "Faltante: $ 0.00                        " },
    // 651.38 - 634.56 = 16.82 more than due.
    { { "DeMas" }, 65138, "Sobrante: $ 16.82                       " },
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
// the cancelled sale.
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
    devolucion.Cantidad = 1;
    ASSERT_EQ(cajero.Devolver(latas, devolucion).toStdString(), "");
    ASSERT_EQ(devolucion.Reembolsado, 1682);

    SubirVentas();
    ASSERT_EQ(ventas->Pedidos().size(), 2u);
    ventas->CancelarEnWeb(IdWeb(latas));
    const qsizetype antes = mensajes.Textos().size();
    SubirVentas();
    LNDevoluciones::SincronizarDevolucionesAWeb();

    const QString orden = NumeroOrden(latas);
    EXPECT_EQ(mensajes.Textos().mid(antes).join(u'|').toStdString(),
        QStringList({ "Ventas canceladas por la oficina central: " + orden + "\nYa devuelto:\n"
            + orden + ": la devolución " + devolucion.Folio + " ya dio $16.82\nQueda por "
            + "deshacer:\n" + orden + ": devolver al cliente el efectivo de $16.82" })
            .join(u'|')
            .toStdString());
    EXPECT_TRUE(devoluciones.Devoluciones().empty());

    CorteLibro corte;
    corte.Esperado = GetParam().entregado;
    ASSERT_EQ(cajero.Cortar(corte).toStdString(), "");
    EXPECT_EQ(corte.Ticket.mid(7, 10).join(u'|').toStdString(),
        QStringList({ "Total Ventas: $ 116.00                  ",
            "Importe Crédito Pendiente: $ 0.00       ", "Número de Ventas: 1                     ",
            "Importe Cancelado: $ 16.82              ", "Ventas Canceladas: 1                    ",
            "Depósitos: $ 518.56                     ", "Retiros: $ 0.00                         ",
            "Total a Entregar: $ 634.56              ",
            QString(
                "Efectivo Entregado: $ " + QString::number(GetParam().entregado / 100.0, 'f', 2))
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
    VentaLibro latas = DosLatas();
    ASSERT_EQ(cajero.VenderGeneral(latas, 10000).toStdString(), "");
    DevolucionLibro devolucion;
    devolucion.Cantidad = 1;
    ASSERT_EQ(cajero.Devolver(latas, devolucion).toStdString(), "");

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

}
