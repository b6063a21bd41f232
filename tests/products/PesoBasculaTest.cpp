/*
 * Checks the conversion of a scale's weight into the product's sale unit, and the factor used for
 * a reading typed by hand. Both functions find products and units through the lookups built here.
 * An empty optional means that there is nothing to convert or no factor to apply.
 */
#include "products/PesoBascula.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

// Product "A1" sold in units with sale unit "MED" (factor 0.5) and base unit "KG" (factor 0);
// "P" is sold without units.
TConsultasEtiqueta Consultas()
{
    TConsultasEtiqueta c;
    c.ProductoPorNumero = [](const QString& n) {
        TProducto p;
        if (n == "A1" || n == "P") {
            p.IdLocal = p.IdProducto = 1;
            p.UsaUnidades = n == "A1";
            p.ClaveUnidadVenta = "MED";
            p.Unidad = "KG";
        }
        return p;
    };
    c.ProductoPorCodigo = [](const QString& n) {
        TProducto p;
        if (n == "750") {
            p.IdLocal = p.IdProducto = 2;
            p.UsaUnidades = true;
            p.Unidad = "KG";
        }
        return p;
    };
    // Just "MED" has a factor; any other key gives 0, which the tested functions must treat as 1
    // and never divide by.
    c.UnidadConClave = [](const QString& clave) {
        TUnidadMedida u;
        u.ClaveUnidad = clave;
        u.FactorConversion = clave == "MED" ? 0.5 : 0;
        return u;
    };
    return c;
}

struct CasoConversion : CasoTabla {
    const char* agil;
    const char* bascula;
    const char* producto;
    const char* esperado; // nullptr: nothing changes
};

// The weight is divided by the factor and written with four decimals: 2.5 / 0.5 = 5.0000. With no
// product or no units it is just rewritten. A failed, missing or zero reading gives no result.
const CasoConversion Conversiones[] = {
    { { "MitadDeUnidad" }, "2.5", "2.5", "A1", "5.0000" },
    { { "SinProducto" }, "2.5", "2.5", "", "2.5000" },
    { { "ProductoSinUnidades" }, "2.5", "2.5", " P ", "2.5000" },
    { { "PorCodigoDeBarrasConFactorCero" }, "1.25", "1.25", "750", "1.2500" },
    { { "LecturaFallida" }, "2.5", "Error...", "A1", nullptr },
    { { "SinPeso" }, "", "2.5", "A1", nullptr },
    { { "PesoCero" }, "0", "0", "A1", nullptr },
    { { "NoNumerico" }, "Error...", "2.5", "A1", nullptr },
};

class ConvertirPesoUnidadTest : public testing::TestWithParam<CasoConversion> { };

TEST_P(ConvertirPesoUnidadTest, ConvierteALaUnidadDeVenta)
{
    const std::optional<QString> r = ConvertirPesoUnidad(
        GetParam().agil, GetParam().bascula, GetParam().producto, Consultas());

    // value_or makes a missing result fail with a readable text. In the other branch the message
    // is evaluated only when the check fails, that is, when r does hold a value.
    if (GetParam().esperado)
        EXPECT_EQ(r.value_or("ninguno"), GetParam().esperado);
    else
        EXPECT_FALSE(r.has_value()) << r->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConvertirPesoUnidadTest, testing::ValuesIn(Conversiones), NombreCaso);

TEST(FactorLecturaManualTest, SoloProductosConUnidades)
{
    // The factor follows the unit asked for, and the 0 stored for "KG" counts as 1. A product
    // without units, an empty number and an unknown one give no factor.
    EXPECT_EQ(FactorLecturaManual("A1", "MED", Consultas()), 0.5);
    EXPECT_EQ(FactorLecturaManual("A1", "KG", Consultas()), 1.0);
    EXPECT_FALSE(FactorLecturaManual("P", "MED", Consultas()).has_value());
    EXPECT_FALSE(FactorLecturaManual("", "MED", Consultas()).has_value());
    EXPECT_FALSE(FactorLecturaManual("X9", "MED", Consultas()).has_value());
}

}
