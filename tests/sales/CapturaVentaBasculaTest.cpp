/*
 * Checks where the quantity of a captured product comes from when a scale is involved: a weight
 * printed in the barcode label, the live reading of the scale, or a number typed before the code.
 * The fixture adds the label formats, products and units to the sale capture; each test sends a
 * code through the capture and reads the resulting grid columns. A label's weight wins over the
 * live reading, a typed quantity also wins over it, and without a usable weight one unit is added.
 */
#include "CapturaVentaPrueba.h"
#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

namespace {

using Col = TModeloDatosVenta;

// Warehouse 3 reads "EAN-13" labels of prefix 20, mask CCCCCCWWWWWWD, 3 weight decimals, and
// 10-character labels of mask CCCWWWWWWD, through the real decoder; product 200012 is sold by
// weight and product 14 ("7514") in kilograms, a unit weighed on the scale.
class CapturaVentaBasculaTest : public CapturaVentaPrueba {
protected:
    void SetUp() override
    {
        CapturaVentaPrueba::SetUp();
        // In a mask C marks the product code, W the weight and D the closing digit. 2000120012505
        // splits into 200012, 001250 and 5; with 3 decimals the weight is 1.250. The prefix 20 is
        // also the start of the product code, so it is not cut off. The second format has no
        // prefix: P110000005 splits into P11, 000000 and 5.
        bd.Ejecutar("INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula, IdAlmacen, "
                    "Prefijo, TipoCodigoBarras, ImprimePrecio, ImprimePeso, Baja, "
                    "DigitoVerificador, Mascara, NumeroDecimalesPrecio, NumeroDecimalesPeso, "
                    "IdUnidadMedida, ClaveUnidad, FactorConversionUnidad, IdEmpresa) VALUES (1, 3, "
                    "'20', 'EAN-13', 0, 1, 0, '', 'CCCCCCWWWWWWD', 0, 3, 0, 'KG', 1, 1), (2, 3, "
                    "'', 'Desconocido', 0, 1, 0, '', 'CCCWWWWWWD', 0, 3, 0, 'KG', 1, 1)");
        // Its unit is PZA, yet a label still sets a fractional quantity: the weight in a label
        // does not depend on the product's unit.
        Producto(
            200012, "200012", "B200012", 120, 0, ", UsaUnidades, ClaveUnidadVenta", ", 1, 'PZA'");
        Producto(14, "P14", "7514", 30, 0, ", UsaUnidades, ClaveUnidadVenta", ", 1, 'KG'");
        // `UsaBascula` 1 is what lets the live reading become the quantity of a product sold in
        // KG.
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion, UsaBascula, FactorConversion) VALUES (3, 1, 'KG', "
                    "'Kilogramo', 1, 1)");
    }

    // The reading travels as the text of the scale box, so the capture must cope with text that is
    // not a number.
    TEntradaVenta ConBascula(const QString& lectura) const
    {
        TEntradaVenta e = Entrada();
        e.UsarBascula = true;
        e.LecturaBascula = lectura;
        return e;
    }
};

struct CasoEtiqueta : CasoTabla {
    const char* codigo;
    bool manual; // InsertaProducto (edtElementoABuscar) instead of the scanner
    TAccionCaptura accion;
    const char* productos; // column 0 of the rows, joined by "|"
    const char* cantidades; // column 11
    const char* mensaje;
};

// Both ways of entry decode a label alike and differ only when the product is unknown: a scan just
// shows the message, while a typed code leads on to the product search.
const CasoEtiqueta CasosEtiqueta[] = {
    { { "EtiquetaEscaneada" }, "2000120012505", false, TAccionCaptura::Agregada, "200012", "1.25",
        "" },
    { { "EtiquetaTecleada" }, "2000120012505", true, TAccionCaptura::Agregada, "200012", "1.25",
        "" },
    { { "EtiquetaDeProductoDesconocidoEscaneada" }, "2000990012505", false, TAccionCaptura::Mensaje,
        "", "", "No se encontró el producto" },
    { { "EtiquetaDeProductoDesconocidoTecleada" }, "2000990012505", true,
        TAccionCaptura::BuscarProducto, "", "", "No se encontró el producto" },
    // A label of weight 0 adds one piece.
    { { "EtiquetaSinPeso" }, "2000120000005", false, TAccionCaptura::Agregada, "200012", "1.00",
        "" },
    { { "EtiquetaDePesoCeroEscaneada" }, "P110000005", false, TAccionCaptura::Agregada, "P11",
        "1.00", "" },
    { { "EtiquetaDePesoCeroTecleada" }, "P110000005", true, TAccionCaptura::Agregada, "P11", "1.00",
        "" },
    { { "EtiquetaDePesoCeroDeProductoDesconocido" }, "P990000005", false, TAccionCaptura::Mensaje,
        "", "", "No se encontró el producto" },
};

// The base is already a gtest fixture, also used with TEST_F, so the parameter is added through
// `WithParamInterface`; `TestWithParam` would bring in a second `::testing::Test`.
class EtiquetaBasculaVentaTest : public CapturaVentaBasculaTest,
                                 public ::testing::WithParamInterface<CasoEtiqueta> { };

TEST_P(EtiquetaBasculaVentaTest, LaEtiquetaDaProductoYPeso)
{
    const CasoEtiqueta& c = GetParam();
    const TResultadoCaptura r = c.manual ? Captura().InsertaProducto(c.codigo, Entrada())
                                         : Captura().EntradaCodigo(c.codigo, Entrada());

    EXPECT_EQ(r.Accion, c.accion);
    // Every text contains the empty one, so this line tells cases apart only where `mensaje` is
    // filled in.
    EXPECT_TRUE(r.Mensaje.contains(QString::fromUtf8(c.mensaje))) << r.Mensaje.toStdString();
    // With no rows the join gives an empty text, which is how the unknown products check that
    // nothing was added.
    EXPECT_EQ(Columna(Col::ColCodigo).join('|'), QString::fromUtf8(c.productos));
    EXPECT_EQ(Columna(Col::ColCantidadAceptada).join('|'), QString::fromUtf8(c.cantidades));
    // The sale's own lines and the grid's rows are kept separately and must stay the same in
    // number, also when a code is refused.
    EXPECT_EQ(venta.DetallesVentaActual.size(), std::size_t(Captura().Modelo().rowCount()));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EtiquetaBasculaVentaTest, ::testing::ValuesIn(CasosEtiqueta), NombreCaso);

struct CasoLectura : CasoTabla {
    const char* lectura; // edtBascula
    const char* cantidad;
};

// Anything but a number above zero falls back to one unit: the product is still added, and the bad
// reading never reaches the sale as a zero or negative quantity.
const CasoLectura CasosLectura[] = {
    { { "PesoLeido" }, "1.25", "1.25" },
    { { "ErrorDeLectura" }, "Error...", "1.00" },
    { { "PesoCero" }, "0", "1.00" },
    { { "PesoNegativo" }, "-0.5", "1.00" },
    { { "Vacia" }, "", "1.00" },
};

class BanderaBasculaTest : public CapturaVentaBasculaTest,
                           public ::testing::WithParamInterface<CasoLectura> { };

TEST_P(BanderaBasculaTest, SoloUnPesoMayorQueCeroEsLaCantidad)
{
    // 7514 is a plain barcode, not a label, so the only weight available is the scale's reading.
    const TResultadoCaptura r = Captura().EntradaCodigo("7514", ConBascula(GetParam().lectura));

    EXPECT_EQ(r.Accion, TAccionCaptura::Agregada) << r.Mensaje.toStdString();
    EXPECT_EQ(Columna(Col::ColCodigo).join('|'), "P14");
    EXPECT_EQ(Columna(Col::ColCantidadAceptada).join('|'), QString::fromUtf8(GetParam().cantidad));
}

INSTANTIATE_TEST_SUITE_P(Casos, BanderaBasculaTest, ::testing::ValuesIn(CasosLectura), NombreCaso);

struct CasoUnidad : CasoTabla {
    const char* codigo; // scanned while the scale reads 1.25
    const char* cantidad;
};

// Product 15 ("7515") is sold in pieces, a unit that is not weighed.
const CasoUnidad CasosUnidad[] = {
    { { "KilosSinCantidad" }, "7514", "1.25" },
    { { "KilosConCantidad" }, "3*7514", "3.00" },
    { { "PiezaSinCantidad" }, "7515", "1.00" },
    { { "PiezasConCantidad" }, "3*7515", "3.00" },
};

class UnidadPesadaTest : public CapturaVentaBasculaTest,
                         public ::testing::WithParamInterface<CasoUnidad> { };

// The reading of 1.25 is used only when the unit is weighed and no quantity was typed. 7514 alone
// gives 1.25, but 3*7514 gives 3.00; 7515 is sold in pieces, so it gives 1.00 whatever the scale
// shows.
TEST_P(UnidadPesadaTest, ElPesoEsDeLaUnidadPesadaSinCantidadTecleada)
{
    Producto(15, "P15", "7515", 14.5, 0, ", UsaUnidades, ClaveUnidadVenta", ", 1, 'PZA'");
    // PZA is registered with `UsaBascula` 0, so the case rests on a unit known not to be weighed,
    // not on one that is absent.
    bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                "Descripcion, UsaBascula, FactorConversion) VALUES (1, 1, 'PZA', 'Pieza', 0, 1)");

    const TResultadoCaptura r = Captura().EntradaCodigo(GetParam().codigo, ConBascula("1.25"));

    EXPECT_EQ(r.Accion, TAccionCaptura::Agregada) << r.Mensaje.toStdString();
    EXPECT_EQ(Columna(Col::ColCantidadAceptada).join('|'), QString::fromUtf8(GetParam().cantidad));
}

INSTANTIATE_TEST_SUITE_P(Casos, UnidadPesadaTest, ::testing::ValuesIn(CasosUnidad), NombreCaso);

TEST_F(CapturaVentaBasculaTest, LaBanderaNoCambiaLaCantidadDeUnaEtiqueta)
{
    // The label carries 1.25 while the scale shows 3.5. The label was printed for the goods being
    // sold, so the quantity stays 1.25 and is neither replaced nor multiplied.
    const TResultadoCaptura r = Captura().EntradaCodigo("2000120012505", ConBascula("3.5"));

    EXPECT_EQ(r.Accion, TAccionCaptura::Agregada) << r.Mensaje.toStdString();
    EXPECT_EQ(Columna(Col::ColCantidadAceptada).join('|'), "1.25");
}

}
