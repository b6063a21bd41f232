/*
 * Checks how taxes are gathered into the breakdown rows and totals of a sale. Each call to
 * DesglosarImpuestos adds a row or adds to the one that already has its key, and Filas() flattens
 * the rows to "key|title|amount" so that one comparison covers content and order. The rows live in
 * the sale, so they build up until LimpiarDesgloseImpuestos empties them.
 */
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

// A transferred rate is keyed by type, tax and rate, as TrasladadoIVA0.16, but a transferred quota
// only by its tax, IEPS. Withheld taxes keep the full key in both forms, and only rates show a
// percentage in the title.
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

// A rate's title shows its percentage as a person writes it, whatever the binary fraction of
// rate x 100 (0.265 x 100 is 26.500000000000004, 1.6 x 100 is 160.00000000000003).
TEST_F(DesgloseImpuestosTest, TituloDeUnaTasaConSuPorcentajeComoSeEscribe)
{
    DesglosarImpuestos(venta, "IEPS0.265", "IEPS", 26.5, 0.265, "Trasladado", "Tasa");
    DesglosarImpuestos(venta, "IEPS1.6", "IEPS", 160, 1.6, "Trasladado", "Tasa");
    DesglosarImpuestos(venta, "IVA0.08", "IVA", 8, 0.08, "Trasladado", "Tasa");
    DesglosarImpuestos(venta, "IEPS0.07", "IEPS", 7, 0.07, "Trasladado", "Tasa");
    // A zero rate still gets its own row, with an amount of 0.00.
    DesglosarImpuestos(venta, "IVA0", "IVA", 0, 0, "Trasladado", "Tasa");

    EXPECT_EQ(Filas(),
        QStringList({ "TrasladadoIEPS0.265|IEPS 26.5% $|26.50",
            "TrasladadoIEPS1.6|IEPS 160% $|160.00", "TrasladadoIVA0.08|IVA 8% $|8.00",
            "TrasladadoIEPS0.07|IEPS 7% $|7.00", "TrasladadoIVA0|IVA 0% $|0.00" }));
}

TEST_F(DesgloseImpuestosTest, UnaClaveConocidaSumaEnSuFilaYEnLosTotales)
{
    DesglosarImpuestos(venta, "IEPS2.5", "IEPS", 5, 2.5, "Trasladado", "Cuota");
    DesglosarImpuestos(venta, "IVA0.16", "IVA", 16, 0.16, "Trasladado", "Tasa");
    // Quotas 2.5 and 3 share the key IEPS, so 5 + 6 = 11 lands in the first row, which keeps its
    // place ahead of the IVA added in between.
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
