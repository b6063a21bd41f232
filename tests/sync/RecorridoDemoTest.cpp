// A new user's walk through the demo account on the real main window: sign-in, the settings of
// the first day, then every entry of the menu with its main action once. No error message may
// appear (every message box goes through the test's answerer), and what each action records
// lands in the store and at the demo central service.

#include "sync/RecorridoDemo.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace CuentaDemo;

// Each entry of the menu shows its page with no message.
TEST_F(RecorridoDemoTest, CadaEntradaDelMenuAbreSuPantalla)
{
    Preparar();
    ASSERT_EQ(Menu(),
        QStringList(
            { "Ventas: Nueva Venta | Venta Ágil | Historial de Ventas", "Caja: Corte de Caja",
                "Sistema: Configuración | Utilerías | Resumen de sincronización | Cerrar Sesión",
                "Devoluciones: Nueva Devolución | Historial de Devoluciones",
                "Catálogos: Nuevo Cliente | Catálogo de Clientes" }));
    const std::pair<const char*, const char*> entradas[] = {
        { "Nueva Venta", "tbitemMainPos" },
        { "Venta Ágil", "tbiVentaAgil" },
        { "Historial de Ventas", "tbitemBusquedaArticulos" },
        { "Corte de Caja", "tbItemCorteCaja" },
        { "Configuración", "tbitemConfPrincipal" },
        { "Utilerías", "tbItemUtilerias" },
        { "Nueva Devolución", "tbDevoluciones" },
        { "Historial de Devoluciones", "tbHistorialDevoluciones" },
        { "Nuevo Cliente", "tbItemAgregarCliente" },
        { "Catálogo de Clientes", "tbItemAltaClientes" },
    };
    for (const auto& [entrada, pagina] : entradas) {
        SCOPED_TRACE(entrada);
        Elegir(QString::fromUtf8(entrada));
        EXPECT_EQ(Pagina(), pagina);
        EXPECT_EQ(Mensajes(), QStringList());
    }
    // The summary counts what the demo serves: every catalogue agrees after the download.
    Elegir("Resumen de sincronización");
    ASSERT_TRUE(
        EsperarHasta([this] { return ventana->recFondoDiferenciasCatalogos->isVisible(); }));
    EXPECT_EQ(Mensajes(), QStringList());
    EXPECT_EQ(Llamadas("ObtenerCantidadRegistrosTablas"), 1);
}

// A sale paid by each payment form of the register, an agile sale, and their upload: the store
// keeps them paid and the central service receives each once. The ticket shows what a Mexican
// receipt shows.
TEST_F(RecorridoDemoTest, VentasPorCadaFormaYVentaAgilLleganALaCentral)
{
    Preparar();
    const int impresos = int(Spool().size());
    Vender("7501000000005", "Efectivo");
    Vender("2*7501000000010", "Transferencia");
    Vender("7501000000022", "Tarjeta");
    EXPECT_EQ(Mensajes(), QStringList());
    EXPECT_EQ(FilasBD("SELECT Serie || FolioVenta, IdEstatus FROM IdsPedidos ORDER BY ID"),
        QStringList({ "A1|2", "A2|2", "A3|2" }));
    EXPECT_EQ(FilasBD("SELECT TipoPago FROM idsMovtosVentas WHERE Referencia = 'PAGO' ORDER BY "
                      "IdVenta"),
        QStringList({ "Efectivo", "Transferencia electrónica", "Tarjeta de crédito" }));
    // The last ticket (the biscuits, with IEPS): taxes one by one, the discount line, units.
    EXPECT_EQ(LineasTicket("IEPS").size(), 1) << MemoFormato().Lines().join('\n').toStdString();
    EXPECT_EQ(LineasTicket("IVA").size(), 1) << MemoFormato().Lines().join('\n').toStdString();
    EXPECT_EQ(LineasTicket("Descuento:").size(), 1)
        << MemoFormato().Lines().join('\n').toStdString();
    // The item's quantity and unit go on the line under its description.
    const QStringList lineas = MemoFormato().Lines();
    const qsizetype galletas = lineas.indexOf(QRegularExpression(".*Galletas.*"));
    ASSERT_GE(galletas, 0) << lineas.join('\n').toStdString();
    EXPECT_TRUE(lineas.value(galletas + 1).contains("PZA")) << lineas.join('\n').toStdString();
    EXPECT_EQ(int(Spool().size()), impresos + 3);
    // The season's 10 % promotion of P0010 applied to its line.
    EXPECT_EQ(
        FilasBD("SELECT Cantidad, PorcDescuento FROM IdsPedidosDetalle WHERE IDPRoducto = 10"),
        QStringList({ "2|10" }));

    Elegir("Venta Ágil");
    ASSERT_EQ(Pagina(), "tbiVentaAgil");
    TPaginaVentaAgil* agil = ventana->tbiVentaAgil;
    // Demo products sell by unit: the first Enter offers the units of the product number, the
    // second takes the offered one.
    agil->edtProductoVentaAgil->setText("P0006");
    QTest::keyClick(agil->edtProductoVentaAgil, Qt::Key_Return);
    ASSERT_FALSE(agil->layUnidadMedidaProductoAgil->isHidden());
    QTest::keyClick(agil->edtProductoVentaAgil, Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    agil->spdbtnModuloPagoVentaAgilClick();
    TModalPagoVentaAgil* pago = agil->ModalPagoVentaAgil;
    ASSERT_TRUE(pago->isVisible());
    pago->edtPagoEfectivoAgil->setText("100");
    pago->edtPagoEfectivoAgil->setFocus();
    QTest::keyClick(pago->edtPagoEfectivoAgil, Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_FALSE(pago->isVisible()) << pago->lblMensajeModuloPagoAgil->text().toStdString();
    // The agile sale takes the register's next folio after the general ones.
    EXPECT_EQ(FilasBD("SELECT Serie || FolioVenta, IdEstatus FROM IdsPedidos ORDER BY ID"),
        QStringList({ "A1|2", "A2|2", "A3|2", "A4|2" }));
    EXPECT_EQ(Mensajes(), QStringList());

    // Paid sales go up on their own; the sale screen's button sends what is left, and brings
    // back the demo office's cancellation of the first sale.
    ventana->TabControl1->setCurrentWidget(ventana->tbitemMainPos);
    QTest::mouseClick(ventana->tbitemMainPos->SincronizarVentas.Boton, Qt::LeftButton);
    ASSERT_TRUE(EsperarTrabajadores(60000));
    EXPECT_EQ(demo.Ventas->Pedidos().size(), 4u);
    EXPECT_EQ(FilasBD("SELECT Serie || FolioVenta, IdEstatus, Enviado FROM IdsPedidos ORDER BY ID"),
        QStringList({ "A1|3|1", "A2|2|1", "A3|2|1", "A4|2|1" }));
    // The cashier is told of the office's cancellation before the run's end.
    const QStringList mensajes = Mensajes();
    ASSERT_EQ(mensajes.size(), 2) << mensajes.join('\n').toStdString();
    // A1 was paid in cash: one P0005, 14.50 + 16 % IVA = 16.82 to give back in cash.
    EXPECT_EQ(mensajes[0],
        "Ventas canceladas por la oficina central: A1\nQueda por deshacer:\nA1: devolver al "
        "cliente el efectivo de $16.82");
    EXPECT_EQ(mensajes[1], "Sincronización Terminada");

    // Wine may not be sold on the demo's dry day: the line is refused with its category's text.
    TPaginaVentas* p = ventana->tbitemMainPos;
    p->edtCodigoEscaner->setFocus();
    QTest::keyClicks(p->edtCodigoEscaner, "P0020");
    QTest::keyClick(p->edtCodigoEscaner, Qt::Key_Return);
    EXPECT_EQ(p->lblErrorCodigoCaptura->text(), "Ley seca: no se venden bebidas alcohólicas");
    EXPECT_EQ(Mensajes(), mensajes);
    EXPECT_FALSE(p->spdbtnConfirmarVenta->isEnabled());
}

// A sale of the invoiceable customer is reprinted from the history in manager mode and invoiced.
TEST_F(RecorridoDemoTest, ElHistorialReimprimeYFactura)
{
    Preparar();
    Cliente("C011");
    Vender("7501000000005", "Efectivo");
    const int impresos = int(Spool().size());

    Elegir("Historial de Ventas");
    TPaginaBusquedaArticulos* historial = ventana->tbitemBusquedaArticulos;
    historial->btnConsultarHisorialVentas->click();
    ASSERT_EQ(historial->strgrdDetalleVentaHistorial->rowCount(), 1);
    historial->strgrdDetalleVentaHistorial->setCurrentCell(0, 1);
    historial->spdbtnModoGerenteHistorialVentas->click();
    ClaveGerente();
    historial->spdbtnImprimirTicketHistorial->click();
    EXPECT_EQ(MemoFormato().Lines().value(0).trimmed(), "*** REIMPRESIÓN ***");
    EXPECT_EQ(int(Spool().size()), impresos + 1);
    historial->spdbtnCerrarModoGerenteHistorialVentas->click();

    historial->strgrdDetalleVentaHistorial->setCurrentCell(0, 1);
    historial->spdbtnFacturarHistorialVentas->click();
    ASSERT_TRUE(EsperarTrabajadores(30000));
    ASSERT_EQ(Pagina(), "tbiFacturacion") << Mensajes().join('|').toStdString();
    ventana->tbiFacturacion->spdbtnGenerarFactura->click();
    ASSERT_TRUE(EsperarTrabajadores(60000));
    EXPECT_EQ(Llamadas("Facturar"), 1) << Mensajes().join('|').toStdString();
    EXPECT_EQ(FilasBD("SELECT IdEstatus FROM IdsPedidos"), QStringList({ "4" }));
}

// A return of one piece of a paid sale, confirmed, prints its ticket and reaches the central
// service once its sale is there. The demo office cancels the first sale it receives, so the
// return takes back a piece of the second.
TEST_F(RecorridoDemoTest, UnaDevolucionConSuTicket)
{
    Preparar();
    Vender("7501000000005", "Efectivo");
    Vender("3*7501000000005", "Efectivo");
    const int impresos = int(Spool().size());

    Elegir("Nueva Devolución");
    TPaginaDevoluciones* p = ventana->tbDevoluciones;
    p->edtSerieVentaDevolucion->setText("A");
    p->edtFolioVentaDevolucion->setText("2");
    p->btnBuscarVentaDevolucion->click();
    ASSERT_TRUE(EsperarTrabajadores(20000));
    p->spdbtnBuscarArticulosDevolucion->click();
    ASSERT_EQ(p->strgrdBuscarProductoVentaDev->rowCount(), 1) << Mensajes().join('|').toStdString();
    p->strgrdBuscarProductoVentaDev->setCurrentCell(0, 0);
    p->btnAceptarProductosDevoluciones->click();
    p->cbRazonDevolucionDetalle->setCurrentIndex(
        p->cbRazonDevolucionDetalle->findText("Producto dañado"));
    p->edtCantidadProductoDevoluciones->setText("1");
    p->spdbtnAgregarProductoDevolucion->click();
    ASSERT_EQ(p->strgrddevoluciones->rowCount(), 1) << Mensajes().join('|').toStdString();
    p->btnConfirmarDevolucion->click();
    p->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev->click();
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_EQ(p->edtEstatusDevolucion->text(), "TERMINADA");
    EXPECT_EQ(Mensajes(), QStringList());

    // The return waits for its sale's lines to reach the office, and the upload says so; once
    // the sales are uploaded, the returns history sends it, and its ticket is reprinted in
    // manager mode.
    Elegir("Historial de Devoluciones");
    ventana->tbHistorialDevoluciones->spdbtnSincronizarDevHistorial->click();
    ASSERT_TRUE(EsperarTrabajadores(60000));
    EXPECT_EQ(Llamadas("AgregarDevolucionRetornaIdIntegrada"), 0);
    Elegir("Nueva Venta");
    QTest::mouseClick(ventana->tbitemMainPos->SincronizarVentas.Boton, Qt::LeftButton);
    ASSERT_TRUE(EsperarTrabajadores(60000));
    // One P0005: 14.50 + 16 % IVA = 16.82, paid in cash.
    EXPECT_EQ(Mensajes(),
        QStringList({ "Sincronización Terminada\n\nDevoluciones que no se enviaron a la oficina "
                      "central:\nD-2: su venta A-2 aún no está en la oficina: Sincronizar Ventas",
            "Ventas canceladas por la oficina central: A1\nQueda por deshacer:\nA1: "
            "devolver al cliente el efectivo de $16.82",
            "Sincronización Terminada" }));
    vistos = mensajes.Textos().size();
    Elegir("Historial de Devoluciones");
    ventana->tbHistorialDevoluciones->spdbtnSincronizarDevHistorial->click();
    ASSERT_TRUE(EsperarTrabajadores(60000));
    EXPECT_EQ(Llamadas("AgregarDevolucionRetornaIdIntegrada"), 1);
    EXPECT_EQ(
        FilasBD("SELECT Serie || Folio, IdEstatusDevolucion, EnviadoWeb FROM IdsDevoluciones"),
        QStringList({ "D2|2|1" }));
    Elegir("Nueva Devolución");
    p->btnModoGerenteDevolucion->click();
    ClaveGerente();
    p->spdbtnReimprimirTicketDevolucionPantallaPrincipal->click();
    ASSERT_TRUE(EsperarTrabajadores(30000));
    // One ticket when the return was confirmed, one for the reprint.
    EXPECT_EQ(int(Spool().size()), impresos + 2);
    EXPECT_EQ(LineasTicket("P0005").size(), 1) << MemoFormato().Lines().join('\n').toStdString();
    EXPECT_EQ(Mensajes(), QStringList({ "Sincronización Terminada" }));
}

// A withdrawal, the cash cut and its reprint in manager mode; the cut and its shift go up.
TEST_F(RecorridoDemoTest, RetiroCorteYReimpresionDelCorte)
{
    Preparar();
    Vender("7501000000005", "Efectivo");

    ventana->tbitemMainPos->DepositoRetiro.Boton->click();
    TModalSkims* skim = ventana->recDepositos;
    ASSERT_TRUE(skim->isVisible());
    skim->cbConcepto->setCurrentIndex(skim->cbConcepto->findText("Retiro a banco"));
    skim->edtImporteDeposito->setText("100");
    skim->cbGerenteDeposito->setCurrentIndex(
        skim->cbGerenteDeposito->findText("supervisor@tovanel.mx"));
    skim->edtClaveGerenteDeposito->setText("5678");
    skim->spdbtnAceptarDeposito->click();
    ASSERT_TRUE(skim->isHidden()) << skim->lblErrorDeposito->text().toStdString();
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_EQ(FilasBD("SELECT COUNT(*) FROM IdsSkims"), QStringList({ "2" }));

    Elegir("Corte de Caja");
    TPaginaCorteCaja* corte = ventana->tbItemCorteCaja;
    corte->spdbtnConfirmaCorteDeCaja->click();
    QTest::keyClicks(corte->edtEfectivoEntregado, "412");
    QTest::keyClick(corte->edtEfectivoEntregado, Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_EQ(FilasBD("SELECT COUNT(*) FROM IdsCortesEncabezado"), QStringList({ "1" }));
    const int impresos = int(Spool().size());

    corte->spdbtnModoGerenteCorteCaja->click();
    ClaveGerente();
    corte->spdbtnMuestraModalReimpresion->click();
    TModalHistorialCortes* cortes = corte->trectSeleccionReimpresionCorteCaja;
    ASSERT_TRUE(cortes->isVisible());
    cortes->spdbtnConsultarRegistrosCortesCaja->click();
    ASSERT_EQ(cortes->strgrdHistorialCortesCaja->rowCount(), 1);
    cortes->strgrdHistorialCortesCaja->selectRow(0);
    cortes->spdbtnAceptarReimpresionCorte->click();
    EXPECT_EQ(int(Spool().size()), impresos + 1);
    EXPECT_EQ(Mensajes(), QStringList({ "Corte realizado correctamente." }));
}

// The utilities page checks the database with the manager key and mails the logs through the
// demo's mail server; the first start logged why no update was offered.
TEST_F(RecorridoDemoTest, UtileriasRevisaLaBaseYEnviaLosLogs)
{
    Preparar();
    Elegir("Utilerías");
    TPaginaUtilerias* utilerias = ventana->tbItemUtilerias;
    utilerias->spdbtnValidarEstatusBD->click();
    ClaveGerente();
    TPanelEstatusBD* estatus = utilerias->recFondoEstatusBD;
    ASSERT_TRUE(EsperarHasta([estatus] { return estatus->isVisible(); }, 20000));
    EXPECT_EQ(estatus->lblMensajeEstatusBD->text(), "La base de datos se encuentra estable");
    estatus->spdbtnCerrarEstatusBD->click();
    EXPECT_EQ(Mensajes(), QStringList());

    utilerias->spdbtnEnviarLogs->click();
    ASSERT_TRUE(EsperarTrabajadores(20000));
    TPanelEnvioCorreos* correo = utilerias->RecFondoEnvioCorreos;
    ASSERT_TRUE(correo->isVisible()) << Mensajes().join('|').toStdString();
    QTest::keyClicks(correo->edtDestinatario, "soporte@tovanel.mx");
    correo->btnEnviarCorreo->click();
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_EQ(Mensajes(), QStringList({ "Correo enviado con éxito" }));
    EXPECT_TRUE(entorno.LeerArchivo(ArchivoLogExcepciones)
                    .contains("LNUtilerias.ValidarActualizacionDesconectado: Sin actualización: la "
                              "versión 2.0.0.42 es la más reciente."));
}

// The demo office cancels the first sale it receives: the cashier is told to give back what the
// customer paid, by the form that took it (dollars were taken as cash, the change in pesos).
struct CancelacionDemo {
    const char* forma;
    const char* aviso;
};

class CancelacionDemoTest : public RecorridoDemoTest,
                            public ::testing::WithParamInterface<CancelacionDemo> { };

TEST_P(CancelacionDemoTest, CadaFormaDevuelveLoQueCobro)
{
    Preparar();
    Vender("7501000000005", QString::fromUtf8(GetParam().forma));

    QTest::mouseClick(ventana->tbitemMainPos->SincronizarVentas.Boton, Qt::LeftButton);
    ASSERT_TRUE(EsperarTrabajadores(60000));

    EXPECT_EQ(Mensajes(),
        QStringList({ QString::fromUtf8(GetParam().aviso), "Sincronización Terminada" }));
    EXPECT_EQ(
        FilasBD("SELECT Serie || FolioVenta, IdEstatus FROM IdsPedidos"), QStringList({ "A1|3" }));
}

// One P0005: 14.50 + 16 % IVA = 16.82. Dollars: USD 16.82 typed, more than enough, change in pesos.
INSTANTIATE_TEST_SUITE_P(Formas, CancelacionDemoTest,
    ::testing::Values(
        CancelacionDemo { "Efectivo",
            "Ventas canceladas por la oficina central: A1\nQueda por deshacer:\nA1: devolver "
            "al cliente el efectivo de $16.82" },
        CancelacionDemo { "Transferencia",
            "Ventas canceladas por la oficina central: A1\nQueda por deshacer:\nA1: devolver "
            "al cliente el cobro con Transferencia electrónica de $16.82" },
        CancelacionDemo { "Dólar",
            "Ventas canceladas por la oficina central: A1\nQueda por deshacer:\nA1: se pagó con "
            "USD 16.82: devolver $16.82 en efectivo" },
        CancelacionDemo { "Tarjeta",
            "Ventas canceladas por la oficina central: A1\nQueda por deshacer:\nA1: devolver "
            "al cliente el cobro con tarjeta de $16.82" }));

// The second seller's menu has only the sale and system entries he is granted.
TEST_F(RecorridoDemoTest, ElSegundoVendedorVeMenosEntradas)
{
    AbrirVentana();
    Ingresar(Usuario3, Password3);
    EXPECT_EQ(Menu(),
        QStringList(
            { "Ventas: Nueva Venta | Venta Ágil", "Sistema: Configuración | Cerrar Sesión" }));
    EXPECT_EQ(ventana->tbitemConfPrincipal->cbNumeroCaja->count(), 0);
    TPaginaConfiguracion* p = ventana->tbitemConfPrincipal;
    p->cbAlmacenSucursal->setCurrentIndex(p->cbAlmacenSucursal->findText("Sucursal Centro"));
    EXPECT_EQ(p->cbNumeroCaja->itemText(0), "Caja 2");
    EXPECT_EQ(p->cmbCajaDevoluciones->count(), 0);
}

}
