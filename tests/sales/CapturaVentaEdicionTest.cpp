/*
 * Checks who may edit a cell of the sale grid, what an edit or a global discount does to the
 * amounts, and what deleting a line leaves behind. A test first writes its settings and taxes,
 * then puts lines in the sale through UnaLinea or CargarDetalles, then calls the operation and
 * compares the grid texts with the sale in memory or with the stored rows. Settings come before
 * the line because prices and discounts are worked out when it is captured. Rejected operations
 * are checked for the old values as well as for the message, since a refusal must leave the sale
 * as it was.
 */
#include "CapturaVentaPrueba.h"
#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

#include "sales/CDPedidosDetalle.h"

namespace {

using Col = TModeloDatosVenta;

// Adds to the station fixture a line to start from and the permission set that opens the quantity,
// price and discount columns.
class CapturaVentaEdicionTest : public CapturaVentaPrueba {
protected:
    // One line of product 11 (100.00, own 10 %).
    void UnaLinea()
    {
        // A failed ASSERT here returns from this helper only, so the calling test would go on
        // without its line.
        ASSERT_EQ(Captura().EntradaCodigo("7501", Entrada()).Accion, TAccionCaptura::Agregada);
    }
    // The first flag is the manager mode and the second the discount permission; the manager mode
    // alone already opens the discount column.
    const TPermisosEdicion gerente { true, false };
};

// Who may edit

struct CasoPermiso : CasoTabla {
    TPermisosEdicion permisos;
    const char* columnas; // the editable columns among 0..6
};

// The discount permission opens just column 4, while the manager mode opens quantity (2), price
// (3) and discount (4).
const CasoPermiso CasosPermiso[] = {
    { { "SinModoGerenteNiPermiso" }, { false, false }, "" },
    { { "ConPermisoDeDescuento" }, { false, true }, "4" },
    { { "EnModoGerente" }, { true, false }, "2,3,4" },
};

class PermisoEdicionTest : public ::testing::TestWithParam<CasoPermiso> { };

TEST_P(PermisoEdicionTest, SoloLasColumnasPermitidasSeAbren)
{
    QStringList columnas;
    // Columns that must stay closed are probed too: one opened by mistake would show up as an
    // extra number in the joined text.
    for (int c = 0; c <= 6; ++c)
        if (TCapturaVenta::PuedeEditar(c, GetParam().permisos))
            columnas.append(QString::number(c));
    EXPECT_EQ(columnas.join(','), GetParam().columnas);
}

INSTANTIATE_TEST_SUITE_P(Casos, PermisoEdicionTest, ::testing::ValuesIn(CasosPermiso), NombreCaso);

// Edits

struct CasoEdicion : CasoTabla {
    // 2 is the quantity, 3 the unit price and 4 the discount percentage.
    int columna;
    const char* texto;
    const char* mensaje; // empty: accepted
    const char* subtotal; // column 5 afterwards
};

// The line starts as 1 x 100.00 less 10 % = 90.00, which is what a rejected text must leave. A
// typed discount replaces the product's own 10 %, so 12.50 gives 87.50 and not a chained amount. A
// new quantity or price keeps the 10 %: 3 x 100 gives 270.00, and 1,200.00 gives 1,080.00. The
// upper limit is inclusive: 100 passes and 100.01 does not.
const CasoEdicion CasosEdicion[] = {
    { { "CantidadCero" }, 2, "0", "La cantidad ingresada debe ser mayor a 0", "$90.00" },
    { { "CantidadConDosPuntos" }, 2, "1.2.3", "Indique una Cantidad de Producto Válida", "$90.00" },
    { { "CantidadValida" }, 2, "3", "", "$270.00" },
    { { "DescuentoCien" }, 4, "100", "", "$0.00" },
    { { "DescuentoPasadoDeCien" }, 4, "100.01", "Indique un porcentaje válido entre 0 y 100",
        "$90.00" },
    { { "DescuentoNegativo" }, 4, "-1", "Indique un porcentaje válido entre 0 y 100", "$90.00" },
    { { "DescuentoConDecimalesComoSeMuestra" }, 4, "12.50", "", "$87.50" },
    { { "DescuentoDeMedioPorCiento" }, 4, "0.5", "", "$99.50" },
    { { "PrecioVacio" }, 3, "", "Indique un precio unitario válido", "$90.00" },
    { { "PrecioNegativo" }, 3, "-5", "Indique un precio unitario válido", "$90.00" },
    { { "PrecioNuevo" }, 3, "$1,200.00", "", "$1,080.00" },
};

// The parameter comes from WithParamInterface because TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class EdicionCeldaTest : public CapturaVentaEdicionTest,
                         public ::testing::WithParamInterface<CasoEdicion> { };

TEST_P(EdicionCeldaTest, AceptaORestaura)
{
    // With this setting on, the typed price is taken as the unit price itself and not as a price
    // with taxes included; PrecioTecleadoTest shows both readings.
    Ajuste("CambioPrecioProductoUnitario", "True");
    UnaLinea();
    const CasoEdicion& c = GetParam();

    const TResultadoCaptura r = Captura().EditarCelda(0, c.columna, c.texto, gerente);

    const QString mensaje = QString::fromUtf8(c.mensaje);
    EXPECT_EQ(r.Mensaje, mensaje);
    // An empty expected message stands for acceptance, so one field of the case decides both the
    // text and the action. Agregada is also what a successful edit returns.
    EXPECT_EQ(r.Accion, mensaje.isEmpty() ? TAccionCaptura::Agregada : TAccionCaptura::Rechazada);
    EXPECT_EQ(Columna(Col::ColSubTotal), QStringList({ c.subtotal }));
    // With a single line the sale's subtotal must equal that line's, which shows the totals were
    // recalculated after the edit or left in step after a refusal.
    EXPECT_EQ(Captura().Totales().SubTotal, venta.DetallesVentaActual.at(0).SubTotal);
}

INSTANTIATE_TEST_SUITE_P(Casos, EdicionCeldaTest, ::testing::ValuesIn(CasosEdicion), NombreCaso);

TEST_F(CapturaVentaEdicionTest, SinPermisoLaEdicionNoCambiaNada)
{
    UnaLinea();

    // The discount permission does not cover column 2. The result is Ninguna rather than
    // Rechazada: the text is not judged at all, although 5 would be a valid quantity.
    const TResultadoCaptura r = Captura().EditarCelda(0, 2, "5", { false, true });

    EXPECT_EQ(r.Accion, TAccionCaptura::Ninguna);
    EXPECT_EQ(Columna(Col::ColCantidad), QStringList({ "1.00" }));
}

TEST_F(CapturaVentaEdicionTest, ElPrecioEnElMinimoSeAceptaYDebajoNo)
{
    Ajuste("CambioPrecioProductoUnitario", "True");
    Ajuste("ValidacionCostoProductoParaVenta", "1");
    Ajuste("MasPorcentajeCostoProductoParaVenta", "10");
    // The lowest price allowed is the cost plus the configured percentage: 50 + 10 % = 55. So
    // 54.99 is refused and 55 itself is accepted.
    bd.Ejecutar("UPDATE IdsArticulos SET PrecioCosto = 50 WHERE ID = 11");
    // Ajuste clears the cache by itself, but a direct UPDATE does not, so it is cleared by hand
    // before the product is looked up.
    InvalidarCacheCaptura();
    UnaLinea();

    const TResultadoCaptura bajo = Captura().EditarCelda(0, 3, "54.99", gerente);
    EXPECT_EQ(bajo.Mensaje, "El precio unitario del producto  es menor a su costo!");
    EXPECT_EQ(Columna(Col::ColPrecioU), QStringList({ "$100.00" }));

    const TResultadoCaptura minimo = Captura().EditarCelda(0, 3, "55", gerente);
    EXPECT_EQ(minimo.Accion, TAccionCaptura::Agregada);
    EXPECT_EQ(Columna(Col::ColPrecioU), QStringList({ "$55.00" }));
}

TEST_F(CapturaVentaEdicionTest, ElDescuentoGlobalSeEncadenaConElDelClienteOSeRechaza)
{
    // The three discounts apply one after another on what is left: 100 less 10 % is 90, less 5 %
    // is 85.50, less 2 % (1.71) is 83.79, so 16.21 is taken off in all.
    venta.PorcDescuentoCliente = 5;
    UnaLinea();

    const TResultadoCaptura r = Captura().AplicarDescuentoGlobal("2");
    EXPECT_EQ(r.TextoEdicion, "2.00");
    EXPECT_EQ(Columna(Col::ColImporteDescuento), QStringList({ "16.21" }));
    EXPECT_EQ(Columna(Col::ColSubTotal), QStringList({ "$83.79" }));

    // The refused value must not reach the sale. TextoEdicion gives back the last accepted
    // percentage, so the editing box can show 2.00 again.
    const TResultadoCaptura fuera = Captura().AplicarDescuentoGlobal("150");
    EXPECT_EQ(fuera.Mensaje, "El porcentaje debe ser mayor o igual que 0 y menor o igual a 100");
    EXPECT_EQ(fuera.TextoEdicion, "2.00");
    EXPECT_EQ(venta.DescuentoGlobalActual, 2);
    EXPECT_EQ(Columna(Col::ColSubTotal), QStringList({ "$83.79" }));
}

TEST_F(CapturaVentaEdicionTest, UnaFilaQueNoSePuedeRecalcularDejaLaVentaComoEstaba)
{
    bd.Ejecutar("UPDATE IdsArticulos SET CantidadFiscal = 1 WHERE ID = 11");
    // The quota adds 2 for the one fiscal unit of the product, so the line amounts to 90 + 2 =
    // 92.00.
    Impuesto(11, "'Trasladado', 'IEPS', 'Cuota', 2, 'Desglosar', 'Afecta SubTotal', 1");
    UnaLinea();
    const QString antes = Columna(Col::ColImporte).join('|');
    // This is a copy, so the totals can be compared after the failed edit has worked on the sale.
    const QMap<QString, double> impuestos = venta.TotalesImpuestosVenta;
    ASSERT_EQ(antes, "$92.00");
    // A quota tax cannot be converted without a sale rate.
    venta.ValorTipoCambioVenta = 0;

    // The quantity itself is valid; it is the recalculation of the row that fails. By then the new
    // quantity may have been used, so amount, quantity, tax totals and tax panel are all compared
    // with the state before.
    const TResultadoCaptura r = Captura().EditarCelda(0, 2, "2", gerente);

    EXPECT_EQ(r.Accion, TAccionCaptura::Rechazada);
    EXPECT_EQ(r.Mensaje, "Ingrese únicamente valores válidos");
    EXPECT_EQ(Columna(Col::ColImporte).join('|'), antes);
    EXPECT_EQ(Columna(Col::ColCantidad), QStringList({ "1.00" }));
    EXPECT_EQ(venta.TotalesImpuestosVenta, impuestos);
    EXPECT_EQ(Captura().ModeloImpuestos().rowCount(), 1);
}

// Deleting

TEST_F(CapturaVentaEdicionTest, EliminarSinFilasOSinSeleccion)
{
    // An empty table is reported before the selection is looked at. Once there is a row, -1 means
    // that none is selected.
    EXPECT_EQ(Captura().EliminarDetallesSeleccionados(0).Mensaje, "No hay datos en la tabla");
    UnaLinea();
    EXPECT_EQ(Captura().EliminarDetallesSeleccionados(-1).Mensaje,
        "Seleccione uno o más registros a eliminar");
    EXPECT_EQ(Captura().Modelo().rowCount(), 1);
}

TEST_F(CapturaVentaEdicionTest, EliminarLaUnicaFilaDejaTodoEnCero)
{
    UnaLinea();

    // Agregada is the result of a successful deletion too, so it cannot be read as "a line was
    // added".
    EXPECT_EQ(Captura().EliminarDetallesSeleccionados(0).Accion, TAccionCaptura::Agregada);

    EXPECT_EQ(Captura().Modelo().rowCount(), 0);
    EXPECT_TRUE(venta.DetallesVentaActual.empty());
    const TTotalesVenta t = Captura().Totales();
    // Without lines the totals fall back to the fixed text "$0", without decimals, and the amount
    // in words is empty.
    EXPECT_EQ(QStringList({ t.TextoSubTotal, t.TextoIVA, t.TextoIEPS, t.TextoTotal }),
        QStringList({ "$0", "$0", "$0", "$0" }));
    EXPECT_EQ(t.ImporteConLetra, "");
    EXPECT_EQ(venta.ImporteCobrarVenta, 0);
}

TEST_F(CapturaVentaEdicionTest, LaEliminacionPideLaClaveDelGerenteCuandoSeConfigura)
{
    Ajuste("SolicitarAutorizacionEliminarProductoDeVenta", "True");
    UnaLinea();

    // The second argument tells whether the authorization was already given. With false the call
    // just asks for the manager's password and keeps the row; the caller repeats it with true to
    // delete.
    EXPECT_EQ(Captura().Eliminar(0, false).Accion, TAccionCaptura::ClaveGerente);
    EXPECT_EQ(Captura().Modelo().rowCount(), 1);
    EXPECT_EQ(Captura().Eliminar(0, true).Accion, TAccionCaptura::Agregada);
    EXPECT_EQ(Captura().Modelo().rowCount(), 0);
}

TEST_F(CapturaVentaEdicionTest, UnaCapaDevuelveSuExistenciaEnUnidadesBase)
{
    bd.Ejecutar("INSERT INTO IdsExistenciaCapas (IdProductoCapa, Existencia, IdEmpresa, "
                "IdAlmacen) VALUES (12, 10, 1, 3)");
    TPedidoDetalle d;
    d.IdProducto = 11;
    d.Cantidad = 3;
    // Stock is kept in base units, so the 3 units sold give back 3 / 2 = 1.5, and the layer goes
    // from 10 to 11.5.
    d.FactorConversion = 2;
    d.IdProdCapa = 12;
    d.PrecioUnitarioOriginal = 100;
    Captura().CargarDetalles({ d });
    EXPECT_EQ(Columna(Col::ColCapaCaracteristica), QStringList({ "IdCapa: 12" }));

    Captura().EliminarDetallesSeleccionados(0);

    EXPECT_EQ(bd.Filas("SELECT Existencia FROM IdsExistenciaCapas"), QStringList({ "11.5" }));
}

TEST_F(CapturaVentaEdicionTest, UnaLineaGuardadaSaleDeLaTablaYUnaNuevaSoloDeLaMemoria)
{
    TPedidoDetalle guardada;
    guardada.IdPedido = 4;
    guardada.IdProducto = 12;
    guardada.Cantidad = 1;
    guardada.PrecioUnitarioOriginal = 50;
    guardada.FactorConversion = 1;
    // The stored row's number marks the line as saved. It has to be known before the line is
    // loaded, because the deletion uses it to find the row.
    guardada.IdDetalleLocal
        = CDPedidosDetalle::AgregarPedidoDetalleConRespuesta(guardada).ValorRespuesta.toInt();
    ASSERT_GT(guardada.IdDetalleLocal, 0);
    TPedidoDetalle nueva = guardada;
    // The copy is taken after the insert and so carries the saved number; 0 turns it into a line
    // that exists just in memory.
    nueva.IdDetalleLocal = 0;
    nueva.IdProducto = 11;
    nueva.PrecioUnitarioOriginal = 100;
    Captura().CargarDetalles({ guardada, nueva });

    Captura().EliminarDetallesSeleccionados(0);

    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidosDetalle"), QStringList({ "0" }));
    EXPECT_EQ(Columna(Col::ColCodigo), QStringList({ "P11" }));

    // The remaining line has moved up to row 0. It has no stored row, so the deletion has nothing
    // to remove from the table.
    Captura().EliminarDetallesSeleccionados(0);
    EXPECT_TRUE(venta.DetallesVentaActual.empty());
}

TEST_F(CapturaVentaEdicionTest, LasNotasPierdenLaPalabraDeLaPromocionAlRecalcular)
{
    TPedidoDetalle a;
    a.IdProducto = 11;
    a.Cantidad = 1;
    a.FactorConversion = 1;
    a.PrecioUnitarioOriginal = 100;
    a.Observaciones = "Oferta Promoción";
    TPedidoDetalle b = a;
    // The second line is there to be deleted: that forces the first one to be recalculated, which
    // takes "Promoción" out of its notes and leaves the space before it.
    b.IdProducto = 12;
    b.Observaciones.clear();
    Captura().CargarDetalles({ a, b });

    Captura().EliminarDetallesSeleccionados(1);

    EXPECT_EQ(Columna(Col::ColObservaciones), QStringList({ "Oferta " }));
}

}

namespace {

TEST_F(CapturaVentaEdicionTest, UnaCantidadSinExistenciaSeRechazaPorElGancho)
{
    QStringList revisadas;
    // The hook is set before UnaLinea, whose first Captura() call hands the hooks to the capture.
    // It receives the line and the quantity being asked for, and false refuses the edit.
    ganchos.ValidarExistenciaDetalle = [&](const TPedidoDetalle& d, double cantidad) {
        revisadas.append(QStringLiteral("%1 %2").arg(d.IdProducto).arg(cantidad));
        return cantidad <= 4;
    };
    UnaLinea();

    EXPECT_EQ(Captura().EditarCelda(0, 2, "5", gerente).Mensaje,
        "El producto no cuenta con existencia suficiente");
    EXPECT_EQ(Columna(Col::ColCantidad), QStringList({ "1.00" }));
    EXPECT_EQ(Captura().EditarCelda(0, 2, "4", gerente).Accion, TAccionCaptura::Agregada);
    EXPECT_EQ(Columna(Col::ColCantidad), QStringList({ "4.00" }));
    // Just the two edits were asked about: capturing the line with quantity 1 did not go through
    // this hook.
    EXPECT_EQ(revisadas, QStringList({ "11 5", "11 4" }));
}

}
