#include "ImpuestosPrueba.h"
#include "sales/LNProductosImpuestos.h"
#include "sales/VentaEnCurso.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

#include <QMap>

#include <vector>

namespace {

const QString Propio = QStringLiteral("Producto / Paquete");

struct CasoDevolucion : CasoTabla {
    std::vector<QString>
        lineas; // Tipo, Impuesto, TipoFactor, TasaOCuota, Desglosar, AplicarEn, Orden
    double cantidad;
    double cantidadBase;
    double precio;
    double categoria;
    double global;
    double tipoCambioDevolucion;
    double tipoCambioPrecio;
    double resultado;
    double precioConImpuestos;
    QMap<QString, double> totales;
    int decimales = 2; // of the company
    double linea = 0; // the sale line's own discount percentage
    double especiales = 0; // the IEPS, broken down or folded into the price
};

class DevolucionTest : public EstacionImpuestos,
                       public ::testing::WithParamInterface<CasoDevolucion> { };

TEST_P(DevolucionTest, ResultadoPrecioYTotales)
{
    const CasoDevolucion& c = GetParam();
    bd.Ejecutar(QStringLiteral("UPDATE IdsEmpresa SET NumeroDecimales = %1").arg(c.decimales));
    IniciarSesionPrueba(1);
    for (const QString& valores : c.lineas)
        LineaProducto(valores);
    // Returns read their tax lines whatever this setting says.
    bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                "('TodosLosProductosEnCONTPAQiTienenIVA', '1', 1)");
    TProducto producto;
    producto.IdProducto = 11;
    producto.IdEmpresa = 1;
    producto.CantidadFiscal = 1;
    producto.DescuentoProducto = 50; // a product discount plays no part in a return

    const LNProductosImpuestos::TImpuestosDevolucion resultado
        = LNProductosImpuestos::CalcularImpuestosDevolucion(producto, TCliente {}, "601",
            c.cantidad, c.cantidadBase, c.precio, c.linea, c.categoria, c.global,
            c.tipoCambioDevolucion, c.tipoCambioPrecio, Propio);

    EXPECT_NEAR(resultado.Impuestos, c.resultado, 1e-9);
    EXPECT_NEAR(resultado.PrecioConImpuestos, c.precioConImpuestos, 1e-9);
    EXPECT_NEAR(resultado.Especiales, c.especiales, 1e-9);
    EXPECT_EQ(resultado.Totales, c.totales);
    // A return is no sale in progress: the sale's tax state is left alone.
    EXPECT_TRUE(venta.TotalesImpuestosVenta.isEmpty());
    EXPECT_EQ(venta.PrecioConImpuestosActual, -1);
}

const QString IVA16 = "'Trasladado', 'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 2";
const QString ISR2 = "'Retenido', 'ISR', 'Cuota', 2, 'Desglosar', 'No Afecta SubTotal', 1";

INSTANTIATE_TEST_SUITE_P(Casos, DevolucionTest,
    ::testing::Values(
        // 2 x 50 less 10 % of category and 10 % global: base 81.
        CasoDevolucion { { "BaseConDescuentosDeCategoriaYGlobal" }, { IVA16 }, 2, 1, 50, 10, 10, 1,
            1, 12.96, 50, { { "TrasladadoIVA0.16", 12.96 } } },
        // 2 x 100 less the line's 10 %: the IVA of 180.00 is 28.80, not the 32.00 of 200.00.
        CasoDevolucion { { "BaseConDescuentoDeLinea" }, { IVA16 }, 2, 2, 100, 0, 0, 1, 1, 28.8, 100,
            { { "TrasladadoIVA0.16", 28.8 } }, 2, 10 },
        // The three discounts one after the other: 2 x 50 x 0.9 x 0.9 x 0.9 = 72.90; 16 % of it
        // is 11.664, rounded to 11.66.
        CasoDevolucion { { "BaseConLosTresDescuentos" }, { IVA16 }, 2, 2, 50, 10, 10, 1, 1, 11.66,
            50, { { "TrasladadoIVA0.16", 11.66 } }, 2, 10 },
        // The folded IEPS raises the IVA base but is not counted in the result.
        CasoDevolucion { { "AfectaSinDesglosarNoCuentaEnElResultado" },
            { "'Trasladado', 'IEPS', 'Tasa', 0.08, 'No Desglosar', 'Afecta SubTotal', 1", IVA16 },
            1, 1, 100, 0, 0, 1, 1, 17.28, 108, { { "TrasladadoIVA0.16", 17.28 } }, 2, 0, 8 },
        // Pass 1 rounds L and V as computed: 0.333 x 0.1 = 0.0333 becomes 0.03.
        CasoDevolucion { { "AfectaRedondeaAlCalcular" },
            { "'Trasladado', 'IEPS', 'Tasa', 0.1, 'No Desglosar', 'Afecta SubTotal', 1",
                "'Trasladado', 'IVA', 'Tasa', 1, 'No Desglosar', 'No Afecta SubTotal', 2" },
            1, 1, 0.33, 0, 0, 1, 1, 0.36, 0.33 + 0.03 + 0.36, {}, 2, 0, 0.03 },
        CasoDevolucion { { "RetencionConPrecioSeResta" }, { ISR2 }, 1, 1, 10, 0, 0, 1, 1, -2, 10,
            { { "RetenidoISR2", 2 } } },
        CasoDevolucion { { "RetencionSinPrecioNoSeResta" }, { ISR2 }, 1, 1, 0, 0, 0, 1, 1, 0, 0,
            { { "RetenidoISR2", 2 } } },
        // A fully discounted line is taxed on 0.000001.
        CasoDevolucion { { "BaseCeroSeVuelveUnMillonesimo" },
            { "'Trasladado', 'IVA', 'Tasa', 1, 'Desglosar', 'No Afecta SubTotal', 1" }, 1, 1, 10, 0,
            100, 1, 1, 0.000001, 10, { { "TrasladadoIVA1", 0.000001 } }, 6 },
        // Quota 3 converted by 1 / 2 over 2 base units: 3; without quantity its unit is 1.
        CasoDevolucion { { "CuotaSinCantidadCuentaComoUna" },
            { "'Trasladado', 'IEPS', 'Cuota', 3, 'No Desglosar', 'No Afecta SubTotal', 1" }, 0, 2,
            10, 0, 0, 2, 1, 3, 11.5, {}, 2, 0, 3 },
        CasoDevolucion { { "CuotaPorUnidadVendida" },
            { "'Trasladado', 'IEPS', 'Cuota', 3, 'No Desglosar', 'No Afecta SubTotal', 1" }, 2, 2,
            10, 0, 0, 1, 1, 6, 13, {}, 2, 0, 6 },
        // IEPS 8 % broken down, then IVA on the IEPS-inclusive 108.00: 8.00 of IEPS apart.
        CasoDevolucion { { "IepsDesglosadoAparte" },
            { "'Trasladado', 'IEPS', 'Tasa', 0.08, 'Desglosar', 'Afecta SubTotal', 1", IVA16 },
            1, 1, 100, 0, 0, 1, 1, 8 + 17.28, 100,
            { { "TrasladadoIEPS0.08", 8 }, { "TrasladadoIVA0.16", 17.28 } }, 2, 0, 8 }),
    NombreCaso);

TEST_F(EstacionImpuestos, DevolucionConCuotaYTipoCambioCeroFalla)
{
    LineaProducto("'Trasladado', 'IEPS', 'Cuota', 3, 'Desglosar', 'No Afecta SubTotal', 1");
    TProducto producto;
    producto.IdProducto = 11;
    producto.IdEmpresa = 1;

    EXPECT_THROW(LNProductosImpuestos::CalcularImpuestosDevolucion(
                     producto, TCliente {}, "601", 1, 1, 10, 0, 0, 0, 0, 1, Propio),
        std::exception);
}

}
