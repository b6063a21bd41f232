// A day at the demo till driven from the keyboard: every step after the station is prepared is a
// key typed where the focus is, and each one checks where the focus went.

#include "RecorridoDemo.h"

#include "fakes/CuentaDemoCapas.h"
#include "sales/CapturaVenta.h"
#include "sales/ListadoVentas.h"
#include "sales/ModeloDatosVenta.h"
#include "screens/ListaVentaAgil.h"
#include "screens/ModalCapasCaracteristicas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPointer>

namespace {

class DiaConTeclasTest : public RecorridoDemoTest {
protected:
    QWidget* Foco() const { return QApplication::focusWidget(); }

    // With verFoco set, a key that moves the focus checks that the control it leaves is drawn
    // otherwise than it was, holding the focus, right before the key: the cashier sees where
    // each key lands.
    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) const
    {
        const QPointer<QWidget> dejado = Foco();
        const QImage enfocado = verFoco && dejado ? Cara(dejado)->grab().toImage() : QImage();
        QTest::keyClick(Foco() ? Foco() : ventana.get(), tecla, modificadores);
        if (verFoco && dejado && Foco() != dejado) {
            EXPECT_NE(Cara(dejado)->grab().toImage(), enfocado)
                << dejado->objectName().toStdString() << " shows no focus mark";
        }
    }

    // What the cashier sees of a control: a button's 1 x 1 keyboard twin shows the focus on
    // the rectangle it sits in.
    static QWidget* Cara(QWidget* control)
    {
        return control->size() == QSize(1, 1) && control->parentWidget() ? control->parentWidget()
                                                                         : control;
    }

    void Teclear(const QString& texto) const { QTest::keyClicks(Foco(), texto); }

    // Tab (or Backtab) until the focus reaches `destino`; false when 40 presses do not.
    bool TabularHasta(const QWidget* destino, Qt::Key tecla = Qt::Key_Tab) const
    {
        for (int i = 0; i < 40 && Foco() != destino; ++i)
            Tecla(tecla);
        return Foco() == destino;
    }

    // The menu entry of Ctrl + letra.
    void Menu(char letra) const
    {
        Tecla(Qt::Key(Qt::Key_A + (letra - 'a')), Qt::ControlModifier);
        ASSERT_TRUE(EsperarTrabajadores(30000));
    }

    int Lineas() const { return ventana->tbitemMainPos->Captura().Modelo().rowCount(); }

    bool verFoco = false;

    // Walks the focused combo to `texto` with Up and Down, as a cashier does without opening
    // its list; the focus stays on the combo.
    void ElegirEnCombo(const QString& texto) const
    {
        auto* combo = qobject_cast<QComboBox*>(Foco());
        ASSERT_NE(combo, nullptr);
        const int destino = combo->findText(texto);
        ASSERT_GE(destino, 0) << texto.toStdString();
        for (int i = 0; i < combo->count() && combo->currentIndex() != destino; ++i)
            Tecla(combo->currentIndex() < destino ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(combo->currentText(), texto);
        EXPECT_EQ(Foco(), combo);
    }
};

// The first sign-in of the day, the settings and the till opening, from the keyboard alone.
TEST_F(DiaConTeclasTest, PrimerIngresoConfiguracionYAperturaSinRaton)
{
    AbrirVentana();
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    TPaginaLogin2* login = ventana->tbiLogin2;
    ASSERT_EQ(Foco(), login->edtUsr);
    Teclear(CuentaDemo::Usuario);
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), login->edtContrasena);
    Teclear(CuentaDemo::Password);
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    ASSERT_TRUE(login->recMensajeSistemas->isVisible())
        << login->lblMsgLogin2->text().toStdString();
    ASSERT_EQ(Foco(), login->lstSistemas);
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(60000));

    // The settings open on the branch, with the menu's entries there for their keys.
    TPaginaConfiguracion* conf = ventana->tbitemConfPrincipal;
    ASSERT_EQ(Pagina(), "tbitemConfPrincipal");
    EXPECT_FALSE(RecorridoDemoTest::Menu().isEmpty());
    ASSERT_EQ(Foco(), conf->cbAlmacenSucursal);
    ElegirEnCombo("Sucursal Centro");
    Tecla(Qt::Key_Tab);
    ElegirEnCombo("Caja 1");
    Tecla(Qt::Key_Tab);
    ElegirEnCombo("Devoluciones 1");
    // Every setting on the way is reached by Tab as the page draws them: the scale's address and
    // test, then "Ticket", and under the printing the cut's sale details.
    for (QWidget* siguiente :
        { static_cast<QWidget*>(conf->edtUrlBascula), static_cast<QWidget*>(conf->spdbtnBascula),
            static_cast<QWidget*>(conf->chbxTicketConf) }) {
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), siguiente) << siguiente->objectName().toStdString();
    }
    Tecla(Qt::Key_Space);
    EXPECT_TRUE(conf->chbxTicketConf->isChecked());
    ASSERT_TRUE(TabularHasta(conf->cbTipoFuenteTicket));
    ElegirEnCombo("Courier New");
    ASSERT_TRUE(TabularHasta(conf->chbxIncluirDetallesVentaCc));
    ASSERT_TRUE(TabularHasta(conf->btnFocusGuardarConfiguracion));
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(60000));
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Configuración guardada con éxito" }));
    ASSERT_EQ(Pagina(), "tbitemMainPos");

    // The till opens with 500.00 of float, authorised by a demo manager; the scan box waits.
    TModalSkims* caja = ventana->recDepositos;
    ASSERT_TRUE(caja->isVisible());
    ASSERT_EQ(Foco(), caja->cbConcepto);
    ElegirEnCombo("Fondo de caja");
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), caja->edtImporteDeposito);
    Teclear("500");
    ASSERT_TRUE(TabularHasta(caja->cbGerenteDeposito));
    ElegirEnCombo("gerente@tovanel.mx");
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), caja->edtClaveGerenteDeposito);
    Teclear("1234");
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    EXPECT_TRUE(caja->isHidden()) << caja->lblErrorDeposito->text().toStdString();
    EXPECT_EQ(Foco(), ventana->tbitemMainPos->edtCodigoEscaner);
    EXPECT_EQ(FilasBD("SELECT Importe, ClaveMoneda FROM IdsSkims"), QStringList({ "500|MXN" }));
}

TEST_F(DiaConTeclasTest, UnDiaDeCajaSinRaton)
{
    Preparar();
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    TPaginaVentas* p = ventana->tbitemMainPos;
    // The till is open: the scan box waits.
    ASSERT_EQ(Foco(), p->edtCodigoEscaner);

    // A customer: his box by its own key, shown beside it, which selects the number there; his
    // number and Enter; the focus comes back to the scan box.
    QLineEdit* cliente = p->CajaClienteVenta->edtClienteSeleccionado;
    EXPECT_TRUE(p->CajaClienteVenta->lblClienteSeleccionado->text().contains("Alt + C"));
    Tecla(Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(Foco(), cliente);
    Teclear("C002");
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    EXPECT_EQ(cliente->text(), "C002");
    EXPECT_EQ(Foco(), p->edtCodigoEscaner);

    // A refused code goes from the box; the next scan is read alone.
    Teclear("NO-EXISTE");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(p->lblErrorCodigoCaptura->text(), "No se encontró el producto");
    EXPECT_EQ(p->edtCodigoEscaner->text(), "");
    EXPECT_EQ(Foco(), p->edtCodigoEscaner);
    Teclear("7501000000005");
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    EXPECT_EQ(Lineas(), 1);
    EXPECT_EQ(Foco(), p->edtCodigoEscaner);

    // Esc on the payment, then a scan: the same product's line holds two.
    Tecla(Qt::Key_F5);
    TModalCatalogoDinamico* pago = p->trectCatalogoDinamico;
    ASSERT_TRUE(pago->isVisible());
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(pago->isVisible());
    EXPECT_EQ(Foco(), p->edtCodigoEscaner);
    Teclear("7501000000005");
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    EXPECT_EQ(Lineas(), 1);
    EXPECT_EQ(p->Captura().Modelo().Lineas().at(0).Detalle.Cantidad, 2.0);

    // Paid in cash from the keyboard, after the till opening's overlay and Esc on a first
    // payment: F5 leaves the focus in the cash amount, where the total is typed, and Enter.
    const QString total = QString(p->lblDatoTotal->text()).remove(u'$').remove(u',').trimmed();
    Tecla(Qt::Key_F5);
    ASSERT_TRUE(pago->isVisible());
    QLineEdit* efectivo = ImporteForma("Efectivo");
    ASSERT_NE(efectivo, nullptr);
    ASSERT_EQ(Foco(), efectivo);
    Teclear(total);
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_EQ(pago->lblInformacionVentanaEjecutaVenta->text(), "Venta ejecutada correctamente");
    EXPECT_EQ(FilasBD("SELECT Serie || FolioVenta, IdEstatus FROM IdsPedidos ORDER BY ID"),
        QStringList({ "A1|2" }));
    // Two P0005 at C002's list 2 price, 14.00: 28.00 and 4.48 of IVA, 32.48 paid in cash
    // without change.
    EXPECT_EQ(total, "32.48");
    EXPECT_EQ(FilasBD("SELECT ImporteMovimiento, TipoPago, CambioVenta FROM idsMovtosVentas "
                      "WHERE TipoMovimiento = 'A'"),
        QStringList({ "32.48|Efectivo|0" }));

    // "Nueva Venta" by its accelerator: an empty sale, the scan box waiting.
    Tecla(Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(EsperarHasta([&] { return Lineas() == 0; }));
    EXPECT_EQ(Foco(), p->edtCodigoEscaner);

    // The skims' cash modal opens with its accelerator and Esc leaves it.
    Tecla(Qt::Key_D, Qt::AltModifier);
    ASSERT_TRUE(EsperarHasta([&] { return ventana->recDepositos->isVisible(); }));
    Tecla(Qt::Key_Escape);
    EXPECT_TRUE(ventana->recDepositos->isHidden());
    EXPECT_EQ(Foco(), p->edtCodigoEscaner);

    // The agile sale: its key, a product with its unit, F5 opens its payment, the cash amount and
    // Enter.
    Menu('g');
    TPaginaVentaAgil* agil = ventana->tbiVentaAgil;
    ASSERT_EQ(Pagina(), "tbiVentaAgil");
    EXPECT_EQ(Foco(), agil->edtProductoVentaAgil);
    Teclear("P0006");
    Tecla(Qt::Key_Return);
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    EXPECT_EQ(agil->Lineas().Cantidad(), 1);
    EXPECT_EQ(Foco(), agil->edtProductoVentaAgil);
    Tecla(Qt::Key_F5);
    TModalPagoVentaAgil* pagoAgil = agil->ModalPagoVentaAgil;
    ASSERT_TRUE(pagoAgil->isVisible());
    ASSERT_TRUE(TabularHasta(pagoAgil->edtPagoEfectivoAgil));
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Teclear("100");
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_FALSE(pagoAgil->isVisible()) << pagoAgil->lblMensajeModuloPagoAgil->text().toStdString();
    EXPECT_EQ(Foco(), agil->edtProductoVentaAgil);
    EXPECT_EQ(FilasBD("SELECT Serie || FolioVenta, IdEstatus FROM IdsPedidos ORDER BY ID"),
        QStringList({ "A1|2", "A2|2" }));

    // A return starts in its sale series box.
    Menu('d');
    ASSERT_EQ(Pagina(), "tbDevoluciones");
    EXPECT_EQ(Foco(), ventana->tbDevoluciones->edtSerieVentaDevolucion);

    // The cut and the sales history open with their keys.
    Menu('t');
    EXPECT_EQ(Pagina(), "tbItemCorteCaja");
    Menu('h');
    EXPECT_EQ(Pagina(), "tbitemBusquedaArticulos");

    // Signing out leaves the sign-in ready: the user kept, his password box waiting.
    Menu('q');
    EXPECT_EQ(Pagina(), "tbiLogin2");
    EXPECT_EQ(ventana->tbiLogin2->edtUsr->text(), CuentaDemo::Usuario);
    EXPECT_EQ(Foco(), ventana->tbiLogin2->edtContrasena);
    EXPECT_EQ(Mensajes(), QStringList());
}

// A series sale, its return, the cash cut and its reprint in manager mode, and the sign-out, from
// the keyboard alone.
TEST_F(DiaConTeclasTest, DevolucionCorteYReimpresionSinRaton)
{
    Preparar();
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    TPaginaVentas* p = ventana->tbitemMainPos;
    ASSERT_EQ(Foco(), p->edtCodigoEscaner);

    // CEL-01 asks for its series: Space ticks the first row (SN-0001), Enter takes it.
    Teclear(CuentaDemo::NumeroProductoSerie);
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    TModalCapasCaracteristicas* capas = p->recCapasCaracteristicas;
    ASSERT_TRUE(capas->isVisible());
    ASSERT_EQ(Foco(), capas->strgrdCapas);
    Tecla(Qt::Key_Space);
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    EXPECT_TRUE(capas->isHidden());
    EXPECT_EQ(Foco(), p->edtCodigoEscaner);
    ASSERT_EQ(Lineas(), 1);
    // 899.00 plus 16 % IVA (143.84): 1,042.84, paid in cash.
    EXPECT_EQ(p->lblDatoTotal->text(), "1,042.84");
    Tecla(Qt::Key_F5);
    ASSERT_EQ(Foco(), ImporteForma("Efectivo"));
    Teclear("1042.84");
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_EQ(
        FilasBD("SELECT Serie || FolioVenta, IdEstatus FROM IdsPedidos"), QStringList({ "A1|2" }));
    Tecla(Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(EsperarHasta([&] { return Lineas() == 0; }));

    // The return of the phone: the sale's series where the page starts, then its folio, Enter
    // takes the sale; its line, the reason, the line added and the return confirmed; every
    // control the keys leave showed the focus while it held it.
    Menu('d');
    TPaginaDevoluciones* d = ventana->tbDevoluciones;
    ASSERT_EQ(Pagina(), "tbDevoluciones");
    verFoco = true;
    ASSERT_EQ(Foco(), d->edtSerieVentaDevolucion);
    Teclear("A");
    Tecla(Qt::Key_Tab);
    Teclear("1");
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    EXPECT_EQ(d->lblClienteVentaDevolucion->text(), "Cliente Lista 1");
    ASSERT_TRUE(TabularHasta(d->spdbtnBuscarArticulosDevolucion));
    Tecla(Qt::Key_Return);
    ASSERT_EQ(Foco(), d->strgrdBuscarProductoVentaDev);
    Tecla(Qt::Key_Return);
    ASSERT_EQ(Foco(), d->edtCantidadProductoDevoluciones);
    EXPECT_EQ(d->edtDescProductoDevolucion->text(), CuentaDemo::NumeroProductoSerie);
    EXPECT_EQ(d->edtCantidadProductoDevoluciones->text(), "1.00");
    ASSERT_TRUE(TabularHasta(d->cbRazonDevolucionDetalle));
    ElegirEnCombo("Producto dañado");
    ASSERT_TRUE(TabularHasta(d->spdbtnAgregarProductoDevolucion));
    Tecla(Qt::Key_Return);
    ASSERT_EQ(d->strgrddevoluciones->rowCount(), 1) << Mensajes().join('|').toStdString();
    ASSERT_TRUE(TabularHasta(d->btnConfirmarDevolucion));
    Tecla(Qt::Key_Return);
    ASSERT_EQ(Foco(), d->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev);
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_EQ(d->edtEstatusDevolucion->text(), "TERMINADA");
    EXPECT_EQ(Foco(), d->spdbtnNuevaDevolucion);
    // The whole sale comes back: 1,042.84.
    EXPECT_EQ(FilasBD("SELECT Serie || Folio, IdEstatusDevolucion, ImporteTotal FROM "
                      "IdsDevoluciones"),
        QStringList({ "D2|2|1042.84" }));
    verFoco = false;

    // The cut: Alt+O "Confirmar Corte", the cash counted and Enter.
    Menu('t');
    TPaginaCorteCaja* corte = ventana->tbItemCorteCaja;
    ASSERT_EQ(Pagina(), "tbItemCorteCaja");
    Tecla(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(EsperarHasta([&] { return corte->edtEfectivoEntregado->isVisible(); }));
    ASSERT_EQ(Foco(), corte->edtEfectivoEntregado);
    // 500.00 of float, 1,042.84 sold and 1,042.84 given back: 500.00 in the drawer.
    Teclear("500");
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_EQ(FilasBD("SELECT COUNT(*) FROM IdsCortesEncabezado"), QStringList({ "1" }));
    const int impresos = int(Spool().size());

    // Its reprint in manager mode: Alt+M, the manager and his key, then Enter on the reprint the
    // focus is left on; Enter in the dates looks the day's cuts up, Enter on the one found
    // prints it again.
    Tecla(Qt::Key_M, Qt::AltModifier);
    TPanelClaveGerente* gerente = ventana->DialogosGerente->recfondoModoGerente;
    ASSERT_TRUE(EsperarHasta([&] { return gerente->isVisible(); }));
    ASSERT_EQ(Foco(), gerente->ComboUsuario);
    ElegirEnCombo("gerente@tovanel.mx");
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), gerente->Clave);
    Teclear("1234");
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    ASSERT_TRUE(gerente->isHidden()) << gerente->Error->text().toStdString();
    ASSERT_EQ(Foco(), corte->btnFocusModalReimpresionCorte);
    Tecla(Qt::Key_Return);
    TModalHistorialCortes* cortes = corte->trectSeleccionReimpresionCorteCaja;
    ASSERT_TRUE(cortes->isVisible());
    ASSERT_EQ(Foco(), cortes->deFinicial);
    Tecla(Qt::Key_Return);
    ASSERT_EQ(cortes->strgrdHistorialCortesCaja->rowCount(), 1);
    ASSERT_EQ(Foco(), cortes->strgrdHistorialCortesCaja);
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_TRUE(cortes->isHidden());
    EXPECT_EQ(int(Spool().size()), impresos + 1);
    EXPECT_EQ(Foco(), corte->btnFocusModalReimpresionCorte);

    // The cut closed the shift: a new sale asks for the till's opening. Esc there opens the menu
    // over it with the selling still blocked, and the menu's key signs out with no new shift.
    Menu('n');
    TModalSkims* caja = ventana->recDepositos;
    ASSERT_TRUE(caja->isVisible());
    EXPECT_EQ(caja->lblTituloDeposito->text(), "Abrir Caja");
    ASSERT_TRUE(caja->isAncestorOf(Foco()));
    Tecla(Qt::Key_Escape);
    // The menu shows whether the station is online once its check answers.
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_TRUE(ventana->MenuTovanel->isVisible());
    EXPECT_TRUE(caja->isVisible());
    EXPECT_FALSE(ventana->TabControl1->isEnabled());
    EXPECT_TRUE(caja->isAncestorOf(Foco()));
    Menu('q');
    EXPECT_TRUE(caja->isHidden());
    EXPECT_TRUE(ventana->MenuTovanel->isHidden());
    EXPECT_EQ(
        FilasBD("SELECT COUNT(*), COUNT(FechaCierre) FROM IdsTurnos"), QStringList({ "1|1" }));

    // Signing out leaves the sign-in ready: the user kept, his password box waiting.
    EXPECT_EQ(Pagina(), "tbiLogin2");
    EXPECT_TRUE(ventana->TabControl1->isEnabled());
    EXPECT_EQ(ventana->tbiLogin2->edtUsr->text(), CuentaDemo::Usuario);
    EXPECT_EQ(Foco(), ventana->tbiLogin2->edtContrasena);
    EXPECT_EQ(Mensajes(), QStringList({ "Corte realizado correctamente." }));
}

// Two sales, the first to the invoiceable C011, then its invoice from the sales history, every
// step a key: Ctrl+H, "Consultar" by Alt+C, the arrows in the list, Tab to "Facturar", the form
// and "Generar"; each control the keys leave showed the focus while it held it.
TEST_F(DiaConTeclasTest, UnaFacturaDesdeElHistorialSinRaton)
{
    Preparar();
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    TPaginaVentas* p = ventana->tbitemMainPos;
    ASSERT_EQ(Foco(), p->edtCodigoEscaner);
    Tecla(Qt::Key_C, Qt::AltModifier);
    Teclear("C011");
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    for (int venta = 0; venta < 2; ++venta) {
        ASSERT_EQ(Foco(), p->edtCodigoEscaner);
        Teclear("7501000000005");
        Tecla(Qt::Key_Return);
        ASSERT_TRUE(EsperarTrabajadores(20000));
        const QString total = QString(p->lblDatoTotal->text()).remove(u'$').remove(u',').trimmed();
        Tecla(Qt::Key_F5);
        ASSERT_EQ(Foco(), ImporteForma("Efectivo"));
        Teclear(total);
        Tecla(Qt::Key_Return);
        ASSERT_TRUE(EsperarTrabajadores(30000));
        if (venta == 0) {
            Tecla(Qt::Key_N, Qt::AltModifier);
            ASSERT_TRUE(EsperarHasta([&] { return Lineas() == 0; }));
        }
    }
    ASSERT_EQ(
        FilasBD("SELECT COUNT(*) FROM IdsPedidos WHERE IdEstatus = '2'"), QStringList({ "2" }));

    // The history opens in its first date; Alt+C lists the day's sales (A1 first) and leaves
    // the focus in the list, where Down and Up move the selection.
    Menu('h');
    TPaginaBusquedaArticulos* h = ventana->tbitemBusquedaArticulos;
    ASSERT_EQ(Pagina(), "tbitemBusquedaArticulos");
    ASSERT_EQ(Foco(), h->deFechaInicialHistorialVentas);
    verFoco = true;
    Tecla(Qt::Key_C, Qt::AltModifier);
    QTableWidget* lista = h->strgrdDetalleVentaHistorial;
    ASSERT_TRUE(EsperarHasta([&] { return lista->rowCount() >= 2; }));
    ASSERT_EQ(lista->item(0, CDPedidos::HvNumeroOrden)->text(), "A1");
    ASSERT_TRUE(EsperarHasta([&] { return Foco() == lista; }));
    Tecla(Qt::Key_Down);
    EXPECT_EQ(lista->currentRow(), 0);
    EXPECT_TRUE(lista->selectionModel()->isRowSelected(0, {}));
    Tecla(Qt::Key_Down);
    EXPECT_EQ(lista->currentRow(), 1);
    EXPECT_TRUE(lista->selectionModel()->isRowSelected(1, {}));
    Tecla(Qt::Key_Up);
    ASSERT_EQ(lista->currentRow(), 0);
    EXPECT_TRUE(lista->selectionModel()->isRowSelected(0, {}));
    ASSERT_EQ(Foco(), lista);

    // Tab leaves the list for the page's buttons, in the order they are drawn, and comes round
    // to the first date.
    const QList<QWidget*> botones = { h->ModoGerenteHistorialVentas.Gemelo,
        h->ObtenerVentaWeb.Gemelo, h->CancelarPedido.Gemelo, h->FacturarVentaHistorial.Gemelo,
        h->ReenviarVentaHistorial.Gemelo, h->SincronizarVentas.Gemelo,
        h->deFechaInicialHistorialVentas, h->deFechaFinalHistorialVentas,
        h->cbcomboclientesHistorial, h->ConsultarHisorialVentas.Gemelo, lista };
    for (QWidget* siguiente : botones) {
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), siguiente) << siguiente->objectName().toStdString();
    }
    ASSERT_TRUE(TabularHasta(h->FacturarVentaHistorial.Gemelo));
    EXPECT_EQ(lista->currentRow(), 0);

    // "Facturar" on A1: the invoice form opens on C011's data.
    Tecla(Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(60000));
    TPaginaFacturacion* f = ventana->tbiFacturacion;
    ASSERT_EQ(Pagina(), "tbiFacturacion") << Mensajes().join('|').toStdString();
    ASSERT_EQ(Foco(), f->cbFormaPagoFactura);
    EXPECT_FALSE(f->edtRFCReceptor->text().isEmpty());

    // The customer's mail, the use "S01" by the arrows, a remark that Tab leaves, "Generar".
    // Tab through the RFC box, left as it was, reloads no list.
    const int regimenes = Llamadas("ObtenerRegimenesFiscalesSAT");
    ASSERT_TRUE(TabularHasta(f->edtRFCReceptor));
    ASSERT_TRUE(TabularHasta(f->edtCorreoReceptor));
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Teclear("compras@c011.mx");
    ASSERT_TRUE(TabularHasta(f->cbUsoCFDIFactura));
    ElegirEnCombo("S01 - Sin efectos fiscales");
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), f->memObservacionesEnc);
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Teclear("Entrega en tienda");
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), f->spdbtnGenerarFactura);
    verFoco = false;
    Tecla(Qt::Key_Space);
    ASSERT_TRUE(EsperarTrabajadores(60000));
    EXPECT_EQ(Llamadas("ObtenerRegimenesFiscalesSAT"), regimenes);

    // Stamped once with what was typed; the message names the folio and fiscal id the office
    // gave, the sale is stored invoiced (status 4) and the history is back.
    ASSERT_EQ(Llamadas("Facturar"), 1) << f->lblMensajeFacturacion->text().toStdString() << "|"
                                       << Mensajes().join(u'|').toStdString();
    const PeticionRecibida* factura = nullptr;
    for (const PeticionRecibida& r : central.Peticiones())
        if (r.operacion == u"Facturar")
            factura = &r;
    ASSERT_NE(factura, nullptr);
    EXPECT_EQ(factura->Parametro("ClaveUsoCFDI")->texto, "S01");
    EXPECT_EQ(factura->Parametro("observacionesEnc")->texto, "Entrega en tienda");
    EXPECT_EQ(factura->Parametro("CorreoContacto")->texto, "compras@c011.mx");
    const QString idWeb = factura->Parametro("IdPedidos")->texto;
    // The office's first invoice, F-1, whose fiscal id ends in the sale's web id.
    EXPECT_EQ(Mensajes(),
        QStringList({ "Factura generada correctamente.\r\nFolio: F-1\r\nUUID: "
                      "5F1C0D2E-0000-4000-8000-"
            + idWeb.rightJustified(12, u'0')
            + "\r\n\r\nCopia PDF de la factura para el cliente guardada como: Factura-F-1.pdf" }));
    EXPECT_EQ(FilasBD("SELECT Serie || FolioVenta, IdEstatus, IDPedido FROM IdsPedidos "
                      "ORDER BY ID")
                  .value(0),
        "A1|4|" + idWeb);
    EXPECT_EQ(Pagina(), "tbitemBusquedaArticulos");
}

}
