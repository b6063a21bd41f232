/*
 * Drives the sales history modal through its buttons and grid, and checks the widgets, the sale
 * held by the page and the database rows. The fixture stores past sales through the sale records
 * and redates them to the fixed day; Consultar then opens the modal and runs its query, and the
 * tests select a row to accept, invoice or pay. Taking a credit payment changes the currency of
 * the page's own sale, so closing the payment has to put it back. Payments finish in workers,
 * which must be awaited before the database is read.
 */
#include "screens/ModalVentasPantalla.h"

#include "core/settings/ContextoVenta.h"
#include "platform/ui/Trabajadores.h"
#include "sales/CapturaVenta.h"
#include "sales/LNEstatusPedido.h"
#include "sales/LNPedidos.h"
#include "sales/VentaEnCurso.h"
#include "sales/VentaPagadaPrueba.h"
#include "screens/CajeroVentas.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaVentas.h"
#include "screens/RejillaVenta.h"
#include "screens/ServiciosPagoVenta.h"
#include "support/SesionPrueba.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// The sales modal of the sale page over the stored sales of register 1 (warehouse 3) of
// company 1, dated 05/03/2024 (the fixed clock's day): sales of VentaDePrueba (432.10 in pesos)
// to customer row 9, stored through the sale records.
class ModalVentasPantallaGuiTest : public VentaPagadaPrueba {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the lines below already use its database, its window
        // and its sale in progress.
        VentaPagadaPrueba::SetUp();
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdAlmacen = 3");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                    "IdEmpresa) VALUES (9, 9, 'C9', 'Ferretería Sol', 1)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (11, 11, 'P11', '7501', "
                    "'Martillo', 'PZA', 200, 0, 1), (12, 12, 'P12', '7502', 'Clavos', 'PZA', "
                    "116.05, 0, 1)");
        Modal()->hide();
        Pago()->Servicios = ServiciosPagoVenta(enCurso);
        // This must follow the assignment above, which replaces the whole Servicios object. The
        // fixed answer makes payments take the offline path whatever network the test machine has.
        Pago()->Servicios.HayInternet = [] { return false; };
        // isVisible() is true only when the ancestors are shown too, so without a shown window and
        // the sale page as current tab the visibility checks below would fail.
        ventana.show();
        ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
    }

    void TearDown() override
    {
        // Workers are awaited before the capture cache is dropped, so that one still running
        // cannot use it while the next test is being prepared.
        EsperarTrabajadores(10000);
        InvalidarCacheCaptura();
    }

    TPaginaVentas* Pagina() const { return ventana.tbitemMainPos; }
    TModalVentasPantalla* Modal() const { return Pagina()->rectFondoVentasHistorialPantallaVentas; }
    TModalCatalogoDinamico* Pago() const { return Pagina()->trectCatalogoDinamico; }

    void TomarCliente(const QString& numero) const { CajeroVentas::TomarCliente(Pagina(), numero); }
    void Escanear(const QString& codigo) const { CajeroVentas::Escanear(Pagina(), codigo); }

    // A sale stored paid through the sale records, dated on the clock's day; its local id. It
    // is history: an earlier sale, not the one on the page.
    int Guardada(bool credito, bool aplicarPago, const QString& efectivo)
    {
        // The changes go to a copy, so the fixture's sale keeps its own credit and payment flags
        // for the next call of Guardada or Abierta.
        TVentaPorGuardar v = venta;
        v.Credito = credito;
        v.AplicarPago = aplicarPago;
        // One cash line in pesos is entered even when the sale is stored without a payment;
        // efectivo is then empty and AplicarPago is false.
        Pagar(v, { { "Efectivo", "MXN", efectivo, "" } });
        // Passing anterior instead of enCurso keeps the sale in progress used by the payment
        // services apart from the stored history.
        const TRespuesta r = LNPedidos::GeneraVenta(v, anterior);
        EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
        Fechar();
        return r.ValorRespuesta.toInt();
    }

    int Abierta()
    {
        // An open sale skips Pagar and GeneraVenta: it is inserted as pending straight from the
        // fixture's sale, and the modal lists it as ABIERTO.
        const int id = LNEstatusPedido::InsertarPedidoVentaPendiente(venta);
        Fechar();
        return id;
    }

    TVentaEnCurso anterior; // the sale that stored the history

    void Fechar() const
    {
        // There is no WHERE, so each call redates the whole table. A test that needs a row with
        // another date must insert it after its last Guardada or Abierta.
        bd.Ejecutar("UPDATE IdsPedidos SET Fecha = '2024-03-05 10:00:00', FechaTermino = "
                    "'05/03/2024 10:00:00'");
    }

    void Consultar() const
    {
        // Two clicks are needed: the page's button opens the modal with today's range and an empty
        // grid, and the modal's own button fills the grid.
        Pagina()->spdbtnConsultarHistorialVentas->click();
        Modal()->btnConsultarHistorialVentasPantalla->click();
    }

    // Texts of one column of the modal's grid, row by row.
    QStringList Columna(int columna) const
    {
        // Each cell of the column must hold an item, because QTableWidget::item() returns null for
        // a cell that was never set.
        QStringList textos;
        for (int r = 0; r < Modal()->strgrdVentasHistorialPantalla->rowCount(); ++r)
            textos.append(Modal()->strgrdVentasHistorialPantalla->item(r, columna)->text());
        return textos;
    }

    int Fila(int idVenta) const
    {
        // A sale that is not listed gives -1, which setCurrentCell takes as no selection. The list
        // must have been filled by Consultar before the call.
        return Columna(CDPedidos::VpId).indexOf(QString::number(idVenta));
    }

    // Textos() accumulates within a test, so a test that causes several messages has to look only
    // at those added since its last step. Each test has a new fixture and starts without messages.
    ContestadorMensajes mensajes;
};

TEST_F(ModalVentasPantallaGuiTest, AbrirDejaHoyListaVaciaYPagoOculto)
{
    // An old date, three rows and a shown payment box are left behind on purpose: the checks pass
    // only if opening the modal really resets them.
    Modal()->edtFechaInicialHistorialVentaPantalla->setDate(QDate(2020, 1, 1));
    Modal()->strgrdVentasHistorialPantalla->setRowCount(3);
    Modal()->recAplicarPagoCredito->show();

    Pagina()->spdbtnConsultarHistorialVentas->click();

    EXPECT_TRUE(Modal()->isVisible());
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(Modal()->edtFechaInicialHistorialVentaPantalla->date(), QDate(2024, 3, 5));
    EXPECT_EQ(Modal()->edtFechaFinalHistorialVentaPantalla->date(), QDate(2024, 3, 5));
    EXPECT_EQ(Modal()->strgrdVentasHistorialPantalla->rowCount(), 0);
    EXPECT_TRUE(Modal()->recAplicarPagoCredito->isHidden());
    EXPECT_FALSE(Pagina()->spdbtnNuevaVenta->isVisible());
}

TEST_F(ModalVentasPantallaGuiTest, ListaLasVentasDeLaCajaEnElRango)
{
    const int contado = Guardada(false, true, "500");
    // Both stored sales must exist before the insert below, since storing a sale redates the table
    // and would move the row of 6 March into the range. That row is one second past midnight,
    // which tests the upper limit of the day closely.
    const int abierta = Abierta();
    // Another register's sale and one of the day after stay out.
    bd.Ejecutar("INSERT INTO IdsPedidos (Fecha, IDCliente, IdEstatus, IdCaja, IdAlmacen, "
                "IdEmpresa, Serie, FolioVenta, ClaveMoneda) VALUES ('2024-03-05 11:00:00', 9, "
                "'2', 2, 3, 1, 'Z', '1', 'MXN'), ('2024-03-06 00:00:01', 9, '2', 1, 3, 1, 'Z', "
                "'2', 'MXN')");

    Consultar();

    EXPECT_EQ(Columna(CDPedidos::VpId),
        QStringList({ QString::number(contado), QString::number(abierta) }));
    EXPECT_EQ(Columna(CDPedidos::VpEstatus), QStringList({ "PAGADO", "ABIERTO" }));
    EXPECT_EQ(Columna(CDPedidos::VpCliente), QStringList({ "Ferretería Sol", "Ferretería Sol" }));
    // The stored '2024-03-05 10:00:00' is listed as day, month and year without its time.
    EXPECT_EQ(Columna(CDPedidos::VpFecha).value(1), "05/03/2024");
    EXPECT_EQ(Modal()->strgrdVentasHistorialPantalla->currentRow(), 0);
    // focusWidget() of the window names the child that would get the keys even if the window is
    // not active, so this check does not depend on the desktop.
    EXPECT_EQ(ventana.focusWidget(), Modal()->strgrdVentasHistorialPantalla);
}

TEST_F(ModalVentasPantallaGuiTest, RangoInvertidoSeRechazaYConservaLaLista)
{
    Guardada(false, true, "500");
    Consultar();
    ASSERT_EQ(Modal()->strgrdVentasHistorialPantalla->rowCount(), 1);
    // The final date stays at 5 March, so moving the initial one to 6 March inverts the range by a
    // single day.
    Modal()->edtFechaInicialHistorialVentaPantalla->setDate(QDate(2024, 3, 6));

    Modal()->btnConsultarHistorialVentasPantalla->click();

    EXPECT_EQ(mensajes.Textos().value(0), "La fecha final no puede ser menor a la fecha inicial");
    // The row of the earlier query is still there: a rejected range must not empty the grid.
    EXPECT_EQ(Modal()->strgrdVentasHistorialPantalla->rowCount(), 1);
}

TEST_F(ModalVentasPantallaGuiTest, AplicarPagoSoloParaCreditoConSaldo)
{
    struct Caso {
        const char* nombre;
        bool credito;
        bool aplicarPago;
        const char* efectivo;
        bool visible;
    };
    // Against a total of 432.10, the credit sales owe 432.10 with no payment, 332.10 after 100 and
    // nothing after 432.10. The cash sale does not offer the payment even though it is paid with
    // 500.
    const Caso casos[] = {
        { "contado", false, true, "500", false },
        { "credito sin pago", true, false, "", true },
        { "credito con abono", true, true, "100", true },
        { "credito saldado", true, true, "432.10", false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Sales from earlier rounds stay in the table, so the list grows and the row has to be
        // found by id.
        const int id = Guardada(c.credito, c.aplicarPago, c.efectivo);
        Consultar();
        // The query leaves row 0 current, and selecting the current cell again reports no change.
        // Clearing the selection makes the next one a real change.
        Modal()->strgrdVentasHistorialPantalla->setCurrentCell(-1, -1);
        // The box starts in the opposite state, so the expectation holds only if selecting the row
        // sets it.
        Modal()->recAplicarPagoCredito->setVisible(!c.visible);

        Modal()->strgrdVentasHistorialPantalla->setCurrentCell(Fila(id), 0);

        EXPECT_EQ(Modal()->recAplicarPagoCredito->isVisible(), c.visible);
        EXPECT_EQ(Modal()->btnFocusAplicarPagoCredito->isVisible(), c.visible);
    }
}

TEST_F(ModalVentasPantallaGuiTest, AceptarRecargaLaVentaAbiertaYCierra)
{
    Guardada(false, true, "500");
    const int abierta = Abierta();
    Consultar();
    // The paid sale comes first and is preselected, so the open one has to be chosen explicitly.
    Modal()->strgrdVentasHistorialPantalla->setCurrentCell(Fila(abierta), 0);

    Modal()->btnAceptarSelHistorialVentasPantalla->click();

    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(Pagina()->Venta().IdVentaEnEspera, abierta);
    EXPECT_EQ(Pagina()->lblEstatusVenta->text(), "ABIERTO");
    EXPECT_EQ(Pagina()->strgrdDatosVenta->model()->rowCount(), 2);
    EXPECT_TRUE(Pagina()->spdbtnNuevaVenta->isVisible());
}

TEST_F(ModalVentasPantallaGuiTest, AceptarSinFilaPideUnaVentaYSigueAbierto)
{
    Guardada(false, true, "500");
    Consultar();
    // The selection is cleared because the query has already selected the first sale.
    Modal()->strgrdVentasHistorialPantalla->setCurrentCell(-1, -1);

    Modal()->btnAceptarSelHistorialVentasPantalla->click();

    EXPECT_EQ(mensajes.Textos(), QStringList { "Favor de seleccionar una venta" });
    EXPECT_TRUE(Modal()->isVisible());
    EXPECT_EQ(Pagina()->Venta().IdVentaEnEspera, 0);
}

TEST_F(ModalVentasPantallaGuiTest, FacturarVentaRechazaSinFilaOConSaldoYSigueAbierto)
{
    const int credito = Guardada(true, false, "");
    Consultar();
    struct Caso {
        const char* nombre;
        int fila;
        const char* mensaje;
    };
    // Fila(credito) is evaluated here, so the array has to be built after Consultar has filled the
    // grid.
    const Caso casos[] = {
        { "sin fila", -1, "Seleccione una venta del grid." },
        { "credito con saldo", Fila(credito), "La venta debe estar saldada." },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const qsizetype antes = mensajes.Textos().size();
        Modal()->strgrdVentasHistorialPantalla->setCurrentCell(c.fila, 0);

        Modal()->spdbtnFacturarVentaGeneral->click();

        // Comparing the tail that starts at the earlier count requires exactly one new message in
        // each round.
        EXPECT_EQ(mensajes.Textos().mid(antes), QStringList { QString::fromUtf8(c.mensaje) });
        EXPECT_TRUE(Modal()->isVisible());
    }
}

TEST_F(ModalVentasPantallaGuiTest, CancelarCierraYDevuelveLasTeclas)
{
    Pagina()->spdbtnConsultarHistorialVentas->click();

    Modal()->btnCancelarHistorialVentasPantalla->click();

    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    // The button hidden while the modal was open is back, so closing without a choice leaves the
    // page usable.
    EXPECT_TRUE(Pagina()->spdbtnNuevaVenta->isVisible());
}

TEST_F(ModalVentasPantallaGuiTest, PagoDeCreditoPorElModalGuardaUnSoloPagoYMarcaPendiente)
{
    const int id = Guardada(true, false, "");
    Consultar();
    Modal()->strgrdVentasHistorialPantalla->setCurrentCell(Fila(id), 0);
    ASSERT_TRUE(Modal()->recAplicarPagoCredito->isVisible());

    Modal()->spdbtnAplicarPagoCredito->click();

    ASSERT_TRUE(Pago()->isVisible());
    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_EQ(Pago()->Label24->text(), "Saldo MXN : $");
    EXPECT_EQ(Pago()->lblDatoImporteTotalFinalizaCompra->text(), "432.10");
    EXPECT_EQ(Pago()->cmbTipoPagoEjecutaVenta->currentIndex(), 2);
    // The payment type is preset and locked, so a payment on an existing credit sale cannot be
    // switched to another type.
    EXPECT_FALSE(Pago()->cmbTipoPagoEjecutaVenta->isEnabled());
    // The amounts are addressed by position, so the test stops here if the first one is not cash.
    ASSERT_EQ(Pago()->ComponentesFormaPago().NombresFormaPago.value(0), "Efectivo");
    Pago()->ComponentesFormaPago().Importes.at(0)->setText("100");
    Pago()->spdbtnEejcutaVentaCatalogoDinamico->click();
    // The payment is written by a worker; reading the tables before it ends could miss rows.
    ASSERT_TRUE(EsperarTrabajadores(10000));

    // The count stays at 1 because the payment is added to the stored sale and creates no second
    // one.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList { "1" });
    EXPECT_EQ(Detalles(), QStringList { "Efectivo|100|0|1" });
    EXPECT_EQ(bd.Filas("SELECT ImporteMovimiento FROM idsMovtosVentas WHERE Referencia = "
                       "'PAGO'"),
        QStringList { "100" });
    EXPECT_EQ(bd.Filas("SELECT Pendiente FROM IdsPedidos"), QStringList { "1" });
    // The sale still owes: the modal stays for further payments on it.
    EXPECT_TRUE(Pago()->isVisible());
    // 432.10 less the payment of 100 leaves 332.10.
    EXPECT_EQ(Pago()->lblDatoImporteTotalFinalizaCompra->text(), "332.10");
    EXPECT_EQ(Pago()->lblInformacionVentanaEjecutaVenta->text(),
        "Puede continuar registrando pagos a la venta");
}

TEST_F(ModalVentasPantallaGuiTest, PagoDeCreditoCerradoSinPagarDevuelveLaMonedaDeLaPantalla)
{
    const int id = Guardada(true, false, "");
    bd.Ejecutar("UPDATE IdsPedidos SET ClaveMoneda = 'USD', ValorTipoCambio = 17.5");
    // The page charges 12.00 for the sale it holds.
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (13, 13, 'P13', '7513', "
                "'Tornillo', 'PZA', 12, 0, 1)");
    // The page gets a sale of its own first, in pesos and for 12.00, so that there is something to
    // lose when the dollar sale is opened for payment.
    TomarCliente("C9");
    Escanear("7513");
    ASSERT_DOUBLE_EQ(Pagina()->Venta().ImporteCobrarVenta, 12);
    Consultar();
    Modal()->strgrdVentasHistorialPantalla->setCurrentCell(Fila(id), 0);
    Modal()->spdbtnAplicarPagoCredito->click();
    // The page's sale has really changed to dollars here; without this the check for pesos after
    // cancelling would prove nothing.
    ASSERT_EQ(Pagina()->Venta().MonedaVenta.Clave, "USD");

    EXPECT_EQ(Pago()->Label24->text(), "Saldo USD : $");

    Pago()->spdbtnCancelaEjecutaVentaCatalogoDinamico->click();

    // Cancelling restores currency, exchange rate and amount together. A leftover rate of 17.5
    // would affect the sale the cashier still has on the page.
    EXPECT_EQ(Pagina()->Venta().MonedaVenta.Clave, "MXN");
    EXPECT_DOUBLE_EQ(Pagina()->Venta().ValorTipoCambioVenta, 1);
    EXPECT_DOUBLE_EQ(Pagina()->Venta().ImporteCobrarVenta, 12);
    EXPECT_EQ(Pagina()->Venta().IdVentaMostrada, 0);
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsDetallePagosCompras"), QStringList { "0" });
}

}
