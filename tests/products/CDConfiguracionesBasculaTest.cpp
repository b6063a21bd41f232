/*
 * Covers the scale label settings from download to use. The first group has a fake server answer
 * the web service and checks which rows of IdsConfiguracionesBasculas are replaced, kept or
 * logged, then reads them back per warehouse. The second group fills products, taxes and label
 * masks by hand and decodes scanned codes into product, weight and price. Both work on the same
 * local table, so the decoder fixture clears what the download fixture put there.
 */
#include "products/LNConfiguracionesBascula.h"

#include "core/EstacionPrueba.h"
#include "core/database/CDGenerales.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsConfiguracionesBasculas.h"
#include "support/Casos.h"
#include "sync/ActualizacionGenerales.h"

#include <QCoreApplication>
#include <QLabel>

using wsConfiguracionesBasculas::EWConfiguracionBascula;

namespace {

const char* const Endpoint = "wsConfiguracionesBasculas.asmx";
const char* const Operacion = "ObtenerConfiguracionesBasculasPorIdEmpresa";
// Names the columns in a fixed order, because the expected rows are compared as text with the
// values joined by bars.
const char* const Columnas
    = "SELECT IdConfiguracionBascula, IdAlmacen, NombreAlmacen, Prefijo, IdTipoCodigoBarras, "
      "TipoCodigoBarras, RegexCodigoBarras, ImprimePrecio, ImprimePeso, Baja, DigitoVerificador, "
      "Mascara, NumeroDecimalesPrecio, NumeroDecimalesPeso, IdUnidadMedida, ClaveUnidad, "
      "DescripcionUnidad, FactorConversionUnidad, IdEmpresa, NombreEmpresa FROM "
      "IdsConfiguracionesBasculas ORDER BY IdConfiguracionBascula";

// The service returns one list whose first element holds the outcome and no setting: id 0 means
// success, another id an error with its message. A reply built by a test therefore starts with
// this.
EWConfiguracionBascula Estado(int id = 0, const char* mensaje = "Exito!")
{
    EWConfiguracionBascula e;
    e.IdRespuesta = id;
    e.MensajeRespuesta = mensaje;
    return e;
}

// Baja and ImprimePrecio are not set here, and they are stored as 0 in the test that compares
// every column. The factor is built from text, so 1.5 reaches the database without passing through
// a binary fraction.
EWConfiguracionBascula Fila(int id, int almacen = 1)
{
    EWConfiguracionBascula c;
    c.IdConfiguracionBascula = id;
    c.IdAlmacen = almacen;
    c.NombreAlmacen = "Centro";
    c.Prefijo = "20";
    c.IdTipoCodigoBarras = 1;
    c.TipoCodigoBarras = "EAN-13";
    c.RegexCodigoBarras = "^20";
    c.ImprimePeso = true;
    c.DigitoVerificador = "";
    c.Mascara = "CCCCCCWWWWWWD";
    c.NumeroDecimalesPrecio = 2;
    c.NumeroDecimalesPeso = 3;
    c.IdUnidadMedida = 4;
    c.ClaveUnidad = "KG";
    c.DescripcionUnidad = "Kilogramo";
    c.FactorConversionUnidad = soap::Decimal::DesdeTexto(QStringLiteral("1.5"));
    c.IdEmpresa = 1;
    c.NombreEmpresa = "Tienda";
    return c;
}

class CDConfiguracionesBasculaTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // Row 90 belongs to company 1, which the tests update, and row 91 to company 2. A correct
        // update may remove 90 but has to leave 91 alone.
        bd.Ejecutar("INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula, IdAlmacen, "
                    "IdEmpresa, Baja) VALUES (90, 1, 1, 0), (91, 1, 2, 0)");
    }

    QStringList Ids() const
    {
        return bd.Filas("SELECT IdConfiguracionBascula FROM IdsConfiguracionesBasculas ORDER BY 1");
    }

    // The list is sent in the given order, so the status element has to come first.
    void Responder(const std::vector<EWConfiguracionBascula>& lista)
    {
        central.Responder(Endpoint, Operacion, lista);
    }
};

TEST_F(CDConfiguracionesBasculaTest, ReemplazaLasDeLaEmpresaConTodasSusColumnas)
{
    // A setting marked as Baja is stored with its flag and not skipped. Turning on ImprimePrecio
    // as well makes this row differ from the other in two of the flag columns.
    EWConfiguracionBascula baja = Fila(6, 2);
    baja.Baja = true;
    baja.ImprimePrecio = true;
    Responder({ Estado(), Fila(5), baja });

    LNConfiguracionesBascula::ActualizarConfiguracionesBasculas(1);

    EXPECT_EQ(bd.Filas(Columnas),
        QStringList(
            { "5|1|Centro|20|1|EAN-13|^20|0|1|0||CCCCCCWWWWWWD|2|3|4|KG|Kilogramo|1.5|1|Tienda",
                "6|2|Centro|20|1|EAN-13|^20|1|1|1||CCCCCCWWWWWWD|2|3|4|KG|Kilogramo|1.5|1|Tienda",
                "91|1||||||||0|||||||||2|" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    // The last request received is the one made by this update; it must name the company and the
    // signed-in user.
    const PeticionRecibida p = central.Peticiones().back();
    EXPECT_EQ(p.Parametro(QStringLiteral("IdEmpresa"))->texto, "1");
    EXPECT_EQ(p.Parametro(QStringLiteral("usuario"))->texto, "Juan");
    // The event loop has to run once before the label is read, so that a pending change of its
    // text gets delivered.
    QCoreApplication::processEvents();
    EXPECT_EQ(ventana.lblMensajeSinc->text(), "Sincronizando Configuraciones Básculas");
}

TEST_F(CDConfiguracionesBasculaTest, EstadoDeErrorConservaLasFilas)
{
    // A good row follows the error status. It must not be stored, and row 90 must survive, so the
    // old rows may be deleted only after the status has been checked.
    Responder({ Estado(3, "Token invalido"), Fila(5) });

    LNConfiguracionesBascula::ActualizarConfiguracionesBasculas(1);

    EXPECT_EQ(Ids(), QStringList({ "90", "91" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(
        bd.LogExcepciones().contains("Error al obtener configuraciones básculas: Token invalido"))
        << bd.LogExcepciones().toStdString();
}

TEST_F(CDConfiguracionesBasculaTest, LlamadaFallidaConservaLasFilas)
{
    // Here the call itself fails and there is no list to read; the outcome for the table and the
    // error flag is the same as with an error status.
    central.Fallar(Endpoint, Operacion, Fallo::FalloSoap);

    LNConfiguracionesBascula::ActualizarConfiguracionesBasculas(1);

    EXPECT_EQ(Ids(), QStringList({ "90", "91" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener configuraciones básculas: "));
}

TEST_F(CDConfiguracionesBasculaTest, SoloElEstadoDejaALaEmpresaSinConfiguraciones)
{
    // A success status without rows is a valid answer: the company has no settings now, so 90 goes
    // and no error is raised.
    Responder({ Estado() });

    LNConfiguracionesBascula::ActualizarConfiguracionesBasculas(1);

    EXPECT_EQ(Ids(), QStringList({ "91" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(CDConfiguracionesBasculaTest, IdRepetidoSeRegistraYElRestoQueda)
{
    // Id 91 is already taken by company 2, so that insert fails. The failure is logged and raises
    // the error flag, but 5 before it and 7 after it are stored: one bad row doesn't undo or stop
    // the rest.
    Responder({ Estado(), Fila(5), Fila(91), Fila(7) });

    LNConfiguracionesBascula::ActualizarConfiguracionesBasculas(1);

    EXPECT_EQ(Ids(), QStringList({ "5", "7", "91" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al insertar la configuración báscula: "))
        << bd.LogExcepciones().toStdString();
}

TEST_F(CDConfiguracionesBasculaTest, ActualizarGeneralesLaDescargaPorCadaEmpresa)
{
    // The general update goes through the stored companies, so one has to exist for the download
    // to be requested.
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (1)");
    Responder({ Estado(), Fila(5) });

    CDGenerales::ActualizarGenerales();

    EXPECT_EQ(Ids(), QStringList({ "5", "91" }));
}

TEST_F(CDConfiguracionesBasculaTest, LeeLasActivasDelAlmacen)
{
    // Of the new rows just 93 qualifies: 92 is marked as Baja and 94 is in warehouse 2.
    bd.Ejecutar("INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula, IdAlmacen, "
                "Baja, Mascara, ImprimePeso, FactorConversionUnidad) VALUES (92, 1, 1, 'X', 0, "
                "0), (93, 1, 0, 'CCW', 1, 2.5), (94, 2, 0, 'Y', 0, 0)");

    const AConfiguracionBascula c = LNConfiguracionesBascula::IdsConfiguracionesBasculas(1);

    // Rows 90, 91 and 93. Row 91 counts although it belongs to company 2, since the selection is
    // by warehouse. The size is asserted first because c[2] is read next.
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[2].IdConfiguracionBascula, 93);
    EXPECT_EQ(c[2].Mascara, "CCW");
    EXPECT_TRUE(c[2].ImprimePeso);
    EXPECT_EQ(c[2].FactorConversionUnidad, 2.5);
}

// The decoder on the local tables: product 200012 by kg and 011600 with IVA at 80.
class DecodificarCodigoBasculaTest : public CDConfiguracionesBasculaTest {
protected:
    void SetUp() override
    {
        CDConfiguracionesBasculaTest::SetUp();
        // The inherited rows 90 and 91 have no mask or prefix, so they are cleared to leave just
        // the settings below.
        bd.Ejecutar("DELETE FROM IdsConfiguracionesBasculas");
        // Product 200030 has an Existencia of 2 where the other two have 0; the test for products
        // with layers decodes it.
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, UnidadMedida, "
                    "Precio1, IdEmpresa, CantidadFiscal, UsaUnidades, Existencia) VALUES "
                    "(1, 12, '200012', '7500012', 'KG', 50, 1, 1, 1, 0), "
                    "(2, 16, '011600', '', 'PZA', 80, 1, 1, 0, 0), "
                    "(3, 30, '200030', '', 'PZA', 10, 1, 1, 0, 2)");
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, AplicarEn, Orden) VALUES (16, 'Trasladado', 'IVA', 'Tasa', 0.16, "
                    "'Afecta SubTotal', 1), (16, 'Retenido', 'IVA', 'Tasa', 0.1067, "
                    "'Afecta SubTotal', 2)");
        // A mask gives each position of the code a role: C product code, W weight, $ price and D
        // the closing digit. The prefix is part of the product code, so '20' picks the weight mask
        // and '01' the price mask. Setting 3 belongs to warehouse 2, while the decoder is asked
        // for 1.
        bd.Ejecutar("INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula, IdAlmacen, "
                    "Prefijo, TipoCodigoBarras, ImprimePrecio, ImprimePeso, Baja, Mascara, "
                    "NumeroDecimalesPrecio, NumeroDecimalesPeso, IdUnidadMedida, ClaveUnidad, "
                    "FactorConversionUnidad, IdEmpresa) VALUES "
                    "(1, 1, '20', 'EAN-13', 0, 1, 0, 'CCCCCCWWWWWWD', 0, 3, 4, 'KG', 1, 1), "
                    "(2, 1, '01', 'EAN-13', 1, 0, 0, 'CCCCCC$$$$$$D', 2, 0, 0, '', 0, 1), "
                    "(3, 2, '', 'EAN-13', 0, 1, 0, 'CCCCCCWWWWWWD', 0, 3, 4, 'KG', 1, 1)");
    }

    // Fixes the company and warehouse at 1, so a test varies just the code, the tax regime and the
    // place where taxes are looked up.
    TCodigoAlterno Decodificar(const QString& codigo, const QString& regimen = "601",
        const QString& buscarImpuestosEn = "Producto / Paquete")
    {
        return LNConfiguracionesBascula::DecodificarCodigoBascula(
            codigo, 1, 1, regimen, QString(), buscarImpuestosEn);
    }
};

TEST_F(DecodificarCodigoBasculaTest, EtiquetaPesada)
{
    // Splits into 200012, 001250 and 5; with three decimals the middle part is 1.250 kg.
    const TCodigoAlterno r = Decodificar("2000120012505");

    EXPECT_TRUE(r.Valido);
    EXPECT_EQ(r.CodigoProducto, "200012");
    EXPECT_DOUBLE_EQ(r.Peso, 1.25);
    EXPECT_EQ(r.ClaveUnidad, "KG");
}

TEST_F(DecodificarCodigoBasculaTest, EtiquetaConPrecioSinRetencionFueraDel626)
{
    // Splits into 011600, 011600 and 5, so the label says 116.00. Without the 16 % IVA that is
    // 100, and at 80 per unit it makes 1.25. The net price is 116 / 1.25 = 92.8, which is 80 plus
    // IVA. The withholding stored for the product has no effect in regime 601.
    const TCodigoAlterno r = Decodificar("0116000116005");

    ASSERT_TRUE(r.Valido);
    EXPECT_DOUBLE_EQ(r.Peso, 1.25);
    EXPECT_DOUBLE_EQ(r.PrecioNeto, 92.8);
}

// Regime 626 with a legal-person customer keeps the IVA withholding, which raises the price.
TEST_F(DecodificarCodigoBasculaTest, EtiquetaConPrecioEnEl626ConservaLaRetencion)
{
    const TCodigoAlterno r = Decodificar("0116000116005", "626");

    ASSERT_TRUE(r.Valido);
    // 116 / 1.16 = 100, times 1.1067 is 110.67, and divided by 80 gives 1.383375.
    EXPECT_DOUBLE_EQ(r.Peso, 116 / 1.16 * 1.1067 / 80);
}

// The printed 116.00 holds the taxes of where the company keeps them: the product's 16 % IVA
// (116 / 1.16 = 100, 1.25 kg of 80), the company's 8 % IVA (116 / 1.08 = 107.407..., 1.3426 kg),
// or the product's when the company looks there first and it has lines.
struct CasoImpuestosEtiqueta : CasoTabla {
    // The company setting exactly as stored, since the decoder compares its text; a value it
    // doesn't know means no taxes, so the full 116 is divided by 80 and gives 1.45.
    const char* buscarImpuestosEn;
    double peso;
};

const CasoImpuestosEtiqueta CasosImpuestosEtiqueta[] = {
    { { "ImpuestosDelProducto" }, "Producto / Paquete", 100.0 / 80 },
    { { "ImpuestosDeLaEmpresa" }, "Empresa", 116 / 1.08 / 80 },
    { { "ProductoYLuegoEmpresa" }, "Producto / Paquete => Empresa", 100.0 / 80 },
    { { "ModoDesconocidoSinImpuestos" }, "Otro", 116.0 / 80 },
};

class ImpuestosEtiquetaTest : public DecodificarCodigoBasculaTest,
                              public ::testing::WithParamInterface<CasoImpuestosEtiqueta> { };

TEST_P(ImpuestosEtiquetaTest, LosImpuestosSeBuscanDondeDiceLaEmpresa)
{
    // Leaves the product with its 16 % IVA alone, so the weight depends on one rate.
    bd.Ejecutar("DELETE FROM idsProductosImpuestos WHERE Tipo = 'Retenido'");
    // The company gets a different rate, 8 %, and both rates are present in each case. The
    // resulting weight therefore shows which of the two tables was used.
    bd.Ejecutar("INSERT INTO IdsEmpresasImpuestos (IdEmpresaImpuesto, IdEmpresa, Tipo, Impuesto, "
                "TipoFactor, TasaOCuota, AplicarEn, Orden) VALUES (1, 1, 'Trasladado', 'IVA', "
                "'Tasa', 0.08, 'Afecta SubTotal', 1)");

    const TCodigoAlterno r
        = Decodificar("0116000116005", "601", QString::fromUtf8(GetParam().buscarImpuestosEn));

    // Must hold before going on, because the weight is a divisor below.
    ASSERT_TRUE(r.Valido);
    EXPECT_NEAR(r.Peso, GetParam().peso, 1e-9);
    // Weight times net price has to give back the 116 printed on the label, whichever taxes were
    // applied.
    EXPECT_DOUBLE_EQ(r.PrecioNeto, 116 / r.Peso);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ImpuestosEtiquetaTest, ::testing::ValuesIn(CasosImpuestosEtiqueta), NombreCaso);

TEST_F(DecodificarCodigoBasculaTest, ProductoConCapas)
{
    // The label is well formed, with 200030 and 1.250, so the refusal is due to the product, and
    // the user is told why.
    const TCodigoAlterno r = Decodificar("2000300012505");

    EXPECT_FALSE(r.Valido);
    EXPECT_EQ(r.Mensaje,
        "La captura de códigos alternos no esta disponible para productos con capas o "
        "características");
}

TEST_F(DecodificarCodigoBasculaTest, ProductoInexistenteNoEsValidoNiTraeMensaje)
{
    // Prefix 20 finds the weight mask, but there is no product 209999. The result is invalid with
    // an empty message, which lets a caller tell it from the refusal with a reason above.
    const TCodigoAlterno r = Decodificar("2099990012505");

    EXPECT_FALSE(r.Valido);
    EXPECT_EQ(r.Mensaje, "");
}

}
