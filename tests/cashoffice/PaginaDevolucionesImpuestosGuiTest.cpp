#include "PaginaDevolucionesPrueba.h"
#include "core/Sesion.h"

namespace {

struct CasoImpuestos {
    const char* nombre;
    const char* desglosar; // how the 16 % IVA line of both products shows
};

// Ana's cash sale B-6 of one milk at 13.50 and one cola at 17.55, both with 16 % IVA, on a
// company that looks for taxes in the product's own lines. The refund carries the IVA the
// customer paid, whether the ticket broke it down or folded it into the price.
class DevolucionConIvaGuiTest : public PaginaDevolucionesGuiTest,
                                public ::testing::WithParamInterface<CasoImpuestos> {
protected:
    void SetUp() override
    {
        PaginaDevolucionesGuiTest::SetUp();
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                    "IdMonedaPrecioProducto1, BuscarImpuestosEn) VALUES (1, 1, 1, "
                    "'Producto / Paquete')");
        IniciarSesionPrueba(1, "Caja 1");
        ASSERT_EQ(Sesion().EmpresaExtra().BuscarImpuestosEn, "Producto / Paquete");
        bd.Ejecutar("INSERT INTO IdsArticulos (CIDProducto, IdEmpresa, Codigo, Descripcion) "
                    "VALUES (8, 1, 'L1', 'Leche'), (9, 1, 'R1', 'Refresco cola')");
        bd.Ejecutar(
            QStringLiteral("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, "
                           "TipoFactor, TasaOCuota, Desglosar, AplicarEn, Orden) VALUES "
                           "(8, 'Trasladado', 'IVA', 'Tasa', 0.16, '%1', 'Afecta SubTotal', "
                           "1), (9, 'Trasladado', 'IVA', 'Tasa', 0.16, '%1', 'Afecta "
                           "SubTotal', 1)")
                .arg(QString::fromLatin1(GetParam().desglosar)));
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, NumeroOrden, Serie, "
                    "FolioVenta, IdEmpresa, ClaveMonedaBase, IdCaja, Fecha, ValorTipoCambio, "
                    "Pendiente) VALUES (6, '2', 3, 'B-6', 'B', '6', 1, '', 1, "
                    "'2026-05-15 09:00:00', 1, '0')");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IDPRoducto, Cantidad, "
                    "PrecioUnitario, PrecioUnitarioOriginal, SubTotal, Total, ClaveUnidad, "
                    "ClaveUnidadBase, CantidadBase, ValorTipoCambioPrecio) VALUES (61, 6, 8, 1, "
                    "13.5, 13.5, 13.5, 15.66, 'PZA', 'PZA', 1, 1), (62, 6, 9, 1, 17.55, 17.55, "
                    "17.55, 20.36, 'PZA', 'PZA', 1, 1)");
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, IdVenta, "
                    "TipoPagoCreCon) VALUES ('C', 'Monto Total Pedido Nuevo', 6, 2)");
    }
};

TEST_P(DevolucionConIvaGuiTest, SeDevuelveLoCobradoConIva)
{
    Tomar(QStringLiteral("6"), QStringLiteral("B"));
    Devolver(QStringLiteral("1"), 0);
    Devolver(QStringLiteral("1"), 1);
    ASSERT_EQ(mensajes.Textos(), QStringList());

    // Milk: 13.50 + 16 % = 13.50 + 2.16 = 15.66. Cola: 17.55 + 16 % = 17.55 + 2.808 = 20.36.
    QTableWidget* grid = pagina->strgrddevoluciones;
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 7)->text(), "$15.66");
    EXPECT_EQ(grid->item(1, 7)->text(), "$20.36");
    // 15.66 + 20.36 = 36.02.
    EXPECT_EQ(pagina->lblTotalDevolucion->text(), "36.02");
    EXPECT_EQ(bd.Filas("SELECT Importe FROM IdsDevolucionesDetalle ORDER BY "
                       "IdDevolucionDetalleLocal"),
        QStringList({ "15.66", "20.36" }));
    EXPECT_EQ(bd.Filas("SELECT ImporteTotal FROM IdsDevoluciones"), QStringList({ "36.02" }));
}

INSTANTIATE_TEST_SUITE_P(Casos, DevolucionConIvaGuiTest,
    ::testing::Values(CasoImpuestos { "Desglosado", "Desglosar" },
        CasoImpuestos { "EnElPrecio", "No Desglosar" }),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoDescuento {
    const char* nombre;
    const char* desglosar; // how the 16 % IVA line shows
    const char* aplicarEn;
    const char* subTotal; // the grid's "Sub-Total" of the returned pieces
};

// Ana's cash sale C-7 of 3 bags at 100.00 with 10 % off and 16 % IVA: 3 x 90.00 = 270.00 plus
// 43.20 of IVA, 313.20 paid. The IVA is charged on the discounted price, so two bags come back
// with 2 x 90.00 x 1.16 = 208.80, never with IVA on the 200.00 before the discount (212.00).
class DevolucionConDescuentoGuiTest : public PaginaDevolucionesGuiTest,
                                      public ::testing::WithParamInterface<CasoDescuento> {
protected:
    void SetUp() override
    {
        PaginaDevolucionesGuiTest::SetUp();
        Mochila(bd, GetParam().desglosar, GetParam().aplicarEn);
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, NumeroOrden, Serie, "
                    "FolioVenta, IdEmpresa, ClaveMonedaBase, IdCaja, Fecha, ValorTipoCambio, "
                    "Pendiente) VALUES (7, '2', 3, 'C-7', 'C', '7', 1, '', 1, "
                    "'2026-05-15 09:00:00', 1, '0')");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IDPRoducto, Cantidad, "
                    "PrecioUnitario, PrecioUnitarioOriginal, PorcDescuento, ImporteDescuento, "
                    "SubTotal, Total, ClaveUnidad, ClaveUnidadBase, CantidadBase, "
                    "ValorTipoCambioPrecio) VALUES (71, 7, 10, 3, 100, 100, 10, 30, 270, 313.2, "
                    "'PZA', 'PZA', 3, 1)");
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, IdVenta, "
                    "TipoPagoCreCon) VALUES ('C', 'Monto Total Pedido Nuevo', 7, 2)");
    }
};

TEST_P(DevolucionConDescuentoGuiTest, ElIvaSeDevuelveSobreElPrecioConDescuento)
{
    Tomar(QStringLiteral("7"), QStringLiteral("C"));
    Devolver(QStringLiteral("2"));
    ASSERT_EQ(mensajes.Textos(), QStringList());

    QTableWidget* grid = pagina->strgrddevoluciones;
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 5)->text().toStdString(), "10.00");
    EXPECT_EQ(grid->item(0, 6)->text().toStdString(), GetParam().subTotal);
    EXPECT_EQ(grid->item(0, 7)->text().toStdString(), "$208.80");
    EXPECT_EQ(pagina->lblTotalDevolucion->text().toStdString(), "208.80");
    EXPECT_EQ(bd.Filas("SELECT ImporteDesc, Importe FROM IdsDevolucionesDetalle"),
        QStringList({ "20|208.8" }));
    EXPECT_EQ(bd.Filas("SELECT ImporteTotal FROM IdsDevoluciones"), QStringList({ "208.8" }));
}

// Broken down, the sub-total is 2 x 90.00 = 180.00; folded into the price it already holds the
// 28.80 of IVA.
INSTANTIATE_TEST_SUITE_P(Casos, DevolucionConDescuentoGuiTest,
    ::testing::Values(
        CasoDescuento { "DesglosadoAfecta", "Desglosar", "Afecta SubTotal", "$180.00" },
        CasoDescuento { "DesglosadoNoAfecta", "Desglosar", "No Afecta SubTotal", "$180.00" },
        CasoDescuento { "EnElPrecio", "No Desglosar", "Afecta SubTotal", "$208.80" }),
    [](const auto& info) { return std::string(info.param.nombre); });

// Ana's cash sale D-8 of 3 bags sold as the case's line says, with 16 % IVA broken down; some
// come back at the sale's price.
struct CasoLineaGuardada {
    const char* nombre;
    double precio, porcentaje, descuento, subTotal, total;
    const char* devueltas;
    const char* porcentajeGrid;
    const char* subTotalGrid;
    const char* importeGrid;
    const char* guardado; // ImporteDesc|SubTotal|Importe of the return line
};

// A "3 for 200.00" promotion: 100.00 off 300.00 is 33.333...%, stored as 33.33; 200.00 plus
// 32.00 of IVA, 232.00 paid. The three bags come back with the 232.00 paid: at the stored 33.33 %
// they would give 300 x 0.6667 = 200.01 + 32.00 = 232.01.
// 3 x 17.55 = 52.65 with 5 % off: 2.6325 rounds to 2.63, 50.02 left, IVA 8.0032 = 8.00, 58.02
// paid. Two come back as the sale priced them: 35.10 less 1.755 rounded to 1.76 = 33.34, IVA of
// 2 x 17.55 x 0.95 = 33.345 is 5.34, 38.68 back, two thirds of 58.02. Taking the stored 5 % for
// an inexact 4.995 % gave 38.69, a cent more than was paid (a generated day found it).
const CasoLineaGuardada CasosLineaGuardada[] = {
    { "PromocionTresPorDoscientos", 100, 33.33, 100, 200, 232, "3", "33.33", "$200.00", "$232.00",
        "100|200|232" },
    { "CincoPorCientoDeDosPiezas", 17.55, 5, 2.63, 50.02, 58.02, "2", "5.00", "$33.34", "$38.68",
        "1.76|33.34|38.68" },
    // 3 x 17.55 = 52.65, IVA 8.424 = 8.42, 61.07 paid. Two come back with two thirds of it,
    // 40.7133 = 40.71: taxing their 35.10 alone (5.616 = 5.62) would give 40.72.
    { "DosDeTresConSuParteDelIva", 17.55, 0, 0, 52.65, 61.07, "2", "0.00", "$35.10", "$40.71",
        "0|35.1|40.71" },
};

class DevolucionLineaGuardadaGuiTest : public PaginaDevolucionesGuiTest,
                                       public ::testing::WithParamInterface<CasoLineaGuardada> {
protected:
    void SetUp() override
    {
        PaginaDevolucionesGuiTest::SetUp();
        Mochila(bd, "Desglosar", "No Afecta SubTotal");
        const CasoLineaGuardada& c = GetParam();
        VentaDeMochilas("D", 8, 3, c.precio, c.porcentaje, c.descuento, c.subTotal, c.total);
    }
};

TEST_P(DevolucionLineaGuardadaGuiTest, SeDevuelveLoPagadoAlCentavo)
{
    const CasoLineaGuardada& c = GetParam();
    Tomar(QStringLiteral("8"), QStringLiteral("D"));
    Devolver(QString::fromLatin1(c.devueltas));
    ASSERT_EQ(mensajes.Textos(), QStringList());

    QTableWidget* grid = pagina->strgrddevoluciones;
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 5)->text().toStdString(), c.porcentajeGrid);
    EXPECT_EQ(grid->item(0, 6)->text().toStdString(), c.subTotalGrid);
    EXPECT_EQ(grid->item(0, 7)->text().toStdString(), c.importeGrid);
    EXPECT_EQ(bd.Filas("SELECT ImporteDesc, SubTotal, Importe FROM IdsDevolucionesDetalle"),
        QStringList({ QString::fromLatin1(c.guardado) }));
}

INSTANTIATE_TEST_SUITE_P(Casos, DevolucionLineaGuardadaGuiTest,
    ::testing::ValuesIn(CasosLineaGuardada),
    [](const auto& info) { return std::string(info.param.nombre); });

}
