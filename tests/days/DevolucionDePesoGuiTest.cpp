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

// Cheese sold by its scale label and returned through the pages, with the stored return line.
class PesoDevueltoGuiTest : public TiendaDia {
protected:
    static const ProductoDia& Queso() { return CatalogoDia()[11]; }

    // `Gramos` of cheese by their label paid with `Efectivo` in cash on "Nueva Venta", or on the
    // agile page after a milk (13.50 + 2.16 = 15.66) opens the shift; the sale goes into the book.
    QString VenderQueso(int Gramos, qint64 Efectivo, bool Agil = false)
    {
        qint64 fondo = 10000;
        if (Agil) {
            VentaLibro abre;
            abre.Lineas = { { &CatalogoDia()[2], 1 } };
            abre.Efectivo = 1566;
            if (const QString falla = cajero.VenderGeneral(abre, fondo); !falla.isEmpty())
                return falla;
            fondo = 0;
        }
        VentaLibro venta;
        venta.Lineas = { { &Queso(), Gramos } };
        venta.Lineas[0].Etiqueta = CuentasDia::EtiquetaBascula(Queso(), Gramos);
        venta.Agil = Agil;
        venta.Efectivo = Efectivo;
        const QString falla = Agil ? cajero.VenderAgil(venta) : cajero.VenderGeneral(venta, fondo);
        libro.Ventas.push_back(venta);
        return falla;
    }

    // `Gramos` of the book's first sale returned, as typed or as the page proposes them.
    QString Devolver(DevolucionLibro& Devolucion, int Gramos, bool Propuesta = false)
    {
        Devolucion.Cantidad = Gramos;
        Devolucion.Propuesta = Propuesta;
        const QString falla = cajero.Devolver(libro.Ventas[0], Devolucion);
        if (falla.isEmpty())
            libro.Ventas[0].Lineas[0].Devueltas += Gramos;
        return falla;
    }

    // The stored return line: quantity, subtotal and amount.
    std::string LineaDevuelta(const DevolucionLibro& Devolucion) const
    {
        return bd.Filas(QStringLiteral("SELECT Cantidad, SubTotal, Importe FROM "
                                       "IdsDevolucionesDetalle WHERE IdDevolucion = %1")
                            .arg(Devolucion.IdDevolucion))
            .join(u',')
            .toStdString();
    }

    CajeroDia cajero { ventana, mensajes };
    LibroDia libro;
};

class DevolucionDePesoGuiTest : public PesoDevueltoGuiTest,
                                public ::testing::WithParamInterface<CasoPeso> { };

TEST_P(DevolucionDePesoGuiTest, ElPesoDevueltoEsElVendidoYReembolsaLoPagado)
{
    const CasoPeso& c = GetParam();
    ASSERT_EQ(CuentasDia::EtiquetaBascula(Queso(), c.gramos), QString::fromUtf8(c.etiqueta));
    ASSERT_EQ(VenderQueso(c.gramos, c.efectivo).toStdString(), "");
    ASSERT_EQ(ReglasDia::Venta(libro.Ventas[0]).toStdString(), "");

    DevolucionLibro devolucion;
    ASSERT_EQ(Devolver(devolucion, c.gramos).toStdString(), "");

    EXPECT_EQ(LineaDevuelta(devolucion), c.devuelta);
    EXPECT_EQ(devolucion.Reembolsado, c.reembolso);
    EXPECT_EQ(ReglasDia::Devolucion(libro, devolucion).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucionDePesoGuiTest, ::testing::ValuesIn(CasosPeso), NombreCaso);

// 0.875 kg of cheese at 189.90, + 16 % IVA: 166.1625, 166.16, + IVA 26.586, 26.59 = 192.75.
// The page proposed "0.88" for the line, then refused it with "No puede devolver mas de
// 0.88unidades"; its ticket printed "0.88 KG $189.90 $166.16", which does not multiply out.
TEST_F(PesoDevueltoGuiTest, ElPesoPropuestoSeDevuelveComoSeVendio)
{
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                "PrecioUnitario, SubTotal, ImporteTotal) VALUES (2, 1, '-1', '-1', '-1')");
    ASSERT_EQ(VenderQueso(875, 20000).toStdString(), "");

    DevolucionLibro devolucion;
    ASSERT_EQ(Devolver(devolucion, 875, true).toStdString(), "");

    EXPECT_EQ(LineaDevuelta(devolucion), "0.875|166.16|192.75");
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
TEST_F(PesoDevueltoGuiTest, ElRechazoNombraElPesoQueQuedaEnSuUnidad)
{
    ASSERT_EQ(VenderQueso(875, 20000).toStdString(), "");
    DevolucionLibro mitad;
    ASSERT_EQ(Devolver(mitad, 500).toStdString(), "");

    DevolucionLibro resto;
    EXPECT_EQ(Devolver(resto, 875, true).toStdString(),
        "la devolución no agregó la línea: No puede devolver mas de 0.375KG");
}

// 0.875 kg of cheese sold on either page, half a kilogram returned, then the rest: 0.875 -
// 0.500 = 0.375 kg, 0.375 x 189.90 = 71.2125, 71.21. Its ticket prints the price it was sold at,
// the weight to the gram in its unit and the same weight as the quantity returned. It printed
// "0.375 KG $ 189.89 $ 71.21" (the price worked back from the amount) and "Cantidad de P. 0.38",
// and from the agile page no unit at all.
class RestoDePesoGuiTest : public PesoDevueltoGuiTest, public ::testing::WithParamInterface<bool> {
};

TEST_P(RestoDePesoGuiTest, ElTicketDelRestoLlevaPrecioPesoYUnidad)
{
    const bool agil = GetParam();
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                "PrecioUnitario, SubTotal, ImporteTotal) VALUES (2, 1, '-1', '-1', '-1')");
    // 0.875 x 189.90 = 166.1625, 166.16, + IVA 26.5856, 26.59 = 192.75.
    ASSERT_EQ(VenderQueso(875, 19275, agil).toStdString(), "");
    DevolucionLibro mitad;
    ASSERT_EQ(Devolver(mitad, 500).toStdString(), "");

    DevolucionLibro resto;
    ASSERT_EQ(Devolver(resto, 375).toStdString(), "");

    // The half gave back 94.95 + IVA 15.19 (15.192) = 110.14; the rest gives back what is left
    // of the line's 192.75: 166.16 - 94.95 = 71.21, and 192.75 - 110.14 = 82.61.
    EXPECT_EQ(LineaDevuelta(resto), "0.375|71.21|82.61");
    EXPECT_EQ(ReglasDia::Devolucion(libro, resto).toStdString(), "");
    const QStringList ticket = MemoFormato().Lines();
    EXPECT_TRUE(ticket.contains("   0.375 KG        $ 189.90      $ 71.21"))
        << ticket.join(u'\n').toStdString();
    EXPECT_TRUE(ticket.contains("     Cantidad de P.                0.375"))
        << ticket.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, RestoDePesoGuiTest, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        return std::string(info.param ? "Agil" : "General");
    });

// Found by generated days (seeds 2 and 3, 200 operations): 1.608 kg of cheese sold on the agile
// page, which stores the line's quantity as 1.61 beside the 1.608 its amounts use: 1.608 x
// 189.90 = 305.3592, 305.36, + IVA 48.8576, 48.86 = 354.22. The returns page proposed and stored
// 1.61 kg (1.61 x 189.90 = 305.74, not the 305.36 it gave back); it proposes and stores the
// 1.608 sold and gives back all 354.22.
TEST_F(PesoDevueltoGuiTest, ElPesoDeLaVentaAgilSeDevuelveComoSeVendio)
{
    ASSERT_EQ(VenderQueso(1608, 35422, true).toStdString(), "");

    DevolucionLibro devolucion;
    ASSERT_EQ(Devolver(devolucion, 1608, true).toStdString(), "");

    EXPECT_EQ(LineaDevuelta(devolucion), "1.608|305.36|354.22");
    EXPECT_EQ(devolucion.Reembolsado, 35422);
    EXPECT_EQ(ReglasDia::Devolucion(libro, devolucion).toStdString(), "");
}

}
