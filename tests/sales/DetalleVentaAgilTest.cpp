/*
 * Checks the detail line that AgregarDetalleAgil builds from a sale and an entry: quantities,
 * price, discount, totals and notes. The table sets the price-list rate and an optional scale
 * label price, and the other tests add a promotion, a cost limit or notes. Promotions, settings
 * and costs are written to the station's database before the line is built, and the result is read
 * from the returned line.
 */
#include "sales/LNPedidosDetalle.h"

#include "VentaAgilPrueba.h"
#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

namespace {

struct CasoLinea : CasoTabla {
    int idProducto;
    double cantidad;
    double tasaLista; // rate of the customer's price-list currency (the sale's is 1)
    double precioEtiqueta; // a valid scale label's price, 0 = none
    double esperadaCantidad;
    double esperadaBase;
    double esperadoPrecio; // PrecioUnitarioOriginal
    double esperadoPorcentaje;
    double esperadoDescuento;
    double esperadoTotal;
};

// First case: 3 x 33.34 = 100.02, 10 % is 10.002, rounded to 10.00, leaving 90.02. Second: the
// quantity shows as 2.35, but the amount uses the exact 2.346 x 10 = 23.46, where the rounded one
// would give 23.50. Third: a list price of 10 at rate 18 becomes 180. Fourth: the label's 25
// replaces the list price, so 2 units make 50.
const CasoLinea casosLinea[] = {
    { { "DescuentoPropioSobreElImporte" }, 20, 3, 1, 0, 3, 3, 33.34, 10, 10, 90.02 },
    { { "CantidadRedondeadaImporteConLaExacta" }, 21, 2.346, 1, 0, 2.35, 2.346, 10, 0, 0, 23.46 },
    { { "ListaEnOtraMonedaSeConvierte" }, 21, 1, 18, 0, 1, 1, 180, 0, 0, 180 },
    { { "PrecioDeEtiquetaSustituyeAlDeLista" }, 21, 2, 1, 25, 2, 2, 25, 0, 0, 50 },
};

class DetalleVentaAgilTest : public VentaAgilPrueba,
                             public ::testing::WithParamInterface<CasoLinea> {
protected:
    // Stores a promotion open to all products and customers from 2000 to 2099 with its time slots
    // off, so only the percentage varies between uses.
    void GuardarPromocion(double porcentaje) const
    {
        bd.Ejecutar(QStringLiteral(
            "INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, IdTipoPromocion, "
            "MontoPrecio, MontoPorcentaje, Cantidad1, Cantidad2, IdEstatusPromocion, "
            "AplicaTodosProductos, AplicaTodosClientes, TipoDescuento, PeriodoPromocion, "
            "FechaInicial, FechaFinal, Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, "
            "Horario2HoraInicio, Horario2HoraFin, Horario3, Horario3HoraInicio, Horario3HoraFin, "
            "IdEmpresa) VALUES (1, 'P', 1, 0, %1, 0, 0, 1, '-1', '-1', 'S', 'ABIERTO', "
            "'2000-01-01T06:00:00Z', '2099-12-31T06:00:00Z', 'False', '00:00:00', '00:00:00', "
            "'False', '00:00:00', '00:00:00', 'False', '00:00:00', '00:00:00', 1)")
                        .arg(porcentaje));
    }
};

TEST_P(DetalleVentaAgilTest, ConstruyeLaLinea)
{
    const CasoLinea& c = GetParam();
    venta.MonedaListaPreciosVentaAgil.ValorTipoCambio = c.tasaLista;
    TEntradaDetalleAgil e = Entrada(c.idProducto, c.cantidad);
    // The label counts as valid only when the case gives it a price; with 0 the line falls back to
    // the list price.
    e.CodigoAlterno.Valido = c.precioEtiqueta > 0;
    e.CodigoAlterno.Precio = c.precioEtiqueta;

    const TPedidoDetalle d = LNPedidosDetalle::AgregarDetalleAgil(venta, e);

    EXPECT_EQ(d.IdProducto, c.idProducto);
    EXPECT_DOUBLE_EQ(d.Cantidad, c.esperadaCantidad);
    EXPECT_DOUBLE_EQ(d.CantidadBase, c.esperadaBase);
    EXPECT_DOUBLE_EQ(d.PrecioUnitarioOriginal, c.esperadoPrecio);
    EXPECT_DOUBLE_EQ(d.PorcentajeDescuento, c.esperadoPorcentaje);
    EXPECT_DOUBLE_EQ(d.ImporteDescuento, c.esperadoDescuento);
    EXPECT_DOUBLE_EQ(d.SubTotal, c.esperadoTotal);
    EXPECT_DOUBLE_EQ(d.Total, c.esperadoTotal);
    EXPECT_DOUBLE_EQ(d.ValorTipoCambioPrecio, c.tasaLista);
}

INSTANTIATE_TEST_SUITE_P(Casos, DetalleVentaAgilTest, ::testing::ValuesIn(casosLinea), NombreCaso);

// The promotion's percentage is kept exact: 1000 x 12.3456 % = 123.456, 123.46 off, 876.54 (at
// 12.35 % it would be 123.50 off).
TEST_F(DetalleVentaAgilTest, LaPromocionSeAplicaExactaYLaEtiquetaConPrecioNoLaBusca)
{
    GuardarPromocion(12.3456);
    struct {
        const char* nombre;
        double precioEtiqueta;
        double porcentaje;
        double total;
    } const casos[]
        = { { "PrecioDeLista", 0, 12.3456, 876.54 }, { "EtiquetaConPrecio", 10, 0, 1000 } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TEntradaDetalleAgil e = Entrada(21, 100);
        e.CodigoAlterno.Valido = c.precioEtiqueta > 0;
        e.CodigoAlterno.Precio = c.precioEtiqueta;

        const TPedidoDetalle d = LNPedidosDetalle::AgregarDetalleAgil(venta, e);

        EXPECT_DOUBLE_EQ(d.PorcentajeDescuento, c.porcentaje);
        EXPECT_DOUBLE_EQ(d.Total, c.total);
    }
}

TEST_F(DetalleVentaAgilTest, UnPrecioBajoElCostoDaLaLineaVacia)
{
    Ajuste("ValidacionCostoProductoParaVenta", "1");
    Ajuste("MasPorcentajeCostoProductoParaVenta", "10");
    // With the 10 % margin a cost of 9.5 needs at least 10.45, above the price of 10, so the line
    // comes back with product 0. A cost of 9 needs 9.90 and the same entry is accepted.
    bd.Ejecutar("UPDATE IdsArticulos SET PrecioCosto = 9.5 WHERE ID = 21");

    EXPECT_EQ(LNPedidosDetalle::AgregarDetalleAgil(venta, Entrada(21)).IdProducto, 0);

    bd.Ejecutar("UPDATE IdsArticulos SET PrecioCosto = 9 WHERE ID = 21");
    EXPECT_EQ(LNPedidosDetalle::AgregarDetalleAgil(venta, Entrada(21)).IdProducto, 21);
}

TEST_F(DetalleVentaAgilTest, LasNotasDeLaVentaVanAntesDeLasDeLaLinea)
{
    // The two notes are joined with " - ", the sale's first, whatever the order in which the
    // entry's fields are filled.
    TEntradaDetalleAgil e = Entrada(21);
    e.ObservacionesVenta = "mostrador";
    e.ObservacionesDetalle = "sin bolsa";

    EXPECT_EQ(
        LNPedidosDetalle::AgregarDetalleAgil(venta, e).Observaciones, "mostrador - sin bolsa");
}

}
