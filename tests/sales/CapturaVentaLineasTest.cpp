/*
 * Checks how a captured code or a manually typed product becomes a sale line: its price,
 * discounts, taxes, quantity, grouping with equal lines and stock check. Products, taxes and
 * settings are written to the test database first, then EntradaCodigo or AgregarProductoVenta runs
 * the capture, and the results are read from the grid, the tax panel, the totals and the line kept
 * in the sale. The grid shows formatted, calculated values while the line keeps the original unit
 * price, so several tests look at both. A second group runs with a promotion in force and a fixed
 * clock.
 */
#include "CapturaVentaPrueba.h"
#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

#include "platform/rtl/Reloj.h"
#include "services/Respuesta.h"

namespace {

using Col = TModeloDatosVenta;

// The first four values of a tax row, a 16 % rate, with the trailing comma. Tests append
// Desglosar, AplicarEn and Orden.
const QString IVA16 = QStringLiteral("'Trasladado', 'IVA', 'Tasa', 0.16, ");

class CapturaVentaLineasTest : public CapturaVentaPrueba { };

TEST_F(CapturaVentaLineasTest, LosTresDescuentosSeEncadenanADosDecimales)
{
    // These are set before the capture, which reads them while pricing the line. Adding the
    // percentages up would take off 17.00; chaining them with the product's own 10 % takes off
    // 16.21.
    venta.PorcDescuentoCliente = 5;
    venta.DescuentoGlobalActual = 2;

    ASSERT_EQ(Captura().EntradaCodigo("7501", Entrada()).Accion, TAccionCaptura::Agregada);

    EXPECT_EQ(Columna(Col::ColImporteDescuento), QStringList({ "16.21" }));
    EXPECT_EQ(Columna(Col::ColSubTotal), QStringList({ "$83.79" }));
    // The discount column shows the product's own percentage, not the combined effect of the
    // three.
    EXPECT_EQ(Columna(Col::ColDescuento), QStringList({ "10.00" }));
    const TTotalesVenta t = Captura().Totales();
    EXPECT_EQ(t.TextoSubTotal, "83.79");
    EXPECT_EQ(t.TextoDescuento, "16.21");
    EXPECT_TRUE(t.MostrarDescuento);
    EXPECT_EQ(t.ImporteConLetra, "OCHENTA Y TRES PESOS 79/100 MXN");
    EXPECT_EQ(venta.ImporteCobrarVenta, 83.79);
}

TEST_F(CapturaVentaLineasTest, ElMismoProductoAlMismoPrecioSeAgrupaYAOtroPrecioNo)
{
    Captura().EntradaCodigo("7501", Entrada());
    // The number before the asterisk is the quantity, so the existing line goes from 1 to 3 units:
    // 3 x 90 = 270.00.
    Captura().EntradaCodigo("2*7501", Entrada());
    EXPECT_EQ(Columna(Col::ColCantidad), QStringList({ "3.00" }));
    EXPECT_EQ(Columna(Col::ColSubTotal), QStringList({ "$270.00" }));

    // Makes the typed 80 count as the unit price. The last argument of Manual marks it as edited;
    // at 80 the product no longer matches the line at 100 and gets its own row.
    Ajuste("CambioPrecioProductoUnitario", "True");
    EXPECT_EQ(Captura().AgregarProductoVenta(Manual("P11", "1", "80", true)).Accion,
        TAccionCaptura::Agregada);

    EXPECT_EQ(Columna(Col::ColCantidad), QStringList({ "3.00", "1.00" }));
    EXPECT_EQ(Columna(Col::ColPrecioU), QStringList({ "$100.00", "$80.00" }));
    ASSERT_EQ(venta.DetallesVentaActual.size(), 2u);
    EXPECT_EQ(venta.DetallesVentaActual[0].Cantidad, 3);
    const TTotalesVenta t = Captura().Totales();
    // 270.00 plus 80 less 10 % (72.00) is 342.00. The product count is the number of lines, so P11
    // counts twice, while the units add up to 3 + 1.
    EXPECT_EQ(t.TextoTotal, "342.00");
    EXPECT_EQ(t.CantidadProductos, "2.00");
    EXPECT_EQ(t.CantidadUnidades, "4.00");
    EXPECT_EQ(t.SugerenciaCantidadUnidades, "Cantidad Total: 4.00\r\n4.00 \r\n");
    EXPECT_FALSE(Captura().ExisteDetalleImporteCero());
}

TEST_F(CapturaVentaLineasTest, UnaListaDePreciosFueraDeUnoADiezCuentaComoLaPrimera)
{
    // List 10 gets a price of its own so that it can be told from the first list, which holds 100.
    bd.Ejecutar("UPDATE IdsArticulos SET Precio10 = 70 WHERE ID = 11");
    InvalidarCacheCaptura();
    TEntradaVenta e = Entrada();
    // 10 is the last valid list and takes 70. Both 12 and 0 fall back to list 1, so they share the
    // price 100 and are grouped into one line of 2 units.
    for (const int lista : { 10, 12, 0 }) {
        e.ListaPrecios = lista;
        ASSERT_EQ(Captura().EntradaCodigo("7501", e).Accion, TAccionCaptura::Agregada) << lista;
    }

    EXPECT_EQ(Columna(Col::ColPrecioU), QStringList({ "$70.00", "$100.00" }));
    EXPECT_EQ(Columna(Col::ColCantidad), QStringList({ "1.00", "2.00" }));
    // The fallback must be a decision of the code and not the outcome of a caught exception, which
    // would be logged.
    EXPECT_EQ(bd.LogExcepciones(), "");
}

TEST_F(CapturaVentaLineasTest, UnaLineaQueNoSePuedePreciarNoTocaElPanel)
{
    // Gives product 11 a panel row of its own, so the test can tell "restored" from "emptied"
    // after the failure.
    Impuesto(11, IVA16 + "'Desglosar', 'Afecta SubTotal', 1");
    // The extra column and its value begin with a comma because Producto pastes them right after
    // its own lists.
    Producto(20, "P20", "B20", 100, 0, ", CantidadFiscal", ", 1");
    // The IVA of the line reaches the panel before its quota fails.
    Impuesto(20, IVA16 + "'Desglosar', 'Afecta SubTotal', 1");
    Impuesto(20, "'Trasladado', 'IEPS', 'Cuota', 2, 'Desglosar', 'Afecta SubTotal', 2");
    Captura().EntradaCodigo("7501", Entrada());
    const QMap<QString, double> antes = venta.TotalesImpuestosVenta;
    // A quota tax cannot be converted without a sale rate.
    venta.ValorTipoCambioVenta = 0;

    const TResultadoCaptura r = Captura().EntradaCodigo("B20", Entrada());

    EXPECT_EQ(r.Destino, TDestinoMensaje::Caja);
    EXPECT_TRUE(r.Mensaje.contains(" Error al agregar producto : ")) << r.Mensaje.toStdString();
    EXPECT_EQ(Columna(Col::ColCodigo), QStringList({ "P11" }));
    // The IVA that B20 had already added must be taken out again, leaving P11's share alone: 16 %
    // of 90.00 = 14.40.
    EXPECT_EQ(venta.TotalesImpuestosVenta, antes);
    EXPECT_EQ(Captura().ModeloImpuestos().rowCount(), 1);
}

struct CasoPrecioTecleado : CasoTabla {
    const char* ajuste;
    double original;
};

// 116 is typed for a product with 16 % IVA. With the setting off it includes the tax, and 116 /
// 1.16 = 100 is stored; with it on, 116 is stored as typed.
const CasoPrecioTecleado CasosPrecioTecleado[] = {
    { { "ConImpuestosIncluidos" }, "False", 100 },
    { { "PrecioUnitarioDirecto" }, "True", 116 },
};

class PrecioTecleadoTest : public CapturaVentaPrueba,
                           public ::testing::WithParamInterface<CasoPrecioTecleado> { };

TEST_P(PrecioTecleadoTest, ElPrecioTecleadoSigueLaConfiguracion)
{
    // The catalogue price is 0, so the stored price can come from nothing but the typed one.
    Producto(20, "P20", "B20", 0, 0);
    Impuesto(20, IVA16 + "'Desglosar', 'Afecta SubTotal', 1");
    Ajuste("CambioPrecioProductoUnitario", GetParam().ajuste);

    ASSERT_EQ(Captura().AgregarProductoVenta(Manual("P20", "1", "116", true)).Accion,
        TAccionCaptura::Agregada);

    ASSERT_EQ(venta.DetallesVentaActual.size(), 1u);
    EXPECT_DOUBLE_EQ(venta.DetallesVentaActual[0].PrecioUnitarioOriginal, GetParam().original);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PrecioTecleadoTest, ::testing::ValuesIn(CasosPrecioTecleado), NombreCaso);

struct CasoDesglose : CasoTabla {
    const char* modo;
    const char* precio;
    const char* importe;
    // The expected panel rows as component|title|amount, joined by commas; empty when the panel
    // must have no row.
    const char* panel;
};

// The amount is 116.00 either way. Without a breakdown the 16.00 is inside the shown price; with
// it the price stays at 100.00 and the tax appears in the panel.
const CasoDesglose CasosDesglose[] = {
    { { "NoDesglosar" }, "No Desglosar", "$116.00", "$116.00", "" },
    { { "Desglosar" }, "Desglosar", "$100.00", "$116.00", "TrasladadoIVA016|IVA 16% $|16.00" },
};

class DesgloseLineaTest : public CapturaVentaPrueba,
                          public ::testing::WithParamInterface<CasoDesglose> { };

TEST_P(DesgloseLineaTest, ElIVAVaEnElPrecioOEnElPanel)
{
    const CasoDesglose& c = GetParam();
    Producto(20, "P20", "B20", 100, 0);
    Impuesto(20, IVA16 + QStringLiteral("'%1', 'Afecta SubTotal', 1").arg(c.modo));

    ASSERT_EQ(Captura().EntradaCodigo("B20", Entrada()).Accion, TAccionCaptura::Agregada);

    EXPECT_EQ(Columna(Col::ColPrecioU), QStringList({ c.precio }));
    EXPECT_EQ(Columna(Col::ColImporte), QStringList({ c.importe }));
    ASSERT_EQ(venta.DetallesVentaActual.size(), 1u);
    // Folding the tax into the shown price must not alter the stored one, or the tax would be
    // charged again on a recalculation.
    EXPECT_EQ(venta.DetallesVentaActual[0].PrecioUnitarioOriginal, 100);
    QStringList panel;
    TModeloImpuestosVenta& m = Captura().ModeloImpuestos();
    for (int f = 0; f < m.rowCount(); ++f)
        panel.append(m.NombreComponente(f) + "|" + m.index(f, 1).data().toString() + "|"
            + m.index(f, 2).data().toString());
    EXPECT_EQ(panel.join(','), QString::fromUtf8(c.panel));
}

INSTANTIATE_TEST_SUITE_P(Casos, DesgloseLineaTest, ::testing::ValuesIn(CasosDesglose), NombreCaso);

TEST_F(CapturaVentaLineasTest, UnaLineaDeImporteCeroNoDejaFilaEnElPanel)
{
    // A 100 % discount brings the line to zero while its price stays at 100.00. The tax is one
    // that would be broken down, so it is the zero amount that keeps the panel empty.
    Producto(20, "P20", "B20", 100, 100);
    Impuesto(20, IVA16 + "'Desglosar', 'Afecta SubTotal', 1");

    ASSERT_EQ(Captura().EntradaCodigo("B20", Entrada()).Accion, TAccionCaptura::Agregada);

    EXPECT_EQ(Columna(Col::ColImporte), QStringList({ "$0.00" }));
    EXPECT_EQ(Columna(Col::ColPrecioU), QStringList({ "$100.00" }));
    EXPECT_EQ(Captura().ModeloImpuestos().rowCount(), 0);
    EXPECT_TRUE(Captura().ExisteDetalleImporteCero());
}

TEST_F(CapturaVentaLineasTest, SinExistenciaEnLineaNoSeAgregaNada)
{
    Ajuste("ValidarExistencia", "True");
    // Replaces the fixture's answer of "no internet", so the stock is asked of the service. Its
    // reply of 0.5 does not cover the one unit being captured.
    ganchos.HayInternet = [] { return true; };
    central.Responder("wsProductos.asmx", "ObtenerExistencia", respuesta { 0, "Exito", "0.5" });

    const TResultadoCaptura r = Captura().EntradaCodigo("7501", Entrada());

    EXPECT_EQ(r.Accion, TAccionCaptura::Mensaje);
    EXPECT_EQ(r.Mensaje, "El producto no cuenta con existencia suficiente");
    EXPECT_TRUE(r.VaciarCodigo);
    EXPECT_EQ(Captura().Modelo().rowCount(), 0);
    // The ASSERTs here and on the pointer stop the test before an element or a parameter that is
    // not there is read.
    ASSERT_EQ(central.Peticiones().size(), 1u);
    const ParametroRecibido* almacen = central.Peticiones()[0].Parametro("IdAlmacen");
    ASSERT_NE(almacen, nullptr);
    EXPECT_EQ(almacen->texto, "3");
}

TEST_F(CapturaVentaLineasTest, UnServicioDeExistenciaQueFallaBloqueaLaLinea)
{
    Ajuste("ValidarExistencia", "True");
    ganchos.HayInternet = [] { return true; };
    // A reply with a code other than 0 gives no stock figure. The line is refused and the
    // service's own text is appended to the message.
    central.Responder("wsProductos.asmx", "ObtenerExistencia", respuesta { 2, "Sin almacén", "" });

    const TResultadoCaptura r = Captura().AgregarProductoVenta(Manual("P11", "1", "100"));

    EXPECT_EQ(r.Mensaje, "Error al obtener la existencia del producto: Sin almacén");
    EXPECT_EQ(r.Destino, TDestinoMensaje::Caja);
    EXPECT_EQ(Captura().Modelo().rowCount(), 0);
}

struct CasoBascula : CasoTabla {
    const char* lectura;
    const char* cantidad;
};

// A reading that is not a number must not stop the sale: the quantity falls back to 1.
const CasoBascula CasosBascula[] = {
    { { "PesoLeido" }, "2.5", "2.50KG" },
    { { "LecturaFallida" }, "Error...", "1.00KG" },
};

class BasculaTest : public CapturaVentaPrueba,
                    public ::testing::WithParamInterface<CasoBascula> { };

// A product sold by the kilogram, a unit the scale weighs.
TEST_P(BasculaTest, UnProductoPorUnidadTomaElPesoDeLaBascula)
{
    Producto(21, "P21", "B21", 40, 0, ", UsaUnidades, ClaveUnidadVenta", ", 1, 'KG'");
    // Producto stores 'PZA' for its products, so the unit is changed afterwards to the one that
    // the next insert marks as weighed.
    bd.Ejecutar("UPDATE IdsArticulos SET UnidadMedida = 'KG' WHERE ID = 21");
    bd.Ejecutar(
        "INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
        "Descripcion, UsaBascula, FactorConversion) VALUES (9, 1, 'KG', 'Kilogramo', 1, 1)");
    TEntradaVenta e = Entrada();
    e.UsarBascula = true;
    e.LecturaBascula = GetParam().lectura;

    ASSERT_EQ(Captura().EntradaCodigo("B21", e).Accion, TAccionCaptura::Agregada);

    // The quantity cell of this product carries its unit after the number, unlike the plain "1.00"
    // of products sold by the piece.
    EXPECT_EQ(Columna(Col::ColCantidad), QStringList({ GetParam().cantidad }));
}

INSTANTIATE_TEST_SUITE_P(Casos, BasculaTest, ::testing::ValuesIn(CasosBascula), NombreCaso);

}

namespace {

class PromocionLineaTest : public CapturaVentaPrueba {
protected:
    // Promotion 1: 10 % off every product for every customer, substitutive, all of 2026.
    void SetUp() override
    {
        CapturaVentaPrueba::SetUp();
        bd.Ejecutar(
            "INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, IdTipoPromocion, "
            "MontoPrecio, MontoPorcentaje, Cantidad1, Cantidad2, IdEstatusPromocion, "
            "AplicaTodosProductos, AplicaTodosClientes, TipoDescuento, PeriodoPromocion, "
            "FechaInicial, FechaFinal, Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, "
            "Horario2HoraInicio, Horario2HoraFin, Horario3, Horario3HoraInicio, Horario3HoraFin, "
            "IdEmpresa) VALUES (1, 'P', 1, 0, 10, 0, 0, 1, '-1', '-1', 'S', 'ABIERTO', "
            "'2026-01-01T06:00:00Z', '2026-12-31T06:00:00Z', 'False', '08:00:00', '12:00:00', "
            "'False', '00:00:00', '00:00:00', 'False', '00:00:00', '00:00:00', 1)");
    }
    // The date lies inside the promotion's period, so the tests do not depend on the day they run.
    // As a member it is in place before SetUp and lasts until the fixture is destroyed.
    TRelojFijo reloj { QDateTime(QDate(2026, 6, 15), QTime(10, 0)) };
};

TEST_F(PromocionLineaTest, ComparaConUnaCopiaDeLasPromocionesYCuentaUnaVez)
{
    // Two captures of product 12 group into 2 x 50 = 100, less 10 % = 90.00. The second one prices
    // the line again, yet the note must not be repeated and promotion 1 must be counted once.
    Captura().EntradaCodigo("B12", Entrada());
    Captura().EntradaCodigo("B12", Entrada());

    EXPECT_EQ(Columna(Col::ColCantidad), QStringList({ "2.00" }));
    EXPECT_EQ(Columna(Col::ColDescuento), QStringList({ "10.00" }));
    EXPECT_EQ(Columna(Col::ColSubTotal), QStringList({ "$90.00" }));
    EXPECT_EQ(Columna(Col::ColObservaciones), QStringList({ "Promoción" }));
    EXPECT_EQ(venta.PromocionesContadasVenta, QList<int>({ 1 }));
}

TEST_F(PromocionLineaTest, ElPrecioEditadoUsaLosImpuestosDeSuPropiaLinea)
{
    Producto(20, "P20", "B20", 100, 0);
    Impuesto(20, "'Trasladado', 'IVA', 'Tasa', 0.16, 'Desglosar', 'Afecta SubTotal', 1");
    Captura().EntradaCodigo("B20", Entrada());
    // The untaxed product is captured last on purpose. Editing row 0 must use the IVA of B20, 116
    // / 1.16 = 100; with the taxes of the last captured product the price would stay at 116.
    Captura().EntradaCodigo("B12", Entrada());

    const TResultadoCaptura r = Captura().EditarCelda(0, 3, "116", { true, false });

    EXPECT_EQ(r.Accion, TAccionCaptura::Agregada);
    ASSERT_EQ(venta.DetallesVentaActual.size(), 2u);
    EXPECT_DOUBLE_EQ(venta.DetallesVentaActual[0].PrecioUnitarioOriginal, 100);
}

}
