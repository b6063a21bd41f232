/*
 * Checks which tax lines are read for a product or package, and in what order. The mode string
 * decides whether the company's lines or the item's own come first and whether the other set fills
 * the gaps; the general readers then drop certain withholdings according to the tax regime and the
 * kind of taxpayer told by the RFC. Results are flattened to text so that a comparison covers
 * content and order at once.
 */
#include "ImpuestosPrueba.h"
#include "sales/CDPaquetesImpuestosLectura.h"
#include "sales/LNProductosImpuestos.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

const QString EmpresaPrimero = QStringLiteral("Empresa => Producto / Paquete");
const QString PropioPrimero = QStringLiteral("Producto / Paquete => Empresa");

// Keeps the order of the lines, so comparing two lists also checks the sorting.
QStringList Texto(const AProductoImpuesto& lineas)
{
    QStringList texto;
    for (const TProductoImpuesto& i : lineas)
        texto.append(
            i.TIpo + " " + i.Impuesto + " " + i.TipoFactor + " " + QString::number(i.TasaoCuota));
    return texto;
}

// Company and product disagree on IVA (0.16 against 0.08) and only the product has IEPS, so the
// result shows which side won and what was filled in.
class LecturaImpuestosTest : public EstacionImpuestos {
protected:
    void SetUp() override
    {
        EstacionImpuestos::SetUp();
        LineaEmpresa("'Trasladado', 'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 2");
        LineaProducto("'Trasladado', 'IVA', 'Tasa', 0.08, 'Desglosar', 'No Afecta SubTotal', 2");
        LineaProducto("'Trasladado', 'IEPS', 'Tasa', 0.08, 'Desglosar', 'Afecta SubTotal', 1");
    }
};

// The company's IVA 0.16 displaces the product's 0.08, and IEPS is added because the company lacks
// it. IEPS comes out first since the merged lines follow their order number, not their source.
// Packages must follow the same rule.
TEST_F(LecturaImpuestosTest, EmpresaPrimeroAgregaSoloLosImpuestosQueLaEmpresaNoDefine)
{
    const QStringList esperado { "Trasladado IEPS Tasa 0.08", "Trasladado IVA Tasa 0.16" };
    EXPECT_EQ(Texto(LNProductosImpuestos::ObtenerProductosImpuestosGeneral(
                  11, 1, "626", "", EmpresaPrimero)),
        esperado);
    LineaPaquete("'Trasladado', 'IVA', 'Tasa', 0.08, 'Desglosar', 'No Afecta SubTotal', 2");
    LineaPaquete("'Trasladado', 'IEPS', 'Tasa', 0.08, 'Desglosar', 'Afecta SubTotal', 1");
    EXPECT_EQ(Texto(CDPaquetesImpuestos::ObtenerPaquetesImpuestosGeneral(
                  5, 1, "626", "", EmpresaPrimero)),
        esperado);
}

// The product defines both taxes, so the company adds nothing. The plain company mode ignores the
// product's lines altogether.
TEST_F(LecturaImpuestosTest, ProductoPrimeroConservaLasLineasDelProducto)
{
    EXPECT_EQ(Texto(CDProductosImpuestos::ObtenerProductosImpuestos(11, 1, PropioPrimero)),
        QStringList({ "Trasladado IEPS Tasa 0.08", "Trasladado IVA Tasa 0.08" }));
    EXPECT_EQ(Texto(CDProductosImpuestos::ObtenerProductosImpuestos(11, 1, "Empresa")),
        QStringList({ "Trasladado IVA Tasa 0.16" }));
}

// The rule that one side's tax hides the other's does not cover IEPS quotas of different amounts:
// 2.5 from the company and 3.1 from the product both apply.
TEST_F(LecturaImpuestosTest, CuotasIEPSDistintasVienenAmbas)
{
    LineaEmpresa("'Trasladado', 'IEPS', 'Cuota', 2.5, 'Desglosar', 'Afecta SubTotal', 1");
    LineaProducto("'Trasladado', 'IEPS', 'Cuota', 3.1, 'Desglosar', 'Afecta SubTotal', 3");

    const QStringList lineas
        = Texto(CDProductosImpuestos::ObtenerProductosImpuestos(11, 1, EmpresaPrimero));

    EXPECT_TRUE(lineas.contains("Trasladado IEPS Cuota 2.5")) << lineas.join(", ").toStdString();
    EXPECT_TRUE(lineas.contains("Trasladado IEPS Cuota 3.1")) << lineas.join(", ").toStdString();
}

// The mode must match to the blank. Without the blanks around the slash the reader returns an
// empty list and logs the product id, and it does not throw.
TEST_F(LecturaImpuestosTest, UnModoSinBlancosNoDaLineasYDejaUnaLineaEnLaBitacora)
{
    EXPECT_TRUE(CDProductosImpuestos::ObtenerProductosImpuestos(11, 1, "Producto/Paquete").empty());

    EXPECT_TRUE(
        bd.LogExcepciones().contains("Error al obtener los impuestos del producto IdProducto: 11 "
                                     "LNProductosImpuestos.ObtenerProductosImpuestos: "));
}

TEST_F(LecturaImpuestosTest, PorIdProductoLlenaLosIdsEnOrden)
{
    const AProductoImpuesto lineas
        = LNProductosImpuestos::ObtenerProductosImpuestosPorIdProducto(11);

    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].Impuesto, "IEPS");
    EXPECT_EQ(lineas[0].IdProducto, 11);
    EXPECT_GT(lineas[1].IdProductoImpuesto, 0);
}

// A single withholding line and whether it survives the filter for the given regime and RFC.
struct CasoRetencion : CasoTabla {
    const char* regimen;
    const char* rfc;
    // Holds only the first four values of the tax line; the test appends the rest.
    const char* linea;
    bool conservada;
};

class RetencionesTest : public EstacionImpuestos,
                        public ::testing::WithParamInterface<CasoRetencion> { };

// This fixture seeds no other tax lines, so the list has one element if the line is kept and none
// if it is dropped.
TEST_P(RetencionesTest, FiltraLasRetencionesSegunRegimenYPersona)
{
    const CasoRetencion& c = GetParam();
    LineaProducto(QString(c.linea) + ", 'Desglosar', 'No Afecta SubTotal', 1");

    const AProductoImpuesto lineas = LNProductosImpuestos::ObtenerProductosImpuestosGeneral(
        11, 1, c.regimen, c.rfc, "Producto / Paquete");

    EXPECT_EQ(lineas.size(), c.conservada ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Casos, RetencionesTest,
    ::testing::Values(CasoRetencion { { "Regimen626SinRFC" }, "626", "",
                          "'Retenido', 'IVA', 'Tasa', 0.1067", true },
        CasoRetencion { { "Regimen626PersonaFisica" }, "626", "GODE561231GR8",
            "'Retenido', 'IVA', 'Tasa', 0.1067", false },
        CasoRetencion { { "Regimen626PersonaMoral" }, "626", "ABC680524P76",
            "'Retenido', 'ISR', 'Tasa', 0.0125", true },
        CasoRetencion { { "OtroRegimenPersonaMoral" }, "601", "ABC680524P76",
            "'Retenido', 'IVA', 'Tasa', 0.1067", false },
        CasoRetencion {
            { "OtraTasaNuncaSeQuita" }, "601", "", "'Retenido', 'IVA', 'Tasa', 0.106", true },
        CasoRetencion {
            { "CuotaISRNuncaSeQuita" }, "601", "", "'Retenido', 'ISR', 'Cuota', 0.0125", true }),
    NombreCaso);

}
