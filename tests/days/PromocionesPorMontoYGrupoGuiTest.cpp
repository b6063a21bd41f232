#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"
#include "support/Casos.h"

namespace {

// A line of a promoted product sold by "N*code" to the counter customer on either page, paid
// exactly in cash; an agile sale goes after a milk (13.50 + 2.16 = 15.66) opens the shift.
struct CasoPromocion : CasoTabla {
    std::span<const ProductoDia> (*catalogo)(); // CatalogoDia or PromocionesPorVolumenDia
    int producto;
    int cantidad;
    bool agil;
    qint64 total;
    const char* linea; // the stored line: product, discount, total
};

// - Notebooks, 4.50 off each: 3 x 35.00 = 105.00 - 3 x 4.50 = 91.50, + 16 % IVA 14.64 = 106.14.
// - Batteries, one of every 2 at half price: 5 x 22.90 = 114.50, two complete groups: 2 x 11.45
//   = 22.90 off, 91.60 + IVA 14.656 (14.66) = 106.26; 4 of them: 91.60 - 22.90 = 68.70 + 10.992
//   (10.99) = 79.69.
// - Tape, 10 % off from 3 rolls on the sale: 3 x 20.00 = 60.00 - 6.00 = 54.00 + 16 % IVA 8.64 =
//   62.64; 2 rolls reach no promotion: 40.00 + 6.40 = 46.40.
// - Brushes, 3 for 69.60 with IVA: three with IVA are 3 x 29.00 = 87.00, so the price is
//   (87.00 - 69.60) / 87.00 = 20 % off: 75.00 - 15.00 = 60.00 + 9.60 = 69.60; 4 brushes take the
//   same 20 %: 100.00 - 20.00 = 80.00 + 12.80 = 92.80; 2 brushes none: 50.00 + 8.00 = 58.00.
const CasoPromocion CasosPromocion[] = {
    { { "MontoPorPiezaGeneral" }, CatalogoDia, 12, 3, false, 10614, "23|13.5|106.14" },
    { { "MontoPorPiezaAgil" }, CatalogoDia, 12, 3, true, 10614, "23|13.5|106.14" },
    { { "UnaDeCadaGrupoGeneral" }, CatalogoDia, 13, 5, false, 10626, "24|22.9|106.26" },
    { { "UnaDeCadaGrupoAgil" }, CatalogoDia, 13, 4, true, 7969, "24|22.9|79.69" },
    { { "DesdeTresGeneral" }, PromocionesPorVolumenDia, 0, 3, false, 6264, "25|6|62.64" },
    { { "DesdeTresAgil" }, PromocionesPorVolumenDia, 0, 3, true, 6264, "25|6|62.64" },
    { { "SinLlegarGeneral" }, PromocionesPorVolumenDia, 0, 2, false, 4640, "25|0|46.4" },
    { { "TresPorPrecioGeneral" }, PromocionesPorVolumenDia, 1, 3, false, 6960, "26|15|69.6" },
    { { "CuatroAlMismoPorcentajeAgil" }, PromocionesPorVolumenDia, 1, 4, true, 9280, "26|20|92.8" },
    { { "DosSinPrecioGeneral" }, PromocionesPorVolumenDia, 1, 2, false, 5800, "26|0|58" },
};

class PromocionesPorMontoYGrupoGuiTest : public TiendaDia,
                                         public ::testing::WithParamInterface<CasoPromocion> { };

TEST_P(PromocionesPorMontoYGrupoGuiTest, LaLineaLlevaElDescuentoDeSuPromocion)
{
    const CasoPromocion& c = GetParam();
    CajeroDia cajero(ventana, mensajes);
    qint64 fondo = 10000;
    if (c.agil) {
        VentaLibro abre;
        abre.Lineas = { { &CatalogoDia()[2], 1 } };
        abre.Efectivo = 1566;
        ASSERT_EQ(cajero.VenderGeneral(abre, fondo).toStdString(), "");
        fondo = 0;
    }
    VentaLibro venta;
    venta.Lineas = { { &c.catalogo()[std::size_t(c.producto)], c.cantidad, 0, true } };
    venta.Agil = c.agil;
    venta.Efectivo = c.total;
    ASSERT_EQ(CuentasDia::Total(venta), c.total);

    ASSERT_EQ(
        (c.agil ? cajero.VenderAgil(venta) : cajero.VenderGeneral(venta, fondo)).toStdString(), "");

    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT IDPRoducto, ImporteDescuento, Total FROM "
                                      "IdsPedidosDetalle WHERE IDPEd = %1")
                           .arg(venta.IdPedido)),
        QStringList({ QString::fromUtf8(c.linea) }));
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PromocionesPorMontoYGrupoGuiTest, ::testing::ValuesIn(CasosPromocion), NombreCaso);

class PromocionEnVentaRetenidaGuiTest : public TiendaDia { };

// Found by a generated day (seed 4, 200 operations, its 73rd): six notebooks, held with "Nueva
// Venta" and reopened from the sales list, then the package KIT-1: 6 x 35.00 = 210.00 - 6 x 4.50
// = 183.00 + 16 % IVA 29.28 = 212.28, and the package 194.40; 406.68 paid exactly. The line's
// percentage came back as stored, 12.86 (of 12.857...), and the package priced the sale again
// with it: 27.01 off, 182.99 + 29.28 = 212.27, and the payment modal refused the 406.68.
TEST_F(PromocionEnVentaRetenidaGuiTest, ElMontoPorPiezaSeConservaAlReabrir)
{
    CajeroDia cajero(ventana, mensajes);
    VentaLibro venta;
    venta.Lineas = { { &CatalogoDia()[12], 6, 0, true } };
    for (const ComponenteDia& c : PaqueteKitDia().Componentes) {
        LineaLibro l { c.Producto, c.Cantidad };
        l.Paquete = &PaqueteKitDia();
        l.Componente = &c;
        l.Paquetes = 1;
        venta.Lineas.push_back(l);
    }
    venta.Retenidas = 1;
    venta.Efectivo = 40668;
    ASSERT_EQ(CuentasDia::Total(venta), 40668);

    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");

    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT IDPRoducto, ImporteDescuento, Total FROM "
                                      "IdsPedidosDetalle WHERE IDPEd = %1 ORDER BY ID")
                           .arg(venta.IdPedido)),
        QStringList({ "23|27|212.28", "11|0|104.4", "12|0|90" }));
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");
}

}
