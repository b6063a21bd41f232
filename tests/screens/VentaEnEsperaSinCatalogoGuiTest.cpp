#include "EstacionVentas.h"

#include "platform/ui/Trabajadores.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/ModalCatalogoDinamico.h"
#include "support/Casos.h"

#include <QComboBox>

namespace {

// A held sale whose taxed product P11 "Martillo" (100.00 + 16 % IVA) leaves the catalogue before
// the sale is loaded back and paid, on the general sale page: register "Caja 1" takes cash
// "Efectivo" and card "Tarjeta"; besides P12 (50.00, no tax) there is P15 "Taladro" (50.00 + 16 %
// IVA).
struct CasoSinCatalogo : CasoTabla {
    const char* otro; // the sale's other product
    const char* descripcion;
    const char* importeOtro; // its line as the grid shows it
    const char* forma;
    const char* pago;
    const char* iva;
    const char* total;
    const char* cargo;
};

// P11 116.00 with P15 50.00 + 8.00 = 58.00: Sub-Total 150.00, IVA 16.00 + 8.00 = 24.00, total
// 174.00. P11 116.00 with P12 50.00: Sub-Total 150.00, IVA 16.00, total 166.00.
const CasoSinCatalogo casos[] = {
    { { "OtraGravadaEnEfectivo" }, "P15", "Taladro", "$58.00", "Efectivo", "200", "24.00", "174.00",
        "174" },
    { { "OtraGravadaConTarjeta" }, "P15", "Taladro", "$58.00", "Tarjeta", "174", "24.00", "174.00",
        "174" },
    { { "SoloEllaGravadaEnEfectivo" }, "P12", "Clavos", "$50.00", "Efectivo", "200", "16.00",
        "166.00", "166" },
    { { "SoloEllaGravadaConTarjeta" }, "P12", "Clavos", "$50.00", "Tarjeta", "166", "16.00",
        "166.00", "166" },
};

class VentaEnEsperaSinCatalogoGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES "
                    "(15, 15, 'P15', '7505', 'Taladro', 'PZA', 50, 0, 1)");
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (15, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
        CajaAbiertaConEfectivo();
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, ContabilizaDocumento, "
                    "UsaReferencia) VALUES (2, 'Tarjeta', -1, 0)");
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago) VALUES (2, 1, 2, 'Caja 1', 'Tarjeta')");
        InvalidarCacheCaptura();
    }

    void TearDown() override
    {
        EsperarTrabajadores(10000);
        EstacionVentas::TearDown();
    }

    // P11 and the other product held by "Nueva Venta"; then what a download that no longer
    // brings P11 leaves (its product row and its tax line gone); then the sale loaded back.
    void RetenerYRecargarSinP11(const char* otro) const
    {
        Escanear("P11");
        Escanear(otro);
        Pagina()->spdbtnNuevaVenta->click();
        ASSERT_EQ(bd.Filas("SELECT IdEstatus FROM IdsPedidos"), QStringList { "1" });
        bd.Ejecutar("DELETE FROM IdsArticulos WHERE CIDProducto = 11");
        bd.Ejecutar("DELETE FROM idsProductosImpuestos WHERE IDProducto = 11");
        InvalidarCacheCaptura();
        Pagina()->CargarVentaSeleccionada(1, "ABIERTO");
        ASSERT_EQ(Pagina()->Venta().IdVentaEnEspera, 1);
    }

    // The sale confirmed and paid with that amount in one payment form.
    void Pagar(const QString& forma, const QString& importe) const
    {
        TModalCatalogoDinamico* pago = Pagina()->trectCatalogoDinamico;
        Pagina()->spdbtnConfirmarVenta->click();
        pago->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
        const qsizetype fila = pago->ComponentesFormaPago().NombresFormaPago.indexOf(forma);
        ASSERT_GE(fila, 0) << forma.toStdString();
        pago->ComponentesFormaPago().Importes.at(fila)->setText(importe);
        pago->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(10000));
    }

    QStringList FilasImpuestos() const
    {
        return bd.Filas("SELECT IdPedido, Nombre, Impuesto FROM IdsImpuestosDetalles");
    }
};

class CasosSinCatalogoGuiTest : public VentaEnEsperaSinCatalogoGuiTest,
                                public ::testing::WithParamInterface<CasoSinCatalogo> { };

TEST_P(CasosSinCatalogoGuiTest, LaLineaSeMuestraYCobraSuImpuestoComoSeGuardo)
{
    const CasoSinCatalogo& c = GetParam();
    RetenerYRecargarSinP11(c.otro);

    EXPECT_EQ(Columna(0), QStringList({ "P11", c.otro }));
    EXPECT_EQ(Columna(1), QStringList({ "Martillo", c.descripcion }));
    EXPECT_EQ(Columna(6), QStringList({ "$116.00", c.importeOtro }));
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), "150.00");
    EXPECT_EQ(Pagina()->lblDatoIva->text(), c.iva);
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), c.total);

    Pagar(c.forma, c.pago);

    EXPECT_EQ(bd.Filas("SELECT IdEstatus FROM IdsPedidos"), QStringList { "2" });
    EXPECT_EQ(bd.Filas("SELECT ImporteMovimiento FROM idsMovtosVentas WHERE TipoMovimiento = 'C'"),
        QStringList { c.cargo });
    EXPECT_EQ(bd.Filas("SELECT TipoPago, ImporteMovimiento FROM idsMovtosVentas WHERE "
                       "TipoMovimiento = 'A'"),
        QStringList { QString(c.forma) + "|" + c.pago });
    const QString iva = QString::number(QString(c.iva).toDouble());
    EXPECT_EQ(FilasImpuestos(), QStringList { "1|IVA 16% $|" + iva });
    // The tax rows equal the taxes of the stored lines.
    EXPECT_EQ(bd.Filas("SELECT ROUND(SUM(Total - SubTotal), 2) FROM IdsPedidosDetalle"),
        QStringList { iva });
    EXPECT_EQ(bd.Filas("SELECT NumeroProducto, DescripcionProducto FROM IdsPedidosDetalle ORDER "
                       "BY ID"),
        QStringList({ "P11|Martillo", QString(c.otro) + "|" + c.descripcion }));

    // The paid sale on view shows the same figures.
    Pagina()->spdbtnNuevaVenta->click();
    Pagina()->CargarVentaSeleccionada(1, "PAGADO");
    EXPECT_EQ(Columna(0), QStringList({ "P11", c.otro }));
    EXPECT_EQ(Pagina()->lblDatoIva->text(), c.iva);
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), c.total);
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosSinCatalogoGuiTest, ::testing::ValuesIn(casos), NombreCaso);

// The line still in the catalogue deleted after the reload: the sale is priced again and keeps
// the stored IVA of P11 alone, 116.00 with IVA 16.00.
TEST_F(VentaEnEsperaSinCatalogoGuiTest, BorrarLaOtraLineaConservaElImpuestoGuardado)
{
    RetenerYRecargarSinP11("P15");
    ASSERT_EQ(Pagina()->lblDatoIva->text(), "24.00");

    Pagina()->strgrdDatosVenta->selectRow(1);
    Pagina()->spdbtnEliminarRegGridVentasClick();

    EXPECT_EQ(Columna(0), QStringList { "P11" });
    EXPECT_EQ(Pagina()->lblDatoIva->text(), "16.00");
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "116.00");
    Pagar("Efectivo", "200");
    EXPECT_EQ(FilasImpuestos(), QStringList { "1|IVA 16% $|16" });
    EXPECT_EQ(bd.Filas("SELECT ImporteMovimiento FROM idsMovtosVentas WHERE TipoMovimiento = 'C'"),
        QStringList { "116" });
}

}
