#include "EstacionVentaAgil.h"

#include "support/Casos.h"

#include <QLabel>

namespace {

struct CasoTotalesAgil : CasoTabla {
    QStringList capturas; // typed in the product entry, each followed by Enter
    QStringList lineas; // the lines' amounts as the list shows them
    const char* total; // lblTotalVentaAgil
    QStringList ventas; // the stored sale: id, status, total, balance
    QStringList detalles; // stored lines: product, subtotal, total
};

// Worked by hand, two decimals, 16 % IVA on P15 and P18:
// - 1.25 x P15 (12.50): 15.625 -> 15.63; IVA 15.63 x 0.16 = 2.5008; line 18.1308 -> 18.13.
// - P18 (0.09): IVA 0.09 x 0.16 = 0.0144; line 0.1044 -> 0.10.
// - P11 (100.00, no tax): 100.00.
// The total is the sum of the amounts the lines show: the taxes' fractions of a cent (0.0008 +
// 0.0044) are no cent of their own.
const CasoTotalesAgil CasosTotalesAgil[] = {
    { { "GalletasYChicle" }, { "1.25*P15", "P18" },
        { "recContainer1 $18.13", "recContainer2 $0.10" }, "$18.23 MXN", { "1|1|18.23|18.23" },
        { "15|15.63|18.13", "18|0.09|0.1" } },
    { { "SoloElChicle" }, { "P18" }, { "recContainer1 $0.10" }, "$0.10 MXN", { "1|1|0.1|0.1" },
        { "18|0.09|0.1" } },
    { { "ConPiezasEnteras" }, { "P11", "1.25*P15", "P18" },
        { "recContainer1 $100.00", "recContainer2 $18.13", "recContainer3 $0.10" }, "$118.23 MXN",
        { "1|1|118.23|118.23" }, { "11|100|100", "15|15.63|18.13", "18|0.09|0.1" } },
};

// The agile-sale page of EstacionVentaAgil with P15 "Galletas" (12.50) and P18 "Chicle" (0.09),
// both with a broken-down IVA of 16 %.
class PaginaVentaAgilTotalesGuiTest : public EstacionVentaAgil,
                                      public ::testing::WithParamInterface<CasoTotalesAgil> {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                    "UnidadMedida, Precio1, IdEmpresa, UsaUnidades, ClaveUnidadVenta) VALUES "
                    "(15, 15, 'P15', 'Galletas', 'PZA', 12.5, 1, 0, ''), "
                    "(18, 18, 'P18', 'Chicle', 'PZA', 0.09, 1, 0, '')");
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (15, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1), (18, 'Trasladado', "
                    "'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
    }
};

TEST_P(PaginaVentaAgilTotalesGuiTest, ElTotalEsLaSumaDeLosImportesQueSeVen)
{
    const CasoTotalesAgil& caso = GetParam();

    for (const QString& captura : caso.capturas)
        Capturar(captura);

    EXPECT_EQ(TextosLineas(), caso.lineas);
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), caso.total);
    EXPECT_EQ(Ventas(), caso.ventas);
    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, SubTotal, Total FROM IdsPedidosDetalle ORDER BY ID"),
        caso.detalles);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaVentaAgilTotalesGuiTest, ::testing::ValuesIn(CasosTotalesAgil), NombreCaso);

}
