/*
 * Drives the payment modal of the sales page through its real widgets, from opening it on a
 * scanned sale to storing, refusing or cancelling the payment. The fixture prepares a test
 * database, a logged-in register, three payment forms and a first sale, then replaces the modal's
 * services with stubs. A test opens the modal, fills amounts found by object name, accepts, and
 * waits for the workers before it looks at the labels. What the modal hands over to be stored ends
 * up in guardadas, where the tests check payments, balance and sale id. Tests that depend on
 * keyboard focus first show and activate the window.
 */
#include "screens/ModalCatalogoDinamico.h"

#include "core/manager/ModoGerente.h"
#include "masterdata/EstacionMonedas.h"
#include "platform/ui/Trabajadores.h"
#include "sales/VentaEnCurso.h"
#include "screens/CajaClienteVenta.h"
#include "screens/CajeroVentas.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/PaginaVentas.h"
#include "support/SesionPrueba.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <QTest>

namespace {

// Every test starts with a sale of 350.50 already scanned. Calling Venta again in a test replaces
// that sale with a new one, so amounts never add up across sales.
class ModalCatalogoDinamicoTest : public EstacionMonedas {
protected:
    void SetUp() override
    {
        // The base fixture must be set up first: the lines below already use its window and
        // database.
        EstacionMonedas::SetUp();
        // The cash gate after a sale is the page's; here the modal alone.
        Pagina()->ValidarCajaAlIniciarVenta = nullptr;
        // Cash is the register's default form; the register sells for cash by default.
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, TipoCaja, IdEmpresa, "
                    "PagoDefault, IdTipoPagoDef) VALUES ('1', 'Caja 1', 1, 1, '1', '2')");
        // The login comes after the register's row is inserted, so that the session can find
        // register 1 with its defaults.
        IniciarSesionPrueba(1, "Caja 1");
        // The order of these forms gives the amount boxes their names: edtCat0MXN is cash,
        // edtCat1USD dollars and edtCat2MXN card. The names stay the same when another default
        // form moves its row to the top.
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCaja, IdFormaPago, FormaPago, ClaveSAT) "
                    "VALUES (1, 1, 'Efectivo', '01'), (1, 2, 'Dólares', 'USD'), (1, 4, "
                    "'Tarjeta', '04')");
        // Card is the form marked as using a reference, so its row gets the reference box
        // edtCatRef0.
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, UsaReferencia) VALUES (1, "
                    "'Efectivo', 0), (4, 'Tarjeta', -1)");
        // One dollar counts as 17.50 pesos; the expected remainders with dollars rest on this
        // rate.
        Tasa(1, 17.5, "05/03/2024 00:00:00");
        Modal()->Servicios = Servicios();
        Venta(350.50);
    }

    // The storing stub writes into this fixture through its captured pointer, so pending work has
    // to end before the members are destroyed.
    void TearDown() override { EsperarTrabajadores(10000); }

    // A new sale of one untaxed product priced at the total, scanned on the page by the cashier
    // for the counter customer.
    void Venta(double total)
    {
        // SetUp has already scanned a product, so a test that asks for its own sale must first
        // start a new one; otherwise the line count checked below would be 2.
        if (!Pagina()->Venta().DetallesVentaActual.empty())
            Pagina()->spdbtnNuevaVenta->click();
        // A fresh id per call keeps product, code and barcode unique. The first call uses 11,
        // which gives code P11 and barcode 75011.
        const int id = ++ultimoProducto;
        // The first arg fills every %1 with the id, the second fills %2 with the price at two
        // decimals, as in 350.50.
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, "
                                   "Descripcion, UnidadMedida, Precio1, Descuento, IdEmpresa) "
                                   "VALUES (%1, %1, 'P%1', '750%1', 'Producto %1', 'PZA', %2, 0, "
                                   "1)")
                        .arg(id)
                        .arg(total, 0, 'f', 2));
        Pagina()->edtCodigoEscaner->setFocus();
        Pagina()->CajaClienteVenta->edtClienteSeleccionado->setText("Mostrador");
        Pagina()->edtCodigoEscaner->setText(QStringLiteral("750%1").arg(id));
        // Setting the text does not leave the box, so the exit handler is called by hand to make
        // the page look the barcode up.
        Pagina()->edtCodigoEscanerExit();
        // A failed ASSERT returns from this helper alone; the test that called it goes on.
        ASSERT_EQ(Pagina()->Venta().DetallesVentaActual.size(), 1u);
    }

    // Stubs that keep the modal off the network: no connection, nothing to synchronize, no pending
    // sales. Tests that need credit to go through replace HayInternet on the modal afterwards.
    TServiciosPago Servicios()
    {
        TServiciosPago s;
        s.HayInternet = [] { return false; };
        s.ObtenerDiasCreditoCliente = [](int, double) { return TCreditoCliente { 30, {} }; };
        s.GuardarVenta = [this](const TCapturaPago& c, double saldo) {
            // The balance is kept with its sign: below zero it is the change, so 400 paid on
            // 350.50 is recorded as -49.5.
            guardadas.push_back({ c, saldo });
            // A new sale gets id 77; a later payment on a credit sale keeps the id it came with,
            // which lets a test tell the two apart.
            return TVentaGuardada { true, c.IdVentaCredito > 0 ? c.IdVentaCredito : 77 };
        };
        // Both operations share one stub, so a first save and a later credit payment land in
        // guardadas in the order they happen.
        s.AgregarPagoCredito = s.GuardarVenta;
        s.SincronizarAlVender = [](int) { return false; };
        s.EnviarVenta = [](int) {};
        s.HayVentasPendientes = [](int) { return false; };
        return s;
    }

    // The window shown and active on the sale page, its start-up check over.
    void Mostrar()
    {
        ventana.TabControl1->setCurrentWidget(Pagina());
        ventana.show();
        ventana.activateWindow();
        // QApplication::focusWidget() gives null while no window of the application is active, so
        // the focus tests cannot start before this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        ASSERT_TRUE(EsperarTrabajadores(10000));
    }

    TPaginaVentas* Pagina() const { return ventana.tbitemMainPos; }
    TModalCatalogoDinamico* Modal() const { return Pagina()->trectCatalogoDinamico; }

    // Looks the amount or reference box up by object name. ASSERT cannot be used in a function
    // that returns a value, so a wrong name is reported here and the caller receives null.
    QLineEdit* Importe(const char* nombre) const
    {
        auto* edit = ventana.findChild<QLineEdit*>(nombre);
        EXPECT_NE(edit, nullptr) << nombre;
        return edit;
    }

    // Presses the accept button and waits for the workers, so that the caller sees the final
    // labels and guardadas.
    void Aceptar()
    {
        Modal()->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(10000));
    }

    // The text the cashier would read in the modal, or an empty string while the message panel is
    // hidden. isHidden() works here without a shown window, where isVisible() would be false for
    // every widget.
    QString Mensaje() const
    {
        return Modal()->lytMensajeGeneralEjecutaVenta->isHidden()
            ? QString()
            : Modal()->lblInformacionVentanaEjecutaVenta->text();
    }

    struct Guardada {
        TCapturaPago captura;
        double saldo;
    };
    std::vector<Guardada> guardadas;
    int ultimoProducto = 10;
};

// Opening the modal carries over the page's total, preselects the register's payment type and
// lists its forms, while the tabs behind it are locked.
TEST_F(ModalCatalogoDinamicoTest, PagarAbreConElTotalElTipoDeLaCajaYLasFilas)
{
    // click() does nothing on a disabled button, so it is enabled first. Tests that call
    // spdbtnConfirmarVentaClick() directly do not depend on the button's state.
    Pagina()->spdbtnConfirmarVenta->setEnabled(true);
    Pagina()->spdbtnConfirmarVenta->click();

    EXPECT_FALSE(Modal()->isHidden());
    EXPECT_EQ(Modal()->Label24->text(), "Total MXN : $");
    EXPECT_EQ(Modal()->Label26->text(), "Cambio MXN :");
    EXPECT_EQ(Modal()->lblDatoImporteTotalFinalizaCompra->text(), "350.50");
    EXPECT_EQ(Modal()->cmbTipoPagoEjecutaVenta->currentText(), "Contado");
    EXPECT_FALSE(Modal()->chbxAplicarPagoEjecutaVenta->isEnabled());
    // mid(0, 3) compares the first three names and leaves open whether the list holds further
    // entries.
    EXPECT_EQ(Modal()->ComponentesFormaPago().NombresFormaPago.mid(0, 3),
        QStringList({ "Efectivo", "Dólares", "Tarjeta" }));
    EXPECT_FALSE(Modal()->recbtnPagoAutomatico->isHidden());
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(Modal()->lblImporteRestante->text(), "$350.50");
}

TEST_F(ModalCatalogoDinamicoTest, ElTotalConservaSuTamanoConElColorBlanco)
{
    Pagina()->spdbtnConfirmarVenta->setEnabled(true);
    Pagina()->spdbtnConfirmarVenta->click();

    QLabel* total = Modal()->lblDatoImporteTotalFinalizaCompra;
    // A style sheet reaches the font and palette when the widget is polished, which normally
    // happens on showing; the window is not shown here, so it is forced.
    total->ensurePolished();
    EXPECT_EQ(total->font().pixelSize(), 34);
    EXPECT_EQ(total->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// The remainder and the change are recomputed on each text change, without leaving the box or
// accepting.
TEST_F(ModalCatalogoDinamicoTest, RestaYCambioAlTeclear)
{
    struct Caso {
        const char* nombre;
        double total;
        const char* efectivo;
        const char* dolares;
        const char* tarjeta;
        QString resta;
        QString cambio;
    };
    // With dollars: 1000 - 300 - 20 x 17.50 = 350.00 left. Cash 600 plus card 500 is 1100, so
    // nothing is left and 100.00 is change. A negative amount counts as nothing paid. No change
    // shows as "$0", while a real one has a space after the sign.
    const Caso casos[] = {
        { "Mil300", 1000, "300", "", "", "$700.00", "$0" },
        { "Mil300Mas20Dolares", 1000, "300", "20", "", "$350.00", "$0" },
        { "PagosSobreElCargo", 1000, "600", "", "500", "$0.00", "$ 100.00" },
        { "Negativo", 1000, "-5", "", "", "$1,000.00", "$0" },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Venta(caso.total);
        Modal()->spdbtnConfirmarVentaClick();
        Importe("edtCat0MXN")->setText(caso.efectivo);
        Importe("edtCat1USD")->setText(caso.dolares);
        Importe("edtCat2MXN")->setText(caso.tarjeta);

        EXPECT_EQ(Modal()->lblImporteRestante->text(), caso.resta);
        EXPECT_EQ(Modal()->lblTotalCambioVenta->text(), caso.cambio);
        // Cancelling closes the modal, so the next case can start its own sale and open it again.
        Modal()->spdbtnCancelaEjecutaVentaCatalogoDinamicoClick();
    }
}

TEST_F(ModalCatalogoDinamicoTest, F5AbreElPagoConElFocoEnEfectivoYLoTecleadoLlegaAhi)
{
    Venta(150.50);
    Mostrar();
    Pagina()->spdbtnAgregarProducto->setEnabled(true);
    Pagina()->spdbtnConfirmarVenta->setEnabled(true);
    Pagina()->edtCodigoEscaner->setFocus();

    QTest::keyClick(Pagina()->edtCodigoEscaner, Qt::Key_F5);
    ASSERT_FALSE(Modal()->isHidden());
    // The keys go to whatever has the focus, not to a box picked by name; that is how the test
    // proves that opening the modal moved the focus to cash.
    QTest::keyClicks(QApplication::focusWidget(), "200");

    EXPECT_EQ(Importe("edtCat0MXN")->text(), "200");
    // 200 covers the 150.50, so nothing is left and the change is 49.50.
    EXPECT_EQ(Modal()->lblImporteRestante->text(), "$0.00");
    EXPECT_EQ(Modal()->lblTotalCambioVenta->text(), "$ 49.50");
}

// Crédito with "Aplicar Pago" unticked leaves nothing to charge; back on Contado the whole total
// is to pay again once the payment type is left, and the first Aceptar stores the sale.
TEST_F(ModalCatalogoDinamicoTest, DeCreditoSinAplicarPagoAContadoSeCobraElTotal)
{
    Mostrar();
    Modal()->spdbtnConfirmarVentaClick();
    QComboBox* tipo = Modal()->cmbTipoPagoEjecutaVenta;
    tipo->setFocus();
    // Index 2 of the combo is credit, 1 is Contado, and 0 means that no type has been chosen.
    tipo->setCurrentIndex(2);
    QCheckBox* aplicar = Modal()->chbxAplicarPagoEjecutaVenta;
    // A check box reacts to clicks on its indicator and label, so the click aims 8 pixels from the
    // left edge; the default centre of a wide box could miss both.
    QTest::mouseClick(aplicar, Qt::LeftButton, {}, QPoint(8, aplicar->height() / 2));
    ASSERT_FALSE(Modal()->chbxAplicarPagoEjecutaVenta->isChecked());
    EXPECT_DOUBLE_EQ(Modal()->SaldoPorPagar, 0);

    tipo->setFocus();
    tipo->setCurrentIndex(1);
    // Choosing a type moves the focus on by itself, and that counts as leaving the combo.
    EXPECT_NE(QApplication::focusWidget(), tipo);
    EXPECT_EQ(Modal()->lblImporteRestante->text(), "$350.50");
    Importe("edtCat0MXN")->setText("400");
    Aceptar();

    ASSERT_EQ(guardadas.size(), 1u);
    // 350.50 - 400 = -49.50: had the balance stayed at the 0 of the unticked credit, this would be
    // -400.
    EXPECT_DOUBLE_EQ(guardadas[0].saldo, -49.5);
    EXPECT_EQ(Mensaje(), "Venta ejecutada correctamente");
    const QString linea = "Se cambió tipo pago en pantalla de ventas para venta : "
        + Pagina()->lblFolioVenta->text();
    // The type was changed twice, to credit and back to Contado, and each change leaves one log
    // line.
    EXPECT_EQ(bd.LogOperaciones().count(linea), 2) << bd.LogOperaciones().toStdString();
    // The new sale focuses the customer box; it is left while the window still lives.
    ventana.hide();
}

// Opening the payment type's list and picking from it is no leaving of the combo: the change is
// written once, when the focus goes on to the amounts.
TEST_F(ModalCatalogoDinamicoTest, AbrirLaListaDelTipoDePagoNoLoDaPorDejado)
{
    Mostrar();
    Modal()->spdbtnConfirmarVentaClick();
    QComboBox* tipo = Modal()->cmbTipoPagoEjecutaVenta;
    tipo->setFocus();
    const QString linea = "Se cambió tipo pago en pantalla de ventas para venta : "
        + Pagina()->lblFolioVenta->text();
    // Counted after the combo has the focus, so that lines written while opening the modal do not
    // matter.
    const qsizetype antes = bd.LogOperaciones().count(linea);

    // The open list takes the focus away from the combo for a moment, which must not be mistaken
    // for the cashier leaving it.
    tipo->showPopup();
    ASSERT_TRUE(tipo->view()->isVisible());
    tipo->hidePopup();
    tipo->setFocus();
    Importe("edtCat0MXN")->setFocus();

    EXPECT_EQ(bd.LogOperaciones().count(linea), antes + 1) << bd.LogOperaciones().toStdString();
    ventana.hide();
}

// Tab from the dialog's last control comes back to the payment type while it can be changed,
// else to the top amount (the default form's), past "Aplicar Pago" and the date; the next Tab
// goes down the rows as they show: the card's amount, then its reference.
TEST_F(ModalCatalogoDinamicoTest, TabDesdeElUltimoControlVuelveAlPrimeroDeLaTabla)
{
    struct Caso {
        const char* nombre;
        bool creditoParcial;
        const char* primero;
        const char* segundo;
    };
    const Caso casos[] = {
        { "Contado", false, "cmbTipoPagoEjecutaVenta", "edtCat2MXN" },
        { "CreditoParcialConElTipoBloqueado", true, "edtCat2MXN", "edtCatRef0" },
    };
    // Card is the register's default form: its row shows first.
    bd.Ejecutar("UPDATE idsInformacionVendedor SET PagoDefault = '4'");
    // Credit is refused without a connection, and the second case needs a partial credit payment
    // to be accepted.
    Modal()->Servicios.HayInternet = [] { return true; };
    Mostrar();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Venta(1000);
        Modal()->spdbtnConfirmarVentaClick();
        Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(caso.creditoParcial ? 2 : 1);
        // Paying 300 of 1000 on credit leaves the sale open with its type locked; this is the
        // state in which Tab has to skip the combo.
        if (caso.creditoParcial) {
            ASSERT_TRUE(Modal()->chbxAplicarPagoEjecutaVenta->isEnabled());
            Importe("edtCat2MXN")->setText("300");
            Aceptar();
            ASSERT_EQ(Mensaje(), "Puede continuar registrando pagos a la venta");
            ASSERT_FALSE(Modal()->cmbTipoPagoEjecutaVenta->isEnabled());
        }
        // The rows show once the event loop runs, as before any key of the cashier.
        QTest::qWait(0);
        // Stands in for the last control of the modal, the one from which Tab has to wrap around.
        Modal()->btnFocusCancelarEfectuarVenta->setFocus();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), caso.primero);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), caso.segundo);

        Modal()->spdbtnCancelaEjecutaVentaCatalogoDinamicoClick();
    }
    ventana.hide();
}

// Typed from the keyboard, row by row: each amount's Tab lands in its own reference, the
// reference's in the next form's amount. Card (default, with a reference) shows first, then cash
// and dollars.
TEST_F(ModalCatalogoDinamicoTest, TabVaDelImporteASuReferenciaFilaPorFila)
{
    bd.Ejecutar("UPDATE idsInformacionVendedor SET PagoDefault = '4'");
    Mostrar();
    Venta(1000);
    Modal()->spdbtnConfirmarVentaClick();
    QTest::qWait(0);
    Importe("edtCat2MXN")->setFocus();

    // In the order the rows show: card, its reference, cash, dollars. Dollars stay empty because
    // 600 + 400 already make the 1000.
    const char* recorrido[][2] = { { "edtCat2MXN", "600" }, { "edtCatRef0", "VOUCHER-7" },
        { "edtCat0MXN", "400" }, { "edtCat1USD", "" } };
    for (const auto& [nombre, texto] : recorrido) {
        SCOPED_TRACE(nombre);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // Checks where the previous Tab landed, so a wrong jump fails under the name of the box
        // that should have had the focus.
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), nombre);
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    EXPECT_EQ(Importe("edtCat2MXN")->text(), "600");
    EXPECT_EQ(Importe("edtCatRef0")->text(), "VOUCHER-7");
    EXPECT_EQ(Importe("edtCat0MXN")->text(), "400");
    Modal()->spdbtnCancelaEjecutaVentaCatalogoDinamicoClick();
    ventana.hide();
}

TEST_F(ModalCatalogoDinamicoTest, ContadoPagadoSeGuardaUnaVezYCierra)
{
    Modal()->spdbtnConfirmarVentaClick();
    Importe("edtCat0MXN")->setText("500");
    // Saves a picture of the modal to the path in the environment variable, or discards it when
    // that is unset. The format is given because /dev/null has no extension to tell it from.
    Modal()->grab().save(qEnvironmentVariable("TOVANEL_CAPTURA", "/dev/null"), "PNG");

    Aceptar();

    ASSERT_EQ(guardadas.size(), 1u);
    // 350.50 - 500 = -149.50, the change to hand back.
    EXPECT_DOUBLE_EQ(guardadas[0].saldo, -149.5);
    // The capture keeps the amount as typed, "500", not as a formatted number.
    EXPECT_EQ(guardadas[0].captura.Pagos.at(0).Texto, "500");
    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(Modal()->lblInformacionVentanaEjecutaVenta->text(), "Venta ejecutada correctamente");
}

// A refused payment must leave the modal usable: open, with the accept and cancel buttons back,
// and nothing stored. All cases can therefore share the sale made in SetUp.
TEST_F(ModalCatalogoDinamicoTest, RechazosDejanElModalAbiertoYSinGuardar)
{
    struct Caso {
        const char* nombre;
        int tipo;
        const char* cliente;
        const char* efectivo;
        const char* tarjeta;
        QString mensaje;
        QStringList cajas;
    };
    // A missing type is told in a message box, the rest in the modal's own panel. Card alone at
    // 400 exceeds 350.50, and its 49.50 of change may not come from a card. In the last case cash
    // already covers the total, so the extra 10 by card makes no sense.
    const Caso casos[] = {
        { "SinTipo", 0, "Mostrador", "400", "", "", { "Seleccione el tipo pago" } },
        { "SinCliente", 1, "", "400", "", "Indique un cliente", {} },
        { "TarjetaDeMas", 1, "Mostrador", "", "400",
            "El pago no puede ser efectuado. No se puede dar cambio del pago con otro método que "
            "no sea efectivo.",
            {} },
        { "EfectivoYTarjeta", 1, "Mostrador", "350.50", "10",
            "El pago no puede ser efectuado. Favor de verificar las cantidades ingresadas", {} },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Lives for one case, so its texts belong to that case alone.
        ContestadorMensajes cajas;
        Modal()->spdbtnConfirmarVentaClick();
        Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(caso.tipo);
        // The customer is changed after the modal opened, so it has to be checked on accepting,
        // not on opening.
        Pagina()->CajaClienteVenta->edtClienteSeleccionado->setText(caso.cliente);
        Importe("edtCat0MXN")->setText(caso.efectivo);
        Importe("edtCat2MXN")->setText(caso.tarjeta);

        Aceptar();

        EXPECT_EQ(Mensaje(), caso.mensaje);
        EXPECT_EQ(cajas.Textos(), caso.cajas);
        EXPECT_FALSE(Modal()->isHidden());
        EXPECT_TRUE(Modal()->spdbtnEejcutaVentaCatalogoDinamico->isEnabled());
        EXPECT_FALSE(Modal()->spdbtnCancelaEjecutaVentaCatalogoDinamico->isHidden());
        EXPECT_FALSE(Pagina()->Venta().VentaEjecutada);
        Modal()->spdbtnCancelaEjecutaVentaCatalogoDinamicoClick();
    }
    EXPECT_TRUE(guardadas.empty());
}

// A partial credit payment stores the sale at once and keeps the modal open for the rest; the
// second payment must go to the same sale and not create another.
TEST_F(ModalCatalogoDinamicoTest, CreditoParcialSigueAbiertoYElRestoCompletaLaMismaVenta)
{
    Venta(1000);
    Modal()->Servicios.HayInternet = [] { return true; };
    Modal()->spdbtnConfirmarVentaClick();
    Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(2);
    Importe("edtCat0MXN")->setText("300");

    Aceptar();

    EXPECT_EQ(Mensaje(), "Puede continuar registrando pagos a la venta");
    EXPECT_EQ(Modal()->lblMensajesRestantesCredito->text(), "Resta: MXN$700.00");
    EXPECT_FALSE(Modal()->cmbTipoPagoEjecutaVenta->isEnabled());
    // 1000 - 300 = 700, which becomes the amount to cover in the next accept.
    EXPECT_DOUBLE_EQ(Modal()->SaldoPorPagar, 700);
    Importe("edtCat0MXN")->setText("700");

    Aceptar();

    ASSERT_EQ(guardadas.size(), 2u);
    // Id 0 marks a sale not stored yet; the stub answers 77, and the second payment has to carry
    // that id back.
    EXPECT_EQ(guardadas[0].captura.IdVentaCredito, 0);
    EXPECT_EQ(guardadas[1].captura.IdVentaCredito, 77);
    EXPECT_TRUE(Modal()->isHidden());
}

// The fixture's HayInternet answers false, so accepting credit stops with a message box before
// anything is stored, and the button is enabled again for another try.
TEST_F(ModalCatalogoDinamicoTest, CreditoSinConexionNoGuarda)
{
    Modal()->spdbtnConfirmarVentaClick();
    Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(2);
    Importe("edtCat0MXN")->setText("100");

    Aceptar();

    EXPECT_EQ(mensajes.Textos(), QStringList { "Favor de verificar su conexión a internet!" });
    EXPECT_TRUE(guardadas.empty());
    EXPECT_TRUE(Modal()->spdbtnEejcutaVentaCatalogoDinamico->isEnabled());
}

TEST_F(ModalCatalogoDinamicoTest, PagoAutomaticoPagaElTotalConLaFormaDefault)
{
    Modal()->spdbtnConfirmarVentaClick();

    // This button fills in the amount and accepts in one step, so the test waits for the workers
    // without calling Aceptar.
    Modal()->spdbtnPagoAutomatico->click();
    ASSERT_TRUE(EsperarTrabajadores(10000));

    ASSERT_EQ(guardadas.size(), 1u);
    // The default form is cash and receives the exact total, which leaves a balance of 0 and no
    // change.
    EXPECT_EQ(guardadas[0].captura.Pagos.at(0).Texto, "350.50");
    EXPECT_DOUBLE_EQ(guardadas[0].saldo, 0);
}

// A product without a price is refused at the scan; a line reaches 0.00 when a manager gives it
// 100 % off in the grid: 10.00 - 100 % = 0.00.
TEST_F(ModalCatalogoDinamicoTest, UnaLineaEnCeroNoAbreElModal)
{
    bd.Ejecutar("UPDATE idsInformacionVendedor SET IdAlmacen = 3");
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, 'Centro', '"
        + CifrarTexto("A1") + "')");
    // Logs in again because the warehouse and its manager key were set after SetUp's login.
    IniciarSesionPrueba(1, "Caja 1");
    ventana.show();
    Venta(10);
    CajeroVentas::AbrirModoGerente(ventana, "A1");
    Pagina()->EdicionCelda(0, 4, "100");
    ASSERT_EQ(Pagina()->lblDatoTotal->text(), "0.00");
    // Earlier steps may have shown messages of their own, so just those after this point are
    // compared.
    const qsizetype antes = mensajes.Textos().size();

    Modal()->spdbtnConfirmarVentaClick();

    EXPECT_EQ(mensajes.Textos().mid(antes),
        QStringList { "No es posible realizar la venta con detalles en importe 0" });
    EXPECT_TRUE(Modal()->isHidden());
}

// The print step keeps the credit days granted to the stored sale for its ticket's due date; a
// later sale without them replaces them.
TEST_F(ModalCatalogoDinamicoTest, ElPasoImprimirGuardaLosDiasDeCreditoDeLaVenta)
{
    TPasoPago paso;
    paso.Paso = EPasoPago::Imprimir;
    paso.IdVenta = 77;
    paso.DiasCredito = 30;
    // The step is applied directly, without a payment, to test its effect on the sale in
    // isolation.
    Modal()->AplicarPaso(paso);
    // A reference, so the checks after the second step see the updated sale.
    const TVentaEnCurso& venta = Pagina()->Venta();
    EXPECT_EQ(venta.DiasCreditoVenta.IdVenta, 77);
    EXPECT_EQ(venta.DiasCreditoVenta.Dias, 30);
    EXPECT_EQ(venta.DiasCreditoDe(77), 30);
    // Days are given for the stored id alone; another id gets 0 instead of the days of a different
    // sale.
    EXPECT_EQ(venta.DiasCreditoDe(78), 0);

    paso.IdVenta = 78;
    paso.DiasCredito = 0;
    Modal()->AplicarPaso(paso);
    EXPECT_EQ(venta.DiasCreditoVenta.IdVenta, 78);
    EXPECT_EQ(venta.DiasCreditoVenta.Dias, 0);
    EXPECT_EQ(venta.DiasCreditoDe(77), 0);
}

// The receipt button stays disabled while the sale is unpaid, and the completed step is what
// enables it.
TEST_F(ModalCatalogoDinamicoTest, ImprimirSeHabilitaAlCompletarLaVenta)
{
    Modal()->spdbtnConfirmarVentaClick();
    EXPECT_FALSE(Modal()->spdbtnIrAImprimirRecibo->isEnabled());

    TPasoPago completada;
    completada.Paso = EPasoPago::Completada;
    Modal()->AplicarPaso(completada);

    EXPECT_TRUE(Modal()->spdbtnIrAImprimirRecibo->isEnabled());
}

}
