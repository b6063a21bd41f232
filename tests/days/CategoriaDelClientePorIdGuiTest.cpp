#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"

#include "support/Casos.h"

namespace {

// Customer C11 holds category 4 by id and "Mayoreo" by name. A category renamed since the
// customer was downloaded, or another category of the same name, must not change the
// discount the sale page grants: the returns page reads the category by id, so the sale must
// too, or a return gives back another figure than was charged.
struct CasoCategoria : CasoTabla {
    const char* cambio;
};

const CasoCategoria CasosCategoria[] = {
    // By name the customer's "Mayoreo" was found nowhere: no discount, 116.00 charged.
    { { "Renombrada" }, "UPDATE idsCategoriaPrecios SET CategoriaPrecio = 'Mayoreo 2026' WHERE "
                        "IdCategoriaPrecios = 4" },
    // By name the first "Mayoreo" (id 3, 25 %) was taken: 75.00 + 12.00 = 87.00 charged.
    { { "NombreRepetido" }, "INSERT INTO idsCategoriaPrecios VALUES (3, 'Mayoreo', 25)" },
};

class CategoriaDelClientePorIdGuiTest : public TiendaDia,
                                        public ::testing::WithParamInterface<CasoCategoria> { };

// A hammer at 100.00 sold to C11 on "Nueva Venta": 10 % of its category 4 is 10.00, 90.00 + 16 %
// IVA 14.40 = 104.40, paid exactly in cash.
TEST_P(CategoriaDelClientePorIdGuiTest, ElDescuentoEsElDeSuCategoria)
{
    bd.Ejecutar(GetParam().cambio);
    CajeroDia cajero(ventana, mensajes);
    VentaLibro venta;
    venta.Lineas = { { &CatalogoDia()[0], 1 } };
    venta.Cliente = &MayoreoDia;
    venta.Efectivo = 10440;

    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");

    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT ImporteTotal FROM IdsPedidos WHERE ID = %1")
                           .arg(venta.IdPedido)),
        QStringList({ "104.4" }));
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CategoriaDelClientePorIdGuiTest, ::testing::ValuesIn(CasosCategoria), NombreCaso);

}
