#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"

namespace {

// Found by a generated day (seed 4, 200 operations): "buy 3, pay 2" on 6 units took 33.34 %
// off (twice 16.67 %) instead of the price of the 2 units given free; and the units of an agile
// sale short of a group carried into the next agile sale, which then gave a unit away.
class PromocionLlevaTresPagaDosGuiTest : public TiendaDia {
protected:
    // Six biscuits at 12.90 by "6*code", counter customer: 77.40 less 2 free units 25.80 =
    // 51.60, + 16 % IVA 8.256 -> 8.26 = 59.86, paid exactly. It charged 77.40 - 25.81 = 51.59
    // + 8.25 = 59.84.
    static VentaLibro Galletas(int Cantidad, bool Agil, qint64 Efectivo)
    {
        VentaLibro venta;
        venta.Lineas = { { &CatalogoDia()[8], Cantidad, 0, true } };
        venta.Agil = Agil;
        venta.Efectivo = Efectivo;
        return venta;
    }

    static VentaLibro SeisGalletas(bool Agil) { return Galletas(6, Agil, 5986); }

    QStringList Linea(const VentaLibro& venta) const
    {
        return bd.Filas(QStringLiteral("SELECT IDPRoducto, PorcDescuento, ImporteDescuento, Total "
                                       "FROM IdsPedidosDetalle WHERE IDPEd = %1")
                            .arg(venta.IdPedido));
    }
};

TEST_F(PromocionLlevaTresPagaDosGuiTest, SeisPiezasPaganCuatroEnLaVentaGeneral)
{
    CajeroDia cajero(ventana, mensajes);
    VentaLibro venta = SeisGalletas(false);

    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");

    EXPECT_EQ(Linea(venta), QStringList({ "19|33.33|25.8|59.86" }));
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");
}

TEST_F(PromocionLlevaTresPagaDosGuiTest, SeisPiezasPaganCuatroEnLaVentaAgil)
{
    CajeroDia cajero(ventana, mensajes);
    VentaLibro abre = SeisGalletas(false);
    ASSERT_EQ(cajero.VenderGeneral(abre, 10000).toStdString(), "");
    VentaLibro venta = SeisGalletas(true);

    ASSERT_EQ(cajero.VenderAgil(venta).toStdString(), "");

    EXPECT_EQ(Linea(venta), QStringList({ "19|33.33|25.8|59.86" }));
    EXPECT_EQ(ReglasDia::Venta(venta).toStdString(), "");
}

// Two biscuits on the agile page (25.80 + 4.128 -> 4.13 IVA = 29.93), then one in the next agile
// sale: 12.90 + 2.064 -> 2.06 = 14.96. The one was stored at 0.00: the two carried over and
// made a group of 3 with it.
TEST_F(PromocionLlevaTresPagaDosGuiTest, LaVentaAgilSiguienteNoHeredaLasPiezas)
{
    CajeroDia cajero(ventana, mensajes);
    VentaLibro abre = Galletas(1, false, 1496);
    ASSERT_EQ(cajero.VenderGeneral(abre, 10000).toStdString(), "");
    VentaLibro dos = Galletas(2, true, 2993);
    ASSERT_EQ(cajero.VenderAgil(dos).toStdString(), "");
    VentaLibro una = Galletas(1, true, 1496);

    ASSERT_EQ(cajero.VenderAgil(una).toStdString(), "");

    EXPECT_EQ(Linea(una), QStringList({ "19|0|0|14.96" }));
    EXPECT_EQ(ReglasDia::Venta(una).toStdString(), "");
}

}
