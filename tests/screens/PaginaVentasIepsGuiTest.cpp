#include "EstacionVentas.h"

#include "platform/ui/Trabajadores.h"
#include "support/Casos.h"

#include <QLabel>

namespace {

using Col = TModeloDatosVenta;

// A line taxed twice: IEPS 8 % first ("Afecta SubTotal"), then IVA 16 % on the price with the
// IEPS. Each tax shows in the panel at two decimals; the line's amount is its base plus those two
// shown amounts, so the line, the labels and the stored rows always add up.
struct CasoIeps : CasoTabla {
    const char* codigo; // scanned, "quantity*barcode"
    const char* subTotal; // the base, quantity x price
    const char* ieps;
    const char* iva;
    const char* total; // base + IEPS + IVA as shown
};

// Worked by hand (IVA on the base plus the IEPS before it is rounded):
const CasoIeps CasosIeps[] = {
    // 100.00: IEPS 8.00; IVA 108.00 x 0.16 = 17.28; 125.28.
    { { "CienPesos" }, "1*7517", "100.00", "8.00", "17.28", "125.28" },
    // 3 x 10.33 = 30.99: IEPS 2.4792 -> 2.48; IVA 33.4692 x 0.16 = 5.355072 -> 5.36; 38.83
    // (the unrounded 38.824272 would show 38.82, a cent under the labels).
    { { "TresDeDiezTreintaYTres" }, "3*7520", "30.99", "2.48", "5.36", "38.83" },
    // 2 x 2.70 = 5.40: IEPS 0.432 -> 0.43; IVA 5.832 x 0.16 = 0.93312 -> 0.93; 6.76 (unrounded
    // 6.76512 -> 6.77, a cent over).
    { { "DosDeDosSetenta" }, "2*7518", "5.40", "0.43", "0.93", "6.76" },
    // 1.01: IEPS 0.0808 -> 0.08; IVA 1.0908 x 0.16 = 0.174528 -> 0.17; 1.26 (unrounded 1.265328
    // -> 1.27).
    { { "UnoDeUnPesoUnCentavo" }, "1*7519", "1.01", "0.08", "0.17", "1.26" },
};

// EstacionVentas with P17 (barcode 7517, 100.00), P18 (7518, 2.70), P19 (7519, 1.01) and P20
// (7520, 10.33), each with IEPS 8 % and IVA 16 % broken down, and register 1's cash payment form
// with its till open.
class PaginaVentasIepsGuiTest : public EstacionVentas,
                                public ::testing::WithParamInterface<CasoIeps> {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES "
                    "(17, 17, 'P17', '7517', 'Refresco', 'PZA', 100, 0, 1), "
                    "(18, 18, 'P18', '7518', 'Chicle', 'PZA', 2.70, 0, 1), "
                    "(19, 19, 'P19', '7519', 'Dulce', 'PZA', 1.01, 0, 1), "
                    "(20, 20, 'P20', '7520', 'Galleta', 'PZA', 10.33, 0, 1)");
        for (int producto : { 17, 18, 19, 20 })
            bd.Ejecutar(QStringLiteral(
                "INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (%1, 'Trasladado', 'IEPS', "
                "'Tasa', 0.08, 'Desglosar', 'Afecta SubTotal', 1), (%1, 'Trasladado', 'IVA', "
                "'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 2)")
                            .arg(producto));
        CajaAbiertaConEfectivo();
        InvalidarCacheCaptura();
    }

    void TearDown() override
    {
        EsperarTrabajadores(10000);
        EstacionVentas::TearDown();
    }
};

TEST_P(PaginaVentasIepsGuiTest, LaLineaEsLaBaseMasLosImpuestosQueSeVen)
{
    const CasoIeps& caso = GetParam();
    const QString total = QString::fromUtf8(caso.total);
    Escanear(caso.codigo);

    ASSERT_EQ(Columna(Col::ColCodigo).size(), 1);
    EXPECT_EQ(Columna(Col::ColImporte), QStringList { "$" + total });
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), caso.subTotal);
    EXPECT_EQ(Pagina()->lblDatoIeps->text(), caso.ieps);
    EXPECT_EQ(Pagina()->lblDatoIva->text(), caso.iva);
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), total);

    CajeroVentas::PagarEnEfectivo(Pagina(), "200");

    const QString guardado = QString::number(total.toDouble());
    EXPECT_EQ(bd.Filas("SELECT ImporteMovimiento FROM idsMovtosVentas WHERE TipoMovimiento = 'C'"),
        QStringList { guardado });
    EXPECT_EQ(bd.Filas("SELECT Total FROM IdsPedidosDetalle"), QStringList { guardado });
    EXPECT_EQ(bd.Filas("SELECT Impuesto FROM IdsImpuestosDetalles ORDER BY Nombre"),
        QStringList({ QString::number(QString(caso.ieps).toDouble()),
            QString::number(QString(caso.iva).toDouble()) }));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaVentasIepsGuiTest, ::testing::ValuesIn(CasosIeps), NombreCaso);

}
