/*
 * Tests the office model against one sale worked out by hand. The first test fixes the texts
 * ModeloVenta gives for it; the table then starts each case from the matching office order, alters
 * it and checks what DiferenciaOficina says. Venta and Pedido must describe the same sale, or
 * every case would start from a difference.
 */
#include "ModeloOficina.h"
#include "fakes/VentasCentrales.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two milk cartons (2 x 13.50, 16 % IVA) and a box of 12 screws (126.00, 16 % IVA) with 10 %
// off the whole sale, paid with 200.00 in cash. Milk: 27.00 - 2.70 = 24.30 + IVA 3.888 (3.89)
// = 28.19; screws: 126.00 - 12.60 = 113.40 + IVA 18.144 (18.14) = 131.54; the sale 159.73.
VentaLibro Venta()
{
    VentaLibro v;
    LineaLibro leche;
    // Positions 2 and 6 of the catalogue have to remain the products with ids 13 and 17, which
    // Pedido and the expected texts name.
    leche.Producto = &CatalogoDia()[2];
    leche.Cantidad = 2;
    LineaLibro tornillos;
    tornillos.Producto = &CatalogoDia()[6];
    v.Lineas = { leche, tornillos };
    v.DescuentoGlobalPorciento = 10;
    v.Forma = FormaPagoDia::Efectivo;
    v.Efectivo = 20000;
    return v;
}

// The office's order of that sale, as its customer's receipt reads.
PedidoCentral Pedido()
{
    PedidoCentral p;
    p.id = 7001;
    p.idCaja = 1;
    p.serie = QStringLiteral("A");
    p.folio = 16;
    p.idCliente = 7;
    p.importe = 159.73;
    p.porcDescuento = 10;
    // The screws come first here and second in Venta, so the case "igual" also shows that the
    // order of the lines does not count.
    p.lineas = { { 7002, 17, 1, 126.00 }, { 7003, 13, 2, 13.50 } };
    p.pagos = { { 7004, 200.00 } };
    return p;
}

TEST(ModeloOficinaTest, UnaVentaEsLoQueElClientePago)
{
    const PedidoModelo m = ModeloVenta(Venta(), QStringLiteral("1|A|16"), false);

    // The sale names no customer, so it keeps the default MostradorDia, expected as customer 7.
    EXPECT_EQ(m.Encabezado, QStringLiteral("7|15973|1000"));
    EXPECT_EQ(m.Lineas, QStringList({ "13|2000|1350", "17|1000|12600" }));
    EXPECT_EQ(m.Pagos, QStringList({ "20000" }));
}

// `Cambiar` edits in place a list that holds one order equal to the sale.
struct CasoOficina : CasoTabla {
    std::function<void(std::vector<PedidoCentral>&)> Cambiar;
    bool CanceladaPorLaOficina;
    const char* Diferencia; // what the difference says; empty: none
};

class ModeloOficinaCasosTest : public testing::TestWithParam<CasoOficina> { };

TEST_P(ModeloOficinaCasosTest, LaOficinaContraElModelo)
{
    const CasoOficina& caso = GetParam();
    std::vector<PedidoCentral> oficina { Pedido() };
    caso.Cambiar(oficina);
    QSet<QString> canceladas;
    if (caso.CanceladaPorLaOficina)
        canceladas.insert(QStringLiteral("1|A|16"));

    const QString d = DiferenciaOficina(
        { ModeloVenta(Venta(), QStringLiteral("1|A|16"), false) }, canceladas, oficina, 1);

    // An empty expectation needs its own comparison: every text contains the empty one, so
    // `contains` would accept any difference.
    if (QString::fromUtf8(caso.Diferencia).isEmpty())
        EXPECT_EQ(d, QString());
    else
        EXPECT_TRUE(d.contains(QString::fromUtf8(caso.Diferencia))) << d.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, ModeloOficinaCasosTest,
    testing::Values(CasoOficina { { "igual" }, [](auto&) {}, false, "" },
        CasoOficina { { "otra_caja_misma_serie_y_folio" },
            [](auto& o) {
                o.push_back(Pedido());
                // Its key becomes "2|A|16", which matches no sale, and the final sweep skips it
                // because the till is register 1.
                o.back().idCaja = 2;
            },
            false, "" },
        CasoOficina { { "sin_descuento_global" }, [](auto& o) { o[0].porcDescuento = 0; }, false,
            "modelo «7|15973|1000», oficina «7|15973|0»" },
        CasoOficina {
            { "una_linea_de_menos" }, [](auto& o) { o[0].lineas.pop_back(); }, false, "líneas" },
        CasoOficina { { "pago_de_un_centavo_menos" },
            [](auto& o) { o[0].pagos[0].importe = 199.99; }, false,
            "pagos (centavos): modelo «20000», oficina «19999»" },
        CasoOficina { { "dos_pedidos_vivos" }, [](auto& o) { o.push_back(Pedido()); }, false,
            "2 pedidos vivos" },
        CasoOficina { { "cancelado_sin_que_la_oficina_lo_cancelara" },
            [](auto& o) { o[0].cancelado = true; }, false, "0 pedidos vivos" },
        CasoOficina {
            { "cancelado_por_la_oficina" }, [](auto& o) { o[0].cancelado = true; }, true, "" },
        CasoOficina { { "vivo_tras_cancelarlo_la_oficina" }, [](auto&) {}, true,
            "la oficina canceló su pedido y guarda 1 vivos" },
        CasoOficina { { "pedido_de_ninguna_venta" },
            [](auto& o) {
                o.push_back(Pedido());
                // The original order still satisfies the sale; the copy, on the till's own
                // register with folio 17, is left for the final sweep to report.
                o.back().folio = 17;
            },
            false, "de ninguna venta" }),
    NombreCaso);

}
