#include "CajeroDia.h"
#include "TiendaDia.h"
#include "support/ImpresionQt.h"

namespace {

// Found by a generated day (seed 5, 150 operations of the fixed mix): a withdrawal the drawer
// covers was refused because the drawer's cash counted a dollar payment as that many pesos.
class RetiroTrasVentaEnDolaresGuiTest : public TiendaDia { };

// The shift opens with 100.00; a hammer of 100.00 + 16 % IVA = 116.00 is paid with 10 dollars
// at 17.50 = 175.00, and 175.00 - 116.00 = 59.00 goes back in pesos. The drawer holds
// 100.00 + 175.00 - 59.00 = 216.00, so a withdrawal of 200.00 is taken.
TEST_F(RetiroTrasVentaEnDolaresGuiTest, ElRetiroCuentaLosDolaresEnPesos)
{
    CajeroDia cajero(ventana, mensajes);
    VentaLibro venta;
    venta.Lineas.push_back({ &CatalogoDia()[0], 1 });
    venta.Forma = FormaPagoDia::Dolares;
    venta.Dolares = 1000;
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000), QString());
    ASSERT_EQ(bd.Filas("SELECT ImporteMovimiento, CambioVenta FROM idsMovtosVentas WHERE "
                       "TipoMovimiento = 'A'"),
        QStringList { "10|59" });

    EXPECT_EQ(cajero.MoverEfectivo({ false, 20000, 0 }), QString());
    EXPECT_EQ(bd.Filas("SELECT IdTipoSkim, Importe FROM IdsSkims ORDER BY IdSkim"),
        QStringList({ "2|100", "1|200" }));
}

}
