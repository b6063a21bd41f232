#include "PaginaDevolucionesPrueba.h"
#include "sales/EstadoVenta.h"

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
        ASSERT_EQ(EmpresaExtraActual.BuscarImpuestosEn, "Producto / Paquete");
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

}
