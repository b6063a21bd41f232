/*
 * Adds up line quantities, overall and per unit key, and compares the formatted texts with those
 * expected in each case.
 */
#include "screens/CantidadesPorUnidad.h"

#include "app/EstadoAplicacion.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

TPedidoDetalle Linea(double cantidad, const char* unidad, bool baja = false)
{
    TPedidoDetalle detalle;
    detalle.Cantidad = cantidad;
    detalle.ClaveUnidad = unidad;
    detalle.Baja = baja;
    return detalle;
}

struct CasoCantidades : CasoTabla {
    APedidoDetalle detalles;
    const char* total;
    const char* detalle;
};

// The two KG lines merge, 2.5 + 1.25 = 3.75, and KG stays first because it appeared first; with 3
// PZA the total is 6.75. The total row is there even with no lines, and each row ends in \r\n.
const CasoCantidades Casos[] = {
    { { "SinLineas" }, {}, "0.00", "Cantidad Total: 0.00\r\n" },
    { { "UnaUnidad" }, { Linea(3, "PZA") }, "3.00", "Cantidad Total: 3.00\r\n3.00 PZA\r\n" },
    { { "UnidadesEnOrdenDeAparicion" }, { Linea(2.5, "KG"), Linea(3, "PZA"), Linea(1.25, "KG") },
        "6.75", "Cantidad Total: 6.75\r\n3.75 KG\r\n3.00 PZA\r\n" },
    { { "BajasNoCuentan" }, { Linea(2, "PZA"), Linea(5, "CJA", true) }, "2.00",
        "Cantidad Total: 2.00\r\n2.00 PZA\r\n" },
};

class CantidadesPorUnidadTest : public ::testing::TestWithParam<CasoCantidades> {
protected:
    // The expected texts have two decimals because of this mask, which must be set before the
    // quantities are formatted.
    void SetUp() override { MascaraNumero = "#,##0.00"; }
};

TEST_P(CantidadesPorUnidadTest, SumaPorClaveDeUnidad)
{
    const TCantidadesPorUnidad cantidades = ObtenerCantidadProductosUnidad(GetParam().detalles);
    EXPECT_EQ(cantidades.Total, GetParam().total);
    EXPECT_EQ(cantidades.Detalle, GetParam().detalle);
}

INSTANTIATE_TEST_SUITE_P(Casos, CantidadesPorUnidadTest, ::testing::ValuesIn(Casos), NombreCaso);

}
