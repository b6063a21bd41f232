#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"
#include "support/Casos.h"

namespace {

// Found by generated days (seeds 2 and 6, 200 operations of every shape): the returns page
// rounded the weight of a weighed line to two decimals, so it came back heavier or lighter than
// it was sold, refunding more or less than was paid for it.
struct CasoPeso : CasoTabla {
    const char* etiqueta;
    int gramos;
    qint64 efectivo; // paid in cash
    const char* devuelta; // the stored return line: quantity, subtotal, amount
    qint64 reembolso;
};

// Cheese at 189.90 the kilogram, + 16 % IVA, returned whole:
const CasoPeso CasosPeso[] = {
    // 2.438 x 189.90 = 462.9762, 462.98, + IVA 74.0768, 74.08 = 537.06. It refunded 537.50 for
    // 2.44 kg (463.36 + IVA 74.14).
    { { "RedondeaHaciaArriba" }, "2000220024389", 2438, 54000, "2.438|462.98|537.06", 53706 },
    // 1.294 x 189.90 = 245.7306, 245.73, + IVA 39.3168, 39.32 = 285.05. It stored 1.29 kg and
    // refunded 284.17 (244.97 + IVA 39.20).
    { { "RedondeaHaciaAbajo" }, "2000220012942", 1294, 30000, "1.294|245.73|285.05", 28505 },
};

class DevolucionDePesoGuiTest : public TiendaDia,
                                public ::testing::WithParamInterface<CasoPeso> { };

TEST_P(DevolucionDePesoGuiTest, ElPesoDevueltoEsElVendidoYReembolsaLoPagado)
{
    const CasoPeso& c = GetParam();
    CajeroDia cajero(ventana, mensajes);
    LibroDia libro;
    VentaLibro venta;
    const ProductoDia& queso = CatalogoDia()[11];
    ASSERT_EQ(QString::fromUtf8(queso.Codigo), "200022");
    venta.Lineas = { { &queso, c.gramos } };
    venta.Lineas[0].Etiqueta = QString::fromUtf8(c.etiqueta);
    venta.Efectivo = c.efectivo;
    ASSERT_EQ(CuentasDia::EtiquetaBascula(queso, c.gramos), venta.Lineas[0].Etiqueta);
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");
    ASSERT_EQ(ReglasDia::Venta(venta).toStdString(), "");
    libro.Ventas.push_back(venta);

    DevolucionLibro devolucion;
    devolucion.Cantidad = c.gramos;
    ASSERT_EQ(cajero.Devolver(libro.Ventas[0], devolucion).toStdString(), "");

    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT Cantidad, SubTotal, Importe FROM "
                                      "IdsDevolucionesDetalle WHERE IdDevolucion = %1")
                           .arg(devolucion.IdDevolucion)),
        QStringList({ c.devuelta }));
    EXPECT_EQ(devolucion.Reembolsado, c.reembolso);
    EXPECT_EQ(ReglasDia::Devolucion(libro, devolucion).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucionDePesoGuiTest, ::testing::ValuesIn(CasosPeso), NombreCaso);

}
