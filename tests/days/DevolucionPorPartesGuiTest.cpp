#include "CajeroDia.h"
#include "ReglasDia.h"
#include "TiendaDia.h"
#include "support/Casos.h"

namespace {

// A line of three sold on either sale page, paid in cash or by card, then returned one piece at
// a time on the returns page, each return confirmed on its own; the cut closes the day. The
// three returns give back what the line charged, to the cent, and the cut's cash takes out
// what left the drawer.
struct CasoPorPartes : CasoTabla {
    bool agil;
    FormaPagoDia forma;
    int producto; // of CatalogoDia
    qint64 cobrado; // the line's charge, paid exactly
    std::vector<qint64> reembolsos; // each return's refund
};

const CasoPorPartes CasosPorPartes[] = {
    // Three colas at 17.55 + 16 % IVA: 52.65 + 8.424 (8.42) = 61.07. One piece is 17.55 + 2.81
    // = 20.36; two may take 61.07 x 2 / 3 = 40.71 together, so the second 20.35; the last the
    // rest, 20.36. Each return used to give back 20.36: 61.08.
    { { "VentaGeneralEnEfectivo" }, false, FormaPagoDia::Efectivo, 3, 6107,
        { 2036, 2035, 2036 } },
    { { "VentaGeneralConTarjeta" }, false, FormaPagoDia::Tarjeta, 3, 6107, { 2036, 2035, 2036 } },
    { { "VentaAgilEnEfectivo" }, true, FormaPagoDia::Efectivo, 3, 6107, { 2036, 2035, 2036 } },
    // Three biscuits "buy 3, pay 2": 38.70 - 12.90 = 25.80 + 4.128 (4.13) = 29.93. One piece is
    // 8.60 + 1.38 = 9.98; two may take 19.95 together, so the second 9.97; the last 9.98. It
    // used to give back 29.94.
    { { "GalletasEnLaVentaAgil" }, true, FormaPagoDia::Efectivo, 8, 2993, { 998, 997, 998 } },
};

class DevolucionPorPartesGuiTest : public TiendaDia,
                                   public ::testing::WithParamInterface<CasoPorPartes> { };

TEST_P(DevolucionPorPartesGuiTest, TresDevolucionesDanLoCobradoYElCorteCuadra)
{
    const CasoPorPartes& c = GetParam();
    CajeroDia cajero(ventana, mensajes);
    LibroDia libro;
    // The shift opens with 100.00 and a milk, 13.50 + 2.16 = 15.66, paid exactly.
    VentaLibro abre;
    abre.Lineas = { { &CatalogoDia()[2], 1 } };
    abre.Efectivo = 1566;
    libro.Skims.push_back({ true, 10000, 0 });
    ASSERT_EQ(cajero.VenderGeneral(abre, 10000).toStdString(), "");
    libro.Ventas.push_back(abre);

    VentaLibro venta;
    venta.Lineas = { { &CatalogoDia()[std::size_t(c.producto)], 3, 0, true } };
    venta.Agil = c.agil;
    venta.Forma = c.forma;
    (c.forma == FormaPagoDia::Tarjeta ? venta.Tarjeta : venta.Efectivo) = c.cobrado;
    ASSERT_EQ((c.agil ? cajero.VenderAgil(venta) : cajero.VenderGeneral(venta, 0)).toStdString(),
        "");
    ASSERT_EQ(ReglasDia::Venta(venta).toStdString(), "");
    libro.Ventas.push_back(venta);

    qint64 reembolsado = 0;
    std::vector<qint64> reembolsos;
    for (int i = 0; i < 3; ++i) {
        DevolucionLibro devolucion;
        devolucion.Venta = 1;
        devolucion.Cantidad = 1;
        ASSERT_EQ(cajero.Devolver(libro.Ventas[1], devolucion).toStdString(), "");
        libro.Ventas[1].Lineas[0].Devueltas += 1;
        libro.Devoluciones.push_back(devolucion);
        EXPECT_EQ(ReglasDia::Devolucion(libro, devolucion).toStdString(), "");
        reembolsos.push_back(devolucion.Reembolsado);
        reembolsado += devolucion.Reembolsado;
    }
    EXPECT_EQ(reembolsos, c.reembolsos);
    EXPECT_EQ(reembolsado, c.cobrado);
    // Each return keeps its time and its IVA: the refund less what the pieces cost before it.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsDevoluciones WHERE FechaHoraAlta LIKE "
                       "'2024-03-05 __:__:__' AND FechaHoraAlta <> '2024-03-05 00:00:00' AND "
                       "ROUND(ImporteTotal - SubTotal - ImporteImpuestos, 2) = 0 AND "
                       "ImporteImpuestos > 0")
                  .join(u',')
                  .toStdString(),
        "3");

    CorteLibro corte;
    corte.Esperado = CuentasDia::EfectivoCorte(libro, 0);
    libro.Cortes.push_back(corte);
    ASSERT_EQ(cajero.Cortar(libro.Cortes.back()).toStdString(), "");
    EXPECT_EQ(ReglasDia::Corte(libro, 0).toStdString(), "");
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsDevoluciones WHERE CorteCaja = 1")
                  .join(u',')
                  .toStdString(),
        "3");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucionPorPartesGuiTest, ::testing::ValuesIn(CasosPorPartes), NombreCaso);

}
