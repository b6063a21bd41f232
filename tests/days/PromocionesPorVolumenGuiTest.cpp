#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"
#include "support/Casos.h"

namespace {

// A line of a product on a volume promotion sold by "N*code" to the counter customer on either
// page, paid exactly in cash; an agile sale goes after a milk (13.50 + 2.16 = 15.66) opens the
// shift.
struct CasoVolumen : CasoTabla {
    int producto; // of PromocionesPorVolumenDia
    int cantidad;
    bool agil;
    qint64 total;
    const char* linea; // the stored line: product, discount, total
};

// - Tape, 10 % off from 3 rolls on the sale: 3 x 20.00 = 60.00 - 6.00 = 54.00 + 16 % IVA 8.64 =
//   62.64; 2 rolls reach no promotion: 40.00 + 6.40 = 46.40.
// - Brushes, 3 for 69.60 with IVA: three with IVA are 3 x 29.00 = 87.00, so the price is
//   (87.00 - 69.60) / 87.00 = 20 % off: 75.00 - 15.00 = 60.00 + 9.60 = 69.60; 4 brushes take the
//   same 20 %: 100.00 - 20.00 = 80.00 + 12.80 = 92.80; 2 brushes none: 50.00 + 8.00 = 58.00.
const CasoVolumen CasosVolumen[] = {
    { { "DesdeTresGeneral" }, 0, 3, false, 6264, "25|6|62.64" },
    { { "DesdeTresAgil" }, 0, 3, true, 6264, "25|6|62.64" },
    { { "SinLlegarGeneral" }, 0, 2, false, 4640, "25|0|46.4" },
    { { "TresPorPrecioGeneral" }, 1, 3, false, 6960, "26|15|69.6" },
    { { "CuatroAlMismoPorcentajeAgil" }, 1, 4, true, 9280, "26|20|92.8" },
    { { "DosSinPrecioGeneral" }, 1, 2, false, 5800, "26|0|58" },
};

class PromocionesPorVolumenGuiTest : public TiendaDia,
                                     public ::testing::WithParamInterface<CasoVolumen> { };

TEST_P(PromocionesPorVolumenGuiTest, LaLineaLlevaElDescuentoDeSuVolumen)
{
    const CasoVolumen& c = GetParam();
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
    venta.Lineas
        = { { &PromocionesPorVolumenDia()[std::size_t(c.producto)], c.cantidad, 0, true } };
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
    Casos, PromocionesPorVolumenGuiTest, ::testing::ValuesIn(CasosVolumen), NombreCaso);

}
