/*
 * Checks the tax arithmetic for products and packages, with tax lines written to the test database
 * as SQL value fragments. A calculation returns the line's tax and also writes to the shared
 * venta: broken-out taxes add to TotalesImpuestosVenta, the others are folded into
 * PrecioConImpuestosActual. The first fixture passes customer and currency in directly, while the
 * second takes the package path of a sale, which finds the customer and currency through the sale
 * and fills the tax panel rows. Lines are applied in their order number, since one tax can change
 * the base of the next.
 */
#include "ImpuestosPrueba.h"
#include "sales/CDPaquetesImpuestosCalculo.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/LNProductosImpuestos.h"
#include "sales/VentaEnCurso.h"

#include <gtest/gtest.h>

namespace {

// Mode string that selects the item's own tax lines. It is matched literally, blanks around the
// slash included.
const QString Propio = QStringLiteral("Producto / Paquete");
// First four values of a tax line: kind, tax, factor and rate. The trailing comma lets each test
// append the breakdown mode, the subtotal effect and the order number.
const QString IVA16 = QStringLiteral("'Trasladado', 'IVA', 'Tasa', 0.16, ");

// Gives each test product 11 with one fiscal unit and an exchange rate of 1, so quotas count at
// face value unless a test changes them.
class CalculoImpuestosTest : public EstacionImpuestos {
protected:
    void SetUp() override
    {
        EstacionImpuestos::SetUp();
        producto.IdProducto = 11;
        producto.IdEmpresa = 1;
        producto.CantidadFiscal = 1;
        moneda.ValorTipoCambio = 1;
    }

    // Importe is the taxed amount and Precio the unit price that folded taxes are added to.
    // Results other than the returned tax are left in venta.
    double Calcular(double Cantidad, double Importe, double Precio, double CantidadBase = 1)
    {
        return LNProductosImpuestos::CalcularImpuestosProducto(venta, producto, cliente, moneda,
            Cantidad, Importe, Precio, CantidadBase, "601", Propio);
    }

    TProducto producto;
    TCliente cliente;
    TDatosMoneda moneda;
};

// The tax of 100 x 0.16 = 16 goes to the dictionary, under kind, tax and rate joined, and the
// price stays at 100.
TEST_F(CalculoImpuestosTest, IVADesglosadoSumaAlDiccionarioYDejaElPrecio)
{
    LineaProducto(IVA16 + "'Desglosar', 'No Afecta SubTotal', 2");

    EXPECT_DOUBLE_EQ(Calcular(1, 100, 100), 16);
    EXPECT_EQ(venta.TotalesImpuestosVenta.value("TrasladadoIVA0.16"), 16);
    EXPECT_DOUBLE_EQ(venta.PrecioConImpuestosActual, 100);
}

// IEPS is inserted second but has order 1, so it goes first: 100 x 0.08 = 8 raises the base to
// 108, and IVA is 108 x 0.16 = 17.28, in all 25.28.
TEST_F(CalculoImpuestosTest, UnIEPSQueAfectaElSubtotalSubeLaBaseDelIVA)
{
    LineaProducto(IVA16 + "'Desglosar', 'No Afecta SubTotal', 2");
    LineaProducto("'Trasladado', 'IEPS', 'Tasa', 0.08, 'Desglosar', 'Afecta SubTotal', 1");

    EXPECT_NEAR(Calcular(1, 100, 100), 25.28, 1e-9);
    EXPECT_DOUBLE_EQ(venta.TotalesImpuestosVenta.value("TrasladadoIVA0.16"), 17.28);
    EXPECT_DOUBLE_EQ(venta.TotalesImpuestosVenta.value("TrasladadoIEPS0.08"), 8);
}

// The tax is taken on the discounted amount, 45 x 0.16 = 7.20, and added to the undiscounted
// price: 50 + 7.20 = 57.20. Nothing reaches the dictionary.
TEST_F(CalculoImpuestosTest, NoDesglosarSeDobladaEnElPrecioConDescuento)
{
    LineaProducto(IVA16 + "'No Desglosar', 'No Afecta SubTotal', 2");
    producto.DescuentoProducto = 10;

    EXPECT_DOUBLE_EQ(Calcular(1, 45, 50), 7.2);
    EXPECT_DOUBLE_EQ(venta.PrecioConImpuestosActual, 57.2);
    EXPECT_TRUE(venta.TotalesImpuestosVenta.isEmpty());
}

TEST_F(CalculoImpuestosTest, ImporteCeroNoLeeLineas)
{
    LineaProducto(IVA16 + "'Desglosar', 'No Afecta SubTotal', 2");
    // With the table gone, any attempt to read lines would leave an entry in the exception log, so
    // the empty log proves that a zero amount returns first.
    bd.Ejecutar("DROP TABLE idsProductosImpuestos");

    EXPECT_EQ(Calcular(1, 0, 100), 0);
    EXPECT_EQ(venta.PrecioConImpuestosActual, 0);
    EXPECT_EQ(bd.LogExcepciones(), "");
}

// With this mode the tax is folded (100 + 16 = 116) until the customer asks for the breakdown. The
// second call also shows that the price is worked out afresh and does not build on the 116.
TEST_F(CalculoImpuestosTest, PeticionClienteProductoDependeDeLasBanderas)
{
    LineaProducto(IVA16 + "'Peticion Cliente/Producto', 'No Afecta SubTotal', 2");

    Calcular(1, 100, 100);
    EXPECT_DOUBLE_EQ(venta.PrecioConImpuestosActual, 116);
    EXPECT_TRUE(venta.TotalesImpuestosVenta.isEmpty());

    cliente.DesglosarImpuestos = true;
    Calcular(1, 100, 100);
    EXPECT_DOUBLE_EQ(venta.PrecioConImpuestosActual, 100);
    EXPECT_EQ(venta.TotalesImpuestosVenta.value("TrasladadoIVA0.16"), 16);
}

// Quota keys carry no rate, so the two broken-out quotas add up under one key, 4 + 6 = 10. The
// third is not broken out and goes to the price instead.
TEST_F(CalculoImpuestosTest, CuotasIEPSCompartenUnaClaveYCuentanPorUnidad)
{
    LineaProducto("'Trasladado', 'IEPS', 'Cuota', 2, 'Desglosar', 'No Afecta SubTotal', 1");
    LineaProducto("'Trasladado', 'IEPS', 'Cuota', 3, 'Desglosar', 'No Afecta SubTotal', 2");
    LineaProducto("'Trasladado', 'IEPS', 'Cuota', 5, 'No Desglosar', 'No Afecta SubTotal', 3");

    // Two base units of one fiscal unit: each quota counts twice.
    EXPECT_DOUBLE_EQ(Calcular(2, 200, 100, 2), 4 + 6 + 10);
    EXPECT_EQ(venta.TotalesImpuestosVenta.keys(), QStringList({ "IEPS" }));
    EXPECT_EQ(venta.TotalesImpuestosVenta.value("IEPS"), 10);
    // The folded quota is the line's 10 over the 2 units sold.
    EXPECT_DOUBLE_EQ(venta.PrecioConImpuestosActual, 105);
}

TEST_F(CalculoImpuestosTest, ExentoSumaCeroYTasaCeroSeOmite)
{
    LineaProducto("'Trasladado', 'IVA', 'Exento', 0, 'Desglosar', 'No Afecta SubTotal', 1");
    LineaProducto("'Trasladado', 'IEPS', 'Tasa', 0, 'Desglosar', 'No Afecta SubTotal', 2");

    EXPECT_EQ(Calcular(1, 100, 100), 0);
    // The keys are compared because value() also returns 0 for a missing key. The exempt line
    // leaves an entry at zero, the zero rate leaves none.
    EXPECT_EQ(venta.TotalesImpuestosVenta.keys(), QStringList({ "TrasladadoIVA0" }));
    EXPECT_EQ(venta.TotalesImpuestosVenta.value("TrasladadoIVA0"), 0);
}

// The factor is read as the download's check reads it: blanks around "Tasa" leave it a rate.
TEST_F(CalculoImpuestosTest, UnaTasaConBlancosSeCobraComoTasa)
{
    LineaProducto("'Trasladado', 'IVA', ' Tasa ', 0.16, 'Desglosar', 'No Afecta SubTotal', 1");

    // 100.00 x 0.16 = 16.00; read as a quota it was 1 x 1 x 0.16 = 0.16.
    EXPECT_DOUBLE_EQ(Calcular(1, 100, 100), 16);
    EXPECT_EQ(venta.TotalesImpuestosVenta.value("TrasladadoIVA0.16"), 16);
}

// A withholding is subtracted: 100 x 0.1 = 10 lowers the base to 90, IVA is 90 x 0.16 = 14.40, and
// the result is 4.40. The dictionary still holds the withheld 10 as a positive amount.
TEST_F(CalculoImpuestosTest, UnaRetencionBajaElResultadoYLaBase)
{
    LineaProducto("'Retenido', 'ISR', 'Tasa', 0.1, 'Desglosar', 'Afecta SubTotal', 1");
    LineaProducto(IVA16 + "'Desglosar', 'No Afecta SubTotal', 2");

    EXPECT_NEAR(Calcular(1, 100, 100), -10 + 14.4, 1e-9);
    EXPECT_DOUBLE_EQ(venta.TotalesImpuestosVenta.value("RetenidoISR0.1"), 10);
}

// The amount is 100 in both calls, so the early return for a zero amount does not apply, and the
// quota must throw instead of giving a figure.
TEST_F(CalculoImpuestosTest, UnaCuotaSinCantidadOConTipoCambioCeroFalla)
{
    LineaProducto("'Trasladado', 'IEPS', 'Cuota', 2, 'Desglosar', 'No Afecta SubTotal', 1");

    EXPECT_THROW(Calcular(0, 100, 100), std::exception);
    moneda.ValorTipoCambio = 0;
    EXPECT_THROW(Calcular(1, 100, 100), std::exception);
}

// With this setting on, no tax is added even though a line exists. The price is kept at 100,
// unlike the zero-amount case, which leaves it at 0.
TEST_F(CalculoImpuestosTest, TodosConIVANoLeeLineas)
{
    LineaProducto(IVA16 + "'Desglosar', 'No Afecta SubTotal', 2");
    bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                "('TodosLosProductosEnCONTPAQiTienenIVA', '1', 1)");

    EXPECT_EQ(Calcular(1, 100, 100), 0);
    EXPECT_DOUBLE_EQ(venta.PrecioConImpuestosActual, 100);
}

// Same figures as the discounted product, but the lines come from the package and the 10 percent
// from PorcentajeDescuento.
TEST_F(CalculoImpuestosTest, ElPaqueteUsaSusLineasYSuDescuento)
{
    LineaPaquete(IVA16 + "'No Desglosar', 'No Afecta SubTotal', 2");
    TPaquete paquete;
    paquete.IdPaquete = 5;
    paquete.IdEmpresa = 1;
    paquete.PorcentajeDescuento = 10;

    EXPECT_DOUBLE_EQ(CDPaquetesImpuestos::CalcularImpuestosPaqueteCliente(
                         venta, paquete, cliente, moneda, 1, 45, 50, 1, "601", Propio),
        7.2);
    EXPECT_DOUBLE_EQ(venta.PrecioConImpuestosActual, 57.2);
}

TEST(ClaveImpuesto, UsaPuntoDecimalSinImportarElIdioma)
{
    // A default-constructed QLocale copies the current default, so it has to be taken before
    // setDefault. It is put back before the check so that later tests do not inherit the Spanish
    // decimal comma.
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    TProductoImpuesto iva;
    iva.Impuesto = "IVA";
    iva.TasaoCuota = 0.16;
    const QString clave = ClaveImpuesto(iva);
    QLocale::setDefault(anterior);

    EXPECT_EQ(clave, "IVA0.16");
}

}

namespace {

// The sale screen's package line: customer 7 is the sale customer, the sale currency is the base.
class ImpuestosPaqueteTest : public EstacionImpuestos {
protected:
    void SetUp() override
    {
        EstacionImpuestos::SetUp();
        venta.IdClienteVenta = 7;
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, Descripcion) VALUES (1, "
                    "1, 'MXN', 'Peso')");
        bd.Ejecutar("UPDATE IdsEmpresa SET IdMoneda = 1 WHERE IdEmpresa = 1");
        // Loads the company again after its IdMoneda was set, so that the calculation sees MXN as
        // the base currency.
        CDConfiguracion::CargarEmpresaDelUsuario(UsuarioActual());
        venta.MonedaVenta.Clave = "MXN";
        venta.ValorTipoCambioVenta = 1;
        paquete.IdPaquete = 5;
        paquete.IdEmpresa = 1;
        paquete.CantidadFiscal = 1;
    }

    // TipoCambioPrecio is the rate from the price's currency into the base currency, by which
    // quotas are converted.
    double Calcular(double Cantidad, double Importe, double Precio, double CantidadBase = 1,
        double TipoCambioPrecio = 1)
    {
        return CDPaquetesImpuestos::CalcularImpuestosPaquete(venta, paquete, "601", Propio,
            Cantidad, Importe, Precio, CantidadBase, TipoCambioPrecio);
    }

    TPaquete paquete;
};

// A broken-out tax shows up twice in venta, as a titled panel row with two decimals and as a
// dictionary total.
TEST_F(ImpuestosPaqueteTest, DesglosadoVaAlPanelDeImpuestos)
{
    LineaPaquete(IVA16 + "'Desglosar', 'No Afecta SubTotal', 2");

    EXPECT_DOUBLE_EQ(Calcular(1, 100, 100), 16);
    ASSERT_EQ(venta.FilasDesgloseImpuestos.size(), 1);
    EXPECT_EQ(venta.FilasDesgloseImpuestos[0].Titulo, "IVA 16% $");
    EXPECT_EQ(venta.FilasDesgloseImpuestos[0].TextoImporte(), "16.00");
    EXPECT_DOUBLE_EQ(venta.TotalesImpuestosVenta.value("TrasladadoIVA0.16"), 16);
    EXPECT_DOUBLE_EQ(venta.PrecioConImpuestosActual, 100);
}

TEST_F(ImpuestosPaqueteTest, ElClienteDeLaVentaDecideElDesglose)
{
    LineaPaquete(IVA16 + "'Peticion Cliente/Producto', 'No Afecta SubTotal', 2");

    Calcular(1, 100, 100);
    EXPECT_DOUBLE_EQ(venta.PrecioConImpuestosActual, 116);
    EXPECT_TRUE(venta.FilasDesgloseImpuestos.isEmpty());

    // The flag is stored as -1 and counts as set. The next call picks it up with no reload, so the
    // customer is looked up by IdClienteVenta on each calculation.
    bd.Ejecutar("UPDATE IdsClientes SET DesglosarImpuestos = -1 WHERE CIDCliente = 7");
    Calcular(1, 100, 100);
    EXPECT_DOUBLE_EQ(venta.PrecioConImpuestosActual, 100);
    EXPECT_EQ(venta.FilasDesgloseImpuestos.size(), 1);
}

TEST_F(ImpuestosPaqueteTest, LaCuotaSeConvierteConElTipoCambioDelPrecio)
{
    LineaPaquete("'Trasladado', 'IEPS', 'Cuota', 2, 'No Desglosar', 'No Afecta SubTotal', 1");

    // Quota 2 at a price rate of 20 into the base currency: 40 per fiscal unit, 3 base units.
    EXPECT_DOUBLE_EQ(Calcular(3, 300, 100, 3, 20), 120);
    // The tax of 120 spread over the 3 units sold adds 40 to the price of 100.
    EXPECT_DOUBLE_EQ(venta.PrecioConImpuestosActual, 140);
}

TEST_F(ImpuestosPaqueteTest, ImporteCeroDejaElAcumuladorEnCero)
{
    LineaPaquete(IVA16 + "'Desglosar', 'No Afecta SubTotal', 2");

    // A zero amount ends with the price at 0, not at 100, and adds no panel row.
    EXPECT_EQ(Calcular(1, 0, 100), 0);
    EXPECT_EQ(venta.PrecioConImpuestosActual, 0);
    EXPECT_TRUE(venta.FilasDesgloseImpuestos.isEmpty());
}

// The package path must refuse a quota with no quantity just as the product path does.
TEST_F(ImpuestosPaqueteTest, UnaCuotaSinCantidadFalla)
{
    LineaPaquete("'Trasladado', 'IEPS', 'Cuota', 2, 'Desglosar', 'No Afecta SubTotal', 1");

    EXPECT_THROW(Calcular(0, 100, 100), std::exception);
}

}
