#include "sales/DesgloseImpuestos.h"

#include "core/BaseDatosTemporal.h"
#include "sales/VentaEnCurso.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

class DesgloseImpuestosTest : public ::testing::Test {
protected:
    void SetUp() override { IniciarSesionPrueba(1); }

    BaseDatosTemporal bd;

    QStringList Filas() const
    {
        QStringList filas;
        for (const TFilaDesglose& f : venta.FilasDesgloseImpuestos)
            filas.append(f.Clave + "|" + f.Titulo + "|" + f.TextoImporte());
        return filas;
    }

    TVentaEnCurso venta;
};

TEST_F(DesgloseImpuestosTest, ClavesYTitulosPorTipoYFactor)
{
    DesglosarImpuestos(venta, "IVA0.16", "IVA", 16, 0.16, "Trasladado", "Tasa");
    DesglosarImpuestos(venta, "IEPS2.5", "IEPS", 5, 2.5, "Trasladado", "Cuota");
    DesglosarImpuestos(venta, "ISR0.0125", "ISR", 1.25, 0.0125, "Retenido", "Tasa");
    DesglosarImpuestos(venta, "IEPS3", "IEPS", 3, 3, "Retenido", "Cuota");

    EXPECT_EQ(Filas(),
        QStringList({ "TrasladadoIVA0.16|IVA 16% $|16.00", "IEPS|IEPS $|5.00",
            "RetenidoISR0.0125|ISR Ret. 1.25% $|1.25", "RetenidoIEPS3|IEPS Ret. $|3.00" }));
}

TEST_F(DesgloseImpuestosTest, UnaClaveConocidaSumaEnSuFilaYEnLosTotales)
{
    DesglosarImpuestos(venta, "IEPS2.5", "IEPS", 5, 2.5, "Trasladado", "Cuota");
    DesglosarImpuestos(venta, "IVA0.16", "IVA", 16, 0.16, "Trasladado", "Tasa");
    DesglosarImpuestos(venta, "IEPS3", "IEPS", 6, 3, "Trasladado", "Cuota");

    EXPECT_EQ(Filas(), QStringList({ "IEPS|IEPS $|11.00", "TrasladadoIVA0.16|IVA 16% $|16.00" }));
    EXPECT_EQ(venta.TotalesImpuestosVenta.value("IEPS"), 11);
}

TEST_F(DesgloseImpuestosTest, LimpiarVaciaFilasYTotales)
{
    DesglosarImpuestos(venta, "IVA0.16", "IVA", 16, 0.16, "Trasladado", "Tasa");

    LimpiarDesgloseImpuestos(venta);

    EXPECT_TRUE(venta.FilasDesgloseImpuestos.isEmpty());
    EXPECT_TRUE(venta.TotalesImpuestosVenta.isEmpty());
}

}
