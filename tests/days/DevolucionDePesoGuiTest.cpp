#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"

namespace {

// Found by a generated day (seed 2, 200 operations of every shape): the returns page rounded the
// quantity typed to two decimals, so a weighed line came back heavier than it was sold and
// refunded more than was paid.
class DevolucionDePesoGuiTest : public TiendaDia { };

// Cheese at 189.90 the kilogram, label 2000220024389 (2.438 kg): 2.438 x 189.90 = 462.9762,
// 462.98, + 16 % IVA 74.0768, 74.08 = 537.06, paid with 540.00 in cash. Returned whole, it
// refunds those 537.06 for 2.438 kg; it refunded 537.50 for 2.44 kg (463.36 + IVA 74.14).
TEST_F(DevolucionDePesoGuiTest, ElPesoDevueltoEsElVendidoYReembolsaLoPagado)
{
    CajeroDia cajero(ventana, mensajes);
    LibroDia libro;
    VentaLibro venta;
    const ProductoDia& queso = CatalogoDia()[11];
    ASSERT_EQ(QString::fromUtf8(queso.Codigo), "200022");
    venta.Lineas = { { &queso, 2438 } };
    venta.Lineas[0].Etiqueta = QStringLiteral("2000220024389");
    venta.Efectivo = 54000;
    ASSERT_EQ(CuentasDia::EtiquetaBascula(queso, 2438), venta.Lineas[0].Etiqueta);
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");
    ASSERT_EQ(ReglasDia::Venta(venta).toStdString(), "");
    libro.Ventas.push_back(venta);

    DevolucionLibro devolucion;
    devolucion.Cantidad = 2438;
    ASSERT_EQ(cajero.Devolver(libro.Ventas[0], devolucion).toStdString(), "");

    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT Cantidad, SubTotal, Importe FROM "
                                      "IdsDevolucionesDetalle WHERE IdDevolucion = %1")
                           .arg(devolucion.IdDevolucion)),
        QStringList({ "2.438|462.98|537.06" }));
    EXPECT_EQ(devolucion.Reembolsado, 53706);
    EXPECT_EQ(ReglasDia::Devolucion(libro, devolucion).toStdString(), "");
}

}
