#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"
#include "printing/MemoFormato.h"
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
    libro.Ventas[0].Lineas[0].Devueltas = devolucion.Cantidad;

    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT Cantidad, SubTotal, Importe FROM "
                                      "IdsDevolucionesDetalle WHERE IdDevolucion = %1")
                           .arg(devolucion.IdDevolucion)),
        QStringList({ c.devuelta }));
    EXPECT_EQ(devolucion.Reembolsado, c.reembolso);
    EXPECT_EQ(ReglasDia::Devolucion(libro, devolucion).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucionDePesoGuiTest, ::testing::ValuesIn(CasosPeso), NombreCaso);

// 0.875 kg of cheese at 189.90, + 16 % IVA: 166.1625, 166.16, + IVA 26.586, 26.59 = 192.75.
// The page proposed "0.88" for the line, then refused it with "No puede devolver mas de
// 0.88unidades"; its ticket printed "0.88 KG $189.90 $166.16", which does not multiply out.
TEST_F(TiendaDia, ElPesoPropuestoSeDevuelveComoSeVendio)
{
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                "PrecioUnitario, SubTotal, ImporteTotal) VALUES (2, 1, '-1', '-1', '-1')");
    CajeroDia cajero(ventana, mensajes);
    LibroDia libro;
    VentaLibro venta;
    const ProductoDia& queso = CatalogoDia()[11];
    venta.Lineas = { { &queso, 875 } };
    venta.Lineas[0].Etiqueta = CuentasDia::EtiquetaBascula(queso, 875);
    venta.Efectivo = 20000;
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");
    libro.Ventas.push_back(venta);

    DevolucionLibro devolucion;
    devolucion.Cantidad = 875;
    devolucion.Propuesta = true;
    ASSERT_EQ(cajero.Devolver(libro.Ventas[0], devolucion).toStdString(), "");
    libro.Ventas[0].Lineas[0].Devueltas = devolucion.Cantidad;

    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT Cantidad, SubTotal, Importe FROM "
                                      "IdsDevolucionesDetalle WHERE IdDevolucion = %1")
                           .arg(devolucion.IdDevolucion))
                  .join(u',')
                  .toStdString(),
        "0.875|166.16|192.75");
    EXPECT_EQ(devolucion.Reembolsado, 19275);
    EXPECT_EQ(ReglasDia::Devolucion(libro, devolucion).toStdString(), "");
    // 0.875 x 189.90 = 166.1625: the line reads back as the amount it prints.
    const QStringList ticket = MemoFormato().Lines();
    EXPECT_TRUE(ticket.contains("   0.875 KG        $ 189.90     $ 166.16"))
        << ticket.join(u'\n').toStdString();
}

// Half a kilogram of the 0.875 came back first: the page still proposes the line's 0.875 kg and
// refuses it naming the weight left in the line's unit, 0.875 - 0.500 = 0.375 kg. It named
// "0.38unidades".
TEST_F(TiendaDia, ElRechazoNombraElPesoQueQuedaEnSuUnidad)
{
    CajeroDia cajero(ventana, mensajes);
    const ProductoDia& queso = CatalogoDia()[11];
    VentaLibro venta;
    venta.Lineas = { { &queso, 875 } };
    venta.Lineas[0].Etiqueta = CuentasDia::EtiquetaBascula(queso, 875);
    venta.Efectivo = 20000;
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");
    DevolucionLibro mitad;
    mitad.Cantidad = 500;
    ASSERT_EQ(cajero.Devolver(venta, mitad).toStdString(), "");

    DevolucionLibro resto;
    resto.Cantidad = 875;
    resto.Propuesta = true;
    EXPECT_EQ(cajero.Devolver(venta, resto).toStdString(),
        "la devolución no agregó la línea: No puede devolver mas de 0.375KG");
}

// Found by generated days (seeds 2 and 3, 200 operations): 1.608 kg of cheese sold on the agile
// page, which stores the line's quantity as 1.61 beside the 1.608 its amounts use: 1.608 x
// 189.90 = 305.3592, 305.36, + IVA 48.8576, 48.86 = 354.22. The returns page proposed and stored
// 1.61 kg (1.61 x 189.90 = 305.74, not the 305.36 it gave back); it proposes and stores the
// 1.608 sold and gives back all 354.22.
TEST_F(TiendaDia, ElPesoDeLaVentaAgilSeDevuelveComoSeVendio)
{
    CajeroDia cajero(ventana, mensajes);
    LibroDia libro;
    VentaLibro abre;
    abre.Lineas = { { &CatalogoDia()[2], 1 } };
    abre.Efectivo = 1566;
    ASSERT_EQ(cajero.VenderGeneral(abre, 10000).toStdString(), "");
    const ProductoDia& queso = CatalogoDia()[11];
    VentaLibro venta;
    venta.Lineas = { { &queso, 1608 } };
    venta.Lineas[0].Etiqueta = CuentasDia::EtiquetaBascula(queso, 1608);
    venta.Agil = true;
    venta.Efectivo = 35422;
    ASSERT_EQ(cajero.VenderAgil(venta).toStdString(), "");
    libro.Ventas.push_back(venta);

    DevolucionLibro devolucion;
    devolucion.Cantidad = 1608;
    devolucion.Propuesta = true;
    ASSERT_EQ(cajero.Devolver(libro.Ventas[0], devolucion).toStdString(), "");
    libro.Ventas[0].Lineas[0].Devueltas = devolucion.Cantidad;

    EXPECT_EQ(bd.Filas(QStringLiteral("SELECT Cantidad, SubTotal, Importe FROM "
                                      "IdsDevolucionesDetalle WHERE IdDevolucion = %1")
                           .arg(devolucion.IdDevolucion))
                  .join(u',')
                  .toStdString(),
        "1.608|305.36|354.22");
    EXPECT_EQ(devolucion.Reembolsado, 35422);
    EXPECT_EQ(ReglasDia::Devolucion(libro, devolucion).toStdString(), "");
}

}
