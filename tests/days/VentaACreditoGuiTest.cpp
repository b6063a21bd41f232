#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"

namespace {

class VentaACreditoGuiTest : public TiendaDia { };

// C11 takes a hammer on credit, paying nothing: 100.00 - 10 % = 90.00 + 16 % IVA 14.40 = 104.40,
// all owed, in the credit series "CR". The drawer opened with 100.00 and took nothing from the
// sale: the cut asks for 100.00 and prints the 104.40 pending.
TEST_F(VentaACreditoGuiTest, ElCreditoSeDebeYNoEntraALaCaja)
{
    CajeroDia cajero(ventana, mensajes, quint16(central.Puerto()));
    LibroDia libro;
    VentaLibro venta;
    venta.Lineas = { { &CatalogoDia()[0], 1 } };
    venta.Cliente = &MayoreoDia;
    venta.Forma = FormaPagoDia::Credito;
    libro.Skims.push_back({ true, 10000, 0 });

    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");
    libro.Ventas.push_back(venta);
    CorteLibro corte;
    corte.Esperado = 10000;
    libro.Cortes.push_back(corte);
    ASSERT_EQ(cajero.Cortar(libro.Cortes.back()).toStdString(), "");

    EXPECT_EQ(venta.Serie + venta.Folio, "CR7");
    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT TipoMovimiento, ImporteMovimiento, TipoPagoCreCon "
                                      "FROM idsMovtosVentas WHERE IdVenta = %1")
                           .arg(venta.IdPedido)),
        QStringList({ "C|104.4|1" }));
    EXPECT_TRUE(libro.Cortes[0].Ticket.contains(
        QStringLiteral("Importe Crédito Pendiente: $ 104.40     ")));
    EXPECT_TRUE(libro.Cortes[0].Ticket.contains(
        QStringLiteral("Total a Entregar: $ 100.00              ")));
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");
    EXPECT_EQ(ReglasDia::Corte(libro, 0).toStdString(), "");
}

}
