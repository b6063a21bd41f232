#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"

namespace {

// Found by a generated day (seed 7, 200 operations of every shape): a line discounted in the
// grid, held and reopened, lost its discount when another line was deleted, and the payment
// modal asked for more than the grid showed.
class VentaEnEsperaConDescuentoGuiTest : public TiendaDia { };

// A hammer at 100.00 with 10 % off typed in the grid, held by "Nueva Venta" and reopened from
// the sales list; milk scanned and deleted, then nails at 50.00: 100.00 - 10.00 = 90.00 + 16 %
// IVA 14.40 = 104.40, and 104.40 + 50.00 = 154.40 paid exactly in cash. It was refused: "resta:
// MXN $11.60" (the hammer charged 116.00 again).
TEST_F(VentaEnEsperaConDescuentoGuiTest, ElDescuentoTecleadoSigueTrasBorrarUnaLinea)
{
    CajeroDia cajero(ventana, mensajes);
    VentaLibro venta;
    venta.Lineas = { { &CatalogoDia()[0], 1, 10 }, { &CatalogoDia()[1], 1 } };
    venta.Retenidas = 1;
    venta.LineaBorrada = 1;
    venta.ProductoBorrado = &CatalogoDia()[2];
    venta.Efectivo = 15440;

    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");

    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT IDPRoducto, PorcDescuento, ImporteDescuento, Total "
                                      "FROM IdsPedidosDetalle WHERE IDPEd = %1 AND "
                                      "COALESCE(Baja, 0) = 0 ORDER BY ID")
                           .arg(venta.IdPedido)),
        QStringList({ "11|10|10|104.4", "12|0|0|50" }));
    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT ImporteMovimiento, CambioVenta FROM "
                                      "idsMovtosVentas WHERE IdVenta = %1 ORDER BY "
                                      "TipoMovimiento DESC")
                           .arg(venta.IdPedido)),
        QStringList({ "154.4|", "154.4|0" }));
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");
}

}
