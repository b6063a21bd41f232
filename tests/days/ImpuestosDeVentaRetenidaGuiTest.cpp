#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"

namespace {

class ImpuestosDeVentaRetenidaGuiTest : public TiendaDia { };

// 1.844 kg of cheese at 189.90 the kilogram, 10 % off in the grid: 350.18 - 35.02 = 315.16 + IVA
// 50.43 (50.4256); held with "Nueva Venta", reopened, and a hammer added: 100.00 + IVA 16.00.
// The stored tax rows add up to the lines' IVA, 66.43, and the sale is paid with 500.00.
TEST_F(ImpuestosDeVentaRetenidaGuiTest, LosImpuestosGuardadosSonLosDeSusLineas)
{
    CajeroDia cajero(ventana, mensajes);
    VentaLibro venta;
    const ProductoDia& queso = CatalogoDia()[11];
    venta.Lineas = { { &queso, 1844 }, { &CatalogoDia()[0], 1 } };
    venta.Lineas[0].Etiqueta = CuentasDia::EtiquetaBascula(queso, 1844);
    venta.Lineas[0].DescuentoPorciento = 10;
    venta.Retenidas = 1;
    venta.Efectivo = 50000;
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");

    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT SUM(Impuesto) FROM IdsImpuestosDetalles WHERE "
                                      "IdPedido = %1")
                           .arg(venta.IdPedido)),
        QStringList({ "66.43" }));
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");
}

}
