/*
 * Follows a sale from the scanned code to the stored order, its upload and the stock it moves. The
 * main fixture prepares a register that takes cash and a simulated central service;
 * PagarEnEfectivo() pays and waits for the background work, after which the tests read the tables
 * and the orders received. Other tests open the promotions overlay or the choice of lots and
 * variants, where accepting puts lines on the grid and takes their stock at once. Cable() builds
 * the product such a choice needs and has to run before its code is scanned. Quantity edits are
 * made between AbrirModoGerente() and CerrarModoGerente().
 */
#include "EstacionVentas.h"

#include "core/manager/ModoGerente.h"
#include "fakes/VentasCentrales.h"
#include "platform/ui/Trabajadores.h"
#include "sales/VentaEnCurso.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/DialogosGerente.h"
#include "screens/ModalCapasCaracteristicas.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/ModalPromociones.h"
#include "screens/ModalSkims.h"
#include "screens/PanelClaveGerente.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

namespace {

// The sale page of EstacionVentas with the cash payment form of register 1, the sale upload on
// after each sale and a central service that keeps sales.
class PaginaVentasGanchosGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        TDatosConfiguracion configuracion;
        configuracion.CajaVenta = "Caja 1";
        configuracion.SincVentaAuto = true;
        // Started after the base SetUp, so that the session with "Caja 1" and the automatic upload
        // is the one in force during the test.
        IniciarSesionPrueba(1, configuracion);
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, ContabilizaDocumento, "
                    "UsaReferencia) VALUES (1, 'Efectivo', 0, 0)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (14, 14, 'P14', "
                    "'7504', 'Tornillos', 'PZA', 50, 0, 1)");
        // This link to register 1 is what offers cash in the payment modal; PagarEnEfectivo()
        // counts on it being the first form there.
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago) VALUES (1, 1, 1, 'Caja 1', 'Efectivo')");
        // The network check answers yes on any machine, so the outcome of an upload depends on the
        // simulated central service alone.
        Modal()->Servicios.HayInternet = [] { return true; };
    }

    void TearDown() override
    {
        // Sales are uploaded by background workers, which have to end before the base teardown
        // takes away what they work with.
        EsperarTrabajadores(10000);
        EstacionVentas::TearDown();
    }

    TModalCatalogoDinamico* Modal() const { return Pagina()->trectCatalogoDinamico; }

    // Confirms the sale, pays it with one cash amount and returns once the workers are done, so
    // the caller can read the outcome at once. An ASSERT that fails in here leaves just this
    // helper: the calling test goes on and may report further failures that follow from the first.
    void PagarEnEfectivo(const QString& importe) const
    {
        Pagina()->spdbtnConfirmarVenta->click();
        Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
        // Checked before the amount is typed, because Importes.at(0) belongs to whichever payment
        // form comes first.
        ASSERT_EQ(Modal()->ComponentesFormaPago().NombresFormaPago.value(0), "Efectivo");
        Modal()->ComponentesFormaPago().Importes.at(0)->setText(importe);
        Modal()->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(10000));
    }

    // Installed while the fixture is being constructed, when the base's `central` already exists
    // and SetUp() has not run yet. Through it the tests read the orders that reached the service.
    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
};

TEST_F(PaginaVentasGanchosGuiTest, VentaEnEfectivoSeGuardaConImpuestosYSeEnvia)
{
    Escanear("7501");
    // The part before the asterisk is the quantity: 2 of P14 at 50 make 100. P11 costs 100 plus 16
    // % tax, 116, so the total is 216.
    Escanear("2*7504");
    ASSERT_EQ(Columna(0), QStringList({ "P11", "P14" }));
    ASSERT_EQ(Pagina()->lblDatoTotal->text(), "216.00");

    PagarEnEfectivo("500");

    EXPECT_EQ(bd.Filas("SELECT NumeroOrden, Enviado, Pendiente, IDPedido FROM IdsPedidos"),
        QStringList { "A15|1|0|7001" });
    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, Cantidad, EnviadoWeb FROM IdsPedidosDetalle ORDER BY "
                       "ID"),
        QStringList({ "11|1|1", "14|2|1" }));
    EXPECT_EQ(bd.Filas("SELECT Nombre, Impuesto FROM IdsImpuestosDetalles"),
        QStringList { "IVA 16% $|16" });
    // 500 handed over less 216 leaves 284 of change. The movement stores the amount handed over,
    // not the net one, and the payment sent to the central service is the same 500.
    EXPECT_EQ(bd.Filas("SELECT ImporteMovimiento, CambioVenta FROM idsMovtosVentas WHERE "
                       "TipoMovimiento = 'A'"),
        QStringList { "500|284" });
    EXPECT_EQ(bd.Filas("SELECT FolioVenta FROM idsInformacionVendedor"), QStringList { "16" });
    const std::vector<PedidoCentral> pedidos = ventas->Pedidos();
    // An ASSERT, because indexing [0] in an empty vector below would be undefined behaviour.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].importe, 216);
    EXPECT_EQ(pedidos[0].lineas.size(), 2u);
    ASSERT_EQ(pedidos[0].pagos.size(), 1u);
    EXPECT_EQ(pedidos[0].pagos[0].importe, 500);
    // Right after the upload the local sales were reconciled with the central orders.
    const std::vector<PeticionRecibida> peticiones = central.Peticiones();
    EXPECT_EQ(
        std::count_if(peticiones.begin(), peticiones.end(),
            [](const PeticionRecibida& p) { return p.operacion == "ObtenerPedidosPorFechas"; }),
        1);
    // The modal closed, the page waits for the next sale and, with no shift open, the cash gate
    // opens the cash modal.
    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_EQ(Columna(0), QStringList());
    EXPECT_FALSE(ventana.recDepositos->isHidden());
}

TEST_F(PaginaVentasGanchosGuiTest, SinRespuestaDelServicioLaVentaQuedaPendiente)
{
    // The network check still says yes, so the upload is tried and gets no answer. The sale must
    // be stored all the same, with its line, and marked as unsent and pending.
    central.Detener();
    Escanear("7501");

    PagarEnEfectivo("200");

    EXPECT_EQ(bd.Filas("SELECT Enviado, Pendiente FROM IdsPedidos"), QStringList { "0|1" });
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidosDetalle"), QStringList { "1" });
}

TEST_F(PaginaVentasGanchosGuiTest, VentaCompletadaApagaLosBotonesDeLaVenta)
{
    Escanear("7501");

    // Called directly, without a payment, so that the buttons can be seen as they stand before a
    // new sale begins.
    Pagina()->VentaCompletada();

    EXPECT_FALSE(Pagina()->spdbtnConfirmarVenta->isEnabled());
    EXPECT_FALSE(Pagina()->spdbtnModoGerente->isEnabled());
    EXPECT_FALSE(Pagina()->spdbtnAgregarProducto->isEnabled());
    EXPECT_FALSE(Pagina()->edtCodigoEscaner->isEnabled());
    // The pair swaps places: the delete button hides and its label shows instead.
    EXPECT_TRUE(Pagina()->EliminarRegGridVentas.Boton->isHidden());
    EXPECT_FALSE(Pagina()->EliminarRegGridVentas.Etiqueta->isHidden());
    EXPECT_TRUE(Pagina()->spdbtnNuevaVenta->isEnabled());
}

// Both dates lie in 2020 and the three time slots are off; the promotion still counts as current
// because its period is 'ABIERTO'. The flags for products and customers are written as '-1',
// meaning true.
void InsertarPromocionVerano(const BaseDatosTemporal& bd)
{
    // 10 % off every product for every customer, open in time.
    bd.Ejecutar("INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, Descripcion, "
                "IdTipoPromocion, TipoPromocion, MontoPorcentaje, IdEstatusPromocion, "
                "AplicaTodosProductos, AplicaTodosClientes, TipoDescuento, PeriodoPromocion, "
                "FechaInicial, FechaFinal, Horario1, Horario1HoraInicio, Horario1HoraFin, "
                "Horario2, Horario2HoraInicio, Horario2HoraFin, Horario3, Horario3HoraInicio, "
                "Horario3HoraFin, IdEmpresa) VALUES (5, 'Verano', 'Descuento de temporada', "
                "1, 'Porcentaje', 10, 1, '-1', '-1', 'A', 'ABIERTO', '2020-01-01T06:00:00Z', "
                "'2020-01-01T06:00:00Z', 'False', '00:00:00', '00:00:00', 'False', "
                "'00:00:00', '00:00:00', 'False', '00:00:00', '00:00:00', 1)");
}

struct CasoPromociones : CasoTabla {
    bool seleccionar; // false: the scanned line unselected
    bool promocion;
    const char* mensaje; // empty: the overlay opens
};

// The first case does have a promotion, so its message can only come from the missing selection.
// The second has a selected line and nothing to offer it.
const CasoPromociones CasosPromociones[] = {
    { { "SinLineaSeleccionada" }, false, true, "Seleccione un detalle de la venta" },
    { { "SinPromociones" }, true, false, "El producto seleccionado no cuenta con promociones" },
    { { "ConPromocion" }, true, true, "" },
};

class PromocionesGuiTest : public EstacionVentas,
                           public ::testing::WithParamInterface<CasoPromociones> { };

TEST_P(PromocionesGuiTest, ElBotonMuestraLasPromocionesDeLaLinea)
{
    const CasoPromociones& caso = GetParam();
    if (caso.promocion) {
        InsertarPromocionVerano(bd);
    }
    Escanear("7501");
    // The selection is set explicitly in both directions, so the case does not depend on whether
    // scanning selects the new line.
    if (caso.seleccionar)
        Pagina()->strgrdDatosVenta->selectRow(0);
    else
        Pagina()->strgrdDatosVenta->clearSelection();

    Pagina()->spdbtnPromociones->click();

    TModalPromociones* modal = Pagina()->recMostrarPromociones;
    const QString mensaje = QString::fromUtf8(caso.mensaje);
    EXPECT_EQ(mensajes.Textos(), mensaje.isEmpty() ? QStringList() : QStringList { mensaje })
        << mensajes.Textos().join('|').toStdString();
    EXPECT_EQ(modal->isVisible(), mensaje.isEmpty());
    if (mensaje.isEmpty()) {
        EXPECT_EQ(modal->strgrdPromocionesActivas->rowCount(), 1);
        // While the overlay is open the tabs are disabled and the new-sale button is hidden;
        // accepting has to undo both, or the cashier could not go on selling.
        EXPECT_TRUE(Pagina()->NuevaVenta.Boton->isHidden());
        EXPECT_FALSE(ventana.TabControl1->isEnabled());
        modal->spdbtnAceptarPromocionActiva->click();
        EXPECT_FALSE(modal->isVisible());
        EXPECT_TRUE(ventana.TabControl1->isEnabled());
        EXPECT_FALSE(Pagina()->NuevaVenta.Boton->isHidden());
        // ventana.focusWidget() gives the window's own focus child even when the window is not
        // active, which matters because this fixture does not activate it.
        EXPECT_EQ(ventana.focusWidget(), Pagina()->edtCodigoEscaner);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PromocionesGuiTest, ::testing::ValuesIn(CasosPromociones), NombreCaso);

// The overlay opens with the focus on the "Aceptar" twin; Enter on it, held, closes it once.
TEST_F(PaginaVentasGanchosGuiTest, EnterEnElGemeloCierraLasPromociones)
{
    // Needed for QApplication::focusWidget() below, which is null without an active window.
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    InsertarPromocionVerano(bd);
    Escanear("7501");
    Pagina()->strgrdDatosVenta->selectRow(0);
    Pagina()->spdbtnPromociones->click();
    TModalPromociones* modal = Pagina()->recMostrarPromociones;
    ASSERT_TRUE(modal->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), modal->btnFocusAceptarPromociones);

    QTest::keyPress(modal->btnFocusAceptarPromociones, Qt::Key_Return);
    // The last argument marks the event as an auto-repeat, as a held key produces it. It reaches
    // the twin when the first press has already closed the overlay, and the overlay, the tabs and
    // the focus must stay as that press left them.
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(modal->btnFocusAceptarPromociones, &repetida);

    EXPECT_FALSE(modal->isVisible());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(ventana.focusWidget(), Pagina()->edtCodigoEscaner);
}

}

namespace {

struct CasoEleccion : CasoTabla {
    int control; // the product's stock control: 4 lots, 2 variants
    const char* fila; // the layer or variant row and its stock row
    const char* existencia;
    const char* stock; // the stock left of that layer or variant
    // Column where the quantity is typed, 11 in the lot grid and 5 in the variant grid; the column
    // before it shows the stock available.
    int columnaCantidad;
};

// Both rows belong to product 21 and start with 12 in stock at warehouse 3 of company 1, so the
// tests expect the same amounts from either. The lot row has blanks round its product number, '
// P-21 ', and must still appear in the choice.
const CasoEleccion CasosEleccion[] = {
    { { "Lote" }, 4,
        "INSERT INTO IdsProductosCapas (IdProductoCapaServidor, IdProducto, NumeroSerie, "
        "NumeroLote, NumeroPedimento, NumeroProducto) VALUES (41, 21, '', 'L-1', '', ' P-21 ')",
        "INSERT INTO IdsExistenciaCapas (IdProductoCapa, Existencia, IdEmpresa, IdAlmacen) "
        "VALUES (41, 12, 1, 3)",
        "SELECT Existencia FROM IdsExistenciaCapas", 11 },
    { { "Variante" }, 2,
        "INSERT INTO IdsProductosCaracteristicas (IdProductoCaracteristicaServidor, IdProducto, "
        "ClaveCaracteristica1, DescripcionCaracteristica1, DescripcionCaracteristica2, "
        "DescripcionCaracteristica3) VALUES (61, 21, 'R', 'Rojo', 'M', '')",
        "INSERT INTO IdsExistenciaCaracteristicas (IdProductoCaracteristica, Existencia, "
        "IdEmpresa, IdAlmacen) VALUES (61, 12, 1, 3)",
        "SELECT Existencia FROM IdsExistenciaCaracteristicas", 5 },
};

// Manager mode opened from the sale page with the key "A1" of the register's warehouse 3.
void AbrirModoGerente(const BaseDatosTemporal& bd, const TfrmTovanel& ventana)
{
    // The key is stored as CifrarTexto() returns it, while the panel is given the plain text.
    // Every call inserts the warehouse row, so a test calls this once.
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, 'Centro', '"
        + CifrarTexto("A1") + "')");
    ventana.tbitemMainPos->spdbtnModoGerente->click();
    TPanelClaveGerente* panel = ventana.DialogosGerente->trectModoGerente;
    ASSERT_TRUE(panel->isVisible());
    QTest::keyClicks(panel->Clave, "A1");
    QTest::keyClick(panel->Clave, Qt::Key_Return);
    ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
}

void CerrarModoGerente(const TfrmTovanel& ventana)
{
    ventana.tbitemMainPos->spdbtnCerrarModoGerente->click();
    ASSERT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
}

class EleccionGuiTest : public EstacionVentas,
                        public ::testing::WithParamInterface<CasoEleccion> { };

// Product 21 "P-21" "Cable" of company 1 at 10.00, in a category of type 1, with the case's stock
// control and its layer or variant row; `columnas` and `valores` go on with the product's row
// and `validar` is the company's ValidarExistencia (none when null).
void Cable(const BaseDatosTemporal& bd, const CasoEleccion& caso, const char* validar,
    const QString& columnas = {}, const QString& valores = {})
{
    // Existencia holds the kind of stock control here, 4 or 2, and not an amount; the amounts are
    // in the stock row of the lot or variant. `columnas` and `valores` are pasted straight behind
    // the last column and the last value, so each must begin with a comma and both must have the
    // same number of entries.
    bd.Ejecutar(QStringLiteral("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                               "UnidadMedida, Precio1, Existencia, IdCategoria, IdEmpresa%1) "
                               "VALUES (21, 21, 'P-21', 'Cable', 'PZA', 10, %2, 21, 1%3)")
                    .arg(columnas, QString::number(caso.control), valores));
    bd.Ejecutar("INSERT INTO IdsCategoriasProductos (IdCategoriaServidor, "
                "IdTipoCategoriaProducto) VALUES (21, 1)");
    bd.Ejecutar(caso.fila);
    bd.Ejecutar(caso.existencia);
    // Null writes no setting at all, which is a different case from writing "False".
    if (validar)
        bd.Ejecutar(QStringLiteral("INSERT INTO Configuraciones (Configuracion, Valor, "
                                   "IdEmpresa) VALUES ('ValidarExistencia', '%1', 1)")
                        .arg(QLatin1String(validar)));
}

// A scanned product sold by lots or variants opens the choice modal; the chosen quantity goes
// on the grid and out of that stock, a quantity edit moves it by the difference, and deleting
// the line gives it back.
TEST_P(EleccionGuiTest, LaEleccionAgregaLaLineaYEliminarlaDevuelveLaExistencia)
{
    const CasoEleccion& caso = GetParam();
    Cable(bd, caso, "True");
    TModalCapasCaracteristicas* modal = Pagina()->recCapasCaracteristicas;

    Escanear("P-21");

    ASSERT_FALSE(modal->isHidden()) << mensajes.Textos().join('|').toStdString();
    // Lots and variants have a grid each in the same modal, and the product's stock control
    // decides which one is filled.
    QTableWidget* rejilla = caso.control == 2 ? modal->strgrdCaracteristicas : modal->strgrdCapas;
    rejilla->item(0, caso.columnaCantidad)->setText("3");
    modal->spdbtnAceptarSeleccion->click();

    EXPECT_TRUE(modal->isHidden()) << mensajes.Textos().join('|').toStdString();
    EXPECT_EQ(Columna(0), QStringList { "P-21" });
    EXPECT_EQ(Columna(2), QStringList { "3.00" });
    // 12 - 3 = 9: the stock goes down when the choice is accepted, long before any payment.
    EXPECT_EQ(bd.Filas(caso.stock), QStringList { "9" });

    // A quantity edit moves the stock by the difference, and is refused beyond it.
    AbrirModoGerente(bd, ventana);
    // Going from 3 to 5 takes 2 more, 9 - 2 = 7. Going on to 20 would take another 15 with 7 left,
    // so the edit is refused with one message, and both the cell and the stock keep their values.
    Pagina()->EdicionCelda(0, 2, "5");
    EXPECT_EQ(Columna(2), QStringList { "5.00" });
    EXPECT_EQ(bd.Filas(caso.stock), QStringList { "7" });
    Pagina()->EdicionCelda(0, 2, "20");
    EXPECT_EQ(Columna(2), QStringList { "5.00" });
    EXPECT_EQ(bd.Filas(caso.stock), QStringList { "7" });
    EXPECT_EQ(mensajes.Textos(), QStringList { "El producto no cuenta con existencia suficiente" });
    CerrarModoGerente(ventana);

    // The delete button works on the selected row, so the line is selected first.
    Pagina()->strgrdDatosVenta->selectRow(0);
    Pagina()->spdbtnEliminarRegGridVentasClick();

    EXPECT_EQ(Columna(0), QStringList());
    EXPECT_EQ(bd.Filas(caso.stock), QStringList { "12" });
}

// A product sold by the box of 12 pieces: its 12 pieces of layer or variant stock show as 1 box,
// the box chosen takes 12 pieces (12 -> 0) and deleting the line gives the 12 back (0 -> 12).
TEST_P(EleccionGuiTest, LaCajaElegidaTomaYDevuelveSusPiezas)
{
    const CasoEleccion& caso = GetParam();
    // The product is sold by 'CJA' while its lot or variant stock is counted in pieces, so both
    // directions of the conversion are exercised.
    Cable(bd, caso, "True", ", UsaUnidades, ClaveUnidadVenta", ", 1, 'CJA'");
    bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                "Descripcion) VALUES (1, 1, 'PZA', 'Pieza'), (2, 1, 'CJA', 'Caja')");
    bd.Ejecutar(
        "INSERT INTO IdsConversionesUnidadesMedida (IdConversionUnidadMedida, IdEmpresa, "
        "IdUnidadMedida1, IdUnidadMedida2, FactorConversion) VALUES (1, 1, 1, 2, 1.0 / 12)");
    TModalCapasCaracteristicas* modal = Pagina()->recCapasCaracteristicas;

    Escanear("P-21");

    ASSERT_FALSE(modal->isHidden()) << mensajes.Textos().join('|').toStdString();
    EXPECT_EQ(modal->lblDescripcionUnidadCyC->text(), "CJA");
    QTableWidget* rejilla = caso.control == 2 ? modal->strgrdCaracteristicas : modal->strgrdCapas;
    // The available stock is shown in the sale unit: 12 pieces x 1/12 = 1 box.
    EXPECT_EQ(rejilla->item(0, caso.columnaCantidad - 1)->text(), "1");
    rejilla->item(0, caso.columnaCantidad)->setText("1");
    modal->spdbtnAceptarSeleccion->click();

    EXPECT_TRUE(modal->isHidden()) << mensajes.Textos().join('|').toStdString();
    // The grid keeps the quantity in boxes, with the unit's key behind it, while the stock table
    // stays in pieces: 1 / (1/12) = 12 are taken.
    EXPECT_EQ(Columna(2), QStringList { "1.00CJA" });
    EXPECT_EQ(bd.Filas(caso.stock), QStringList { "0" });

    Pagina()->strgrdDatosVenta->selectRow(0);
    Pagina()->spdbtnEliminarRegGridVentasClick();

    EXPECT_EQ(Columna(0), QStringList());
    EXPECT_EQ(bd.Filas(caso.stock), QStringList { "12" });
}

INSTANTIATE_TEST_SUITE_P(Casos, EleccionGuiTest, ::testing::ValuesIn(CasosEleccion), NombreCaso);

// "2*" and the barcode of a product sold by lots opens the choice like the barcode alone: 12,
// 2 chosen, 10.
TEST_F(PaginaVentasGanchosGuiTest, LaCantidadConCodigoDeBarrasAbreLaEleccionDeLote)
{
    // The null leaves ValidarExistencia unset, and the two extra arguments give the product its
    // barcode.
    Cable(bd, CasosEleccion[0], nullptr, ", Barcode", ", '7521'");
    TModalCapasCaracteristicas* modal = Pagina()->recCapasCaracteristicas;

    Escanear("2*7521");
    ASSERT_FALSE(modal->isHidden()) << mensajes.Textos().join('|').toStdString();
    // The prefix adds no line by itself: the sale stays empty until the choice is accepted, and
    // the 2 is typed in the lot's row.
    EXPECT_EQ(Columna(0), QStringList());
    modal->strgrdCapas->item(0, CasosEleccion[0].columnaCantidad)->setText("2");
    modal->spdbtnAceptarSeleccion->click();

    EXPECT_EQ(Columna(2), QStringList { "2.00" });
    EXPECT_EQ(bd.Filas(CasosEleccion[0].stock), QStringList { "10" });
}

// With the stock check off a variant line still takes its stock and follows its edits: 12,
// 3 chosen 9, edited to 5 7, deleted 12.
TEST_F(PaginaVentasGanchosGuiTest, SinValidarExistenciaLaVarianteDevuelveLoQueTomo)
{
    Cable(bd, CasosEleccion[1], "False");
    const char* stock = CasosEleccion[1].stock;
    TModalCapasCaracteristicas* modal = Pagina()->recCapasCaracteristicas;

    Escanear("P-21");
    ASSERT_FALSE(modal->isHidden()) << mensajes.Textos().join('|').toStdString();
    modal->strgrdCaracteristicas->item(0, CasosEleccion[1].columnaCantidad)->setText("3");
    modal->spdbtnAceptarSeleccion->click();
    ASSERT_EQ(Columna(2), QStringList { "3.00" });
    EXPECT_EQ(bd.Filas(stock), QStringList { "9" });

    AbrirModoGerente(bd, ventana);
    Pagina()->EdicionCelda(0, 2, "5");
    CerrarModoGerente(ventana);
    EXPECT_EQ(Columna(2), QStringList { "5.00" });
    EXPECT_EQ(bd.Filas(stock), QStringList { "7" });

    // The line must give back the 5 it holds after the edit, 7 + 5 = 12; returning the 3 first
    // chosen would leave 10.
    Pagina()->strgrdDatosVenta->selectRow(0);
    Pagina()->spdbtnEliminarRegGridVentasClick();
    EXPECT_EQ(Columna(0), QStringList());
    EXPECT_EQ(bd.Filas(stock), QStringList { "12" });
}

TEST_F(PaginaVentasGanchosGuiTest, UnaEleccionRechazadaNoDejaLineasEnLaVenta)
{
    Escanear("7504");
    ASSERT_EQ(Columna(0), QStringList { "P14" });
    const QString total = Pagina()->lblDatoTotal->text();

    // The second choice names a product that no longer exists: the whole choice is refused.
    std::vector<TLineaElegida> elegidas(2);
    // The first choice is valid and names the product already on the sale, so if it were kept when
    // the second one fails, a quantity of 1 + 2 = 3 or a second row would show it.
    elegidas[0].IdProducto = 14;
    elegidas[0].Cantidad = 2;
    elegidas[1].IdProducto = 999;
    elegidas[1].Cantidad = 1;
    // Called directly, because the grids of the modal would offer no row for a product that does
    // not exist.
    const TRespuesta r = Pagina()->recCapasCaracteristicas->AgregarLineas(elegidas);

    EXPECT_EQ(r.IdRespuesta, -1);
    EXPECT_EQ(Columna(0), QStringList { "P14" });
    EXPECT_EQ(Columna(2), QStringList { "1.00" });
    // The sale's own lines are compared as well as the grid and the total, since a refusal could
    // restore one of them and forget another.
    ASSERT_EQ(Pagina()->Venta().DetallesVentaActual.size(), 1u);
    EXPECT_EQ(Pagina()->Venta().DetallesVentaActual[0].Cantidad, 1);
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), total);
}

TEST_F(PaginaVentasGanchosGuiTest, UnPaqueteSeVendeYSeGuardaConSusComponentes)
{
    bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, Descripcion, IdEmpresa, "
                "AplicaTodosClientes, PrecioUnitario, PorcentajeDescuento, DefinirCamposExtra) "
                "VALUES (2, 'KIT2', 'Kit dos', 1, '-1', 0, 0, 'False')");
    // One P11 at 100 and two P12 at 50. P11 carries the 16 % tax, so the kit comes to 116 + 100 =
    // 216.
    bd.Ejecutar("INSERT INTO IdsDetallePaquete (IdDetallePaqueteServidor, IdPaqueteServidor, "
                "IdProducto, Cantidad, PrecioUnitario) VALUES (211, 2, 11, 1, 100), "
                "(212, 2, 12, 2, 50)");
    // The package was inserted after SetUp, and a capture cache filled earlier would not know its
    // code.
    InvalidarCacheCaptura();

    Escanear("KIT2");
    EXPECT_EQ(Columna(0), QStringList({ "P11", "P12" }));
    EXPECT_EQ(Columna(2), QStringList({ "1.00", "2.00" }));
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "216.00");

    PagarEnEfectivo("1000");

    // The package is stored as one line for each component, and IdPaquete ties them together; the
    // tax of P11 is inside its Total, 116.
    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, Cantidad, IdPaquete, Total FROM IdsPedidosDetalle "
                       "ORDER BY ID"),
        QStringList({ "11|1|2|116", "12|2|2|100" }));
    EXPECT_EQ(bd.Filas("SELECT ImporteTotal, IdEstatus FROM IdsPedidos"), QStringList { "216|2" });
}

// Kit KIT3 holds 3 cables (product 21, kept by lots L-A and L-B of 10 each in warehouse 3) at
// 10.00. The cashier scans it twice and each time the lot choice asks for 3 cables: 2 from L-A
// and 1 from L-B. The chosen lots go down (10 - 4 = 6, 10 - 2 = 8) and the stored lines name
// them.
TEST_F(PaginaVentasGanchosGuiTest, UnPaqueteConLotesBajaYGuardaLosLotesElegidos)
{
    Cable(bd, CasosEleccion[0], "True");
    bd.Ejecutar("INSERT INTO IdsProductosCapas (IdProductoCapaServidor, IdProducto, NumeroSerie, "
                "NumeroLote, NumeroPedimento, NumeroProducto) VALUES (42, 21, '', 'L-B', '', "
                "'P-21')");
    bd.Ejecutar(
        "UPDATE IdsProductosCapas SET NumeroLote = 'L-A' WHERE IdProductoCapaServidor = 41");
    // Brings lot 41 down from 12 to 10, so that both lots start with the same stock.
    bd.Ejecutar("UPDATE IdsExistenciaCapas SET Existencia = 10");
    bd.Ejecutar("INSERT INTO IdsExistenciaCapas (IdProductoCapa, Existencia, IdEmpresa, IdAlmacen) "
                "VALUES (42, 10, 1, 3)");
    bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, Descripcion, IdEmpresa, "
                "AplicaTodosClientes, PrecioUnitario, PorcentajeDescuento, DefinirCamposExtra) "
                "VALUES (3, 'KIT3', 'Kit tres', 1, '-1', 0, 0, 'False')");
    bd.Ejecutar("INSERT INTO IdsDetallePaquete (IdDetallePaqueteServidor, IdPaqueteServidor, "
                "IdProducto, Cantidad, PrecioUnitario) VALUES (311, 3, 21, 3, 10)");
    InvalidarCacheCaptura();
    TModalCapasCaracteristicas* modal = Pagina()->recCapasCaracteristicas;

    for (int kit = 0; kit < 2; ++kit) {
        Escanear("KIT3");
        ASSERT_FALSE(modal->isHidden()) << mensajes.Textos().join('|').toStdString();
        // Both lots have to be listed before their cells are used, because QTableWidget's item()
        // returns null for a row that is not there.
        ASSERT_EQ(modal->strgrdCapas->rowCount(), 2);
        // 2 + 1 = 3 cables, as many as one kit holds. Column 11 is the quantity column of the lot
        // grid, and row 0 is L-A.
        modal->strgrdCapas->item(0, 11)->setText("2");
        modal->strgrdCapas->item(1, 11)->setText("1");
        modal->spdbtnAceptarSeleccion->click();
        ASSERT_TRUE(modal->isHidden()) << mensajes.Textos().join('|').toStdString();
    }
    // Four lines and not two: lots chosen for the second kit are not merged with those of the
    // first.
    EXPECT_EQ(Columna(2), QStringList({ "2.00", "1.00", "2.00", "1.00" }));
    EXPECT_EQ(bd.Filas("SELECT IdProductoCapa, Existencia FROM IdsExistenciaCapas ORDER BY 1"),
        QStringList({ "41|6", "42|8" }));

    PagarEnEfectivo("1000");

    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, Cantidad, IdPaquete, IdProdCapa FROM "
                       "IdsPedidosDetalle ORDER BY ID"),
        QStringList({ "21|2|3|41", "21|1|3|42", "21|2|3|41", "21|1|3|42" }));
    // The same amounts as before the payment: the lots were taken when each choice was accepted,
    // and saving the sale must not take them a second time.
    EXPECT_EQ(bd.Filas("SELECT IdProductoCapa, Existencia FROM IdsExistenciaCapas ORDER BY 1"),
        QStringList({ "41|6", "42|8" }));
}

}
