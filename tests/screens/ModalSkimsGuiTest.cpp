/*
 * Drives the cash deposit and withdrawal dialog inside the main window and checks both the screen
 * and the rows left in IdsTurnos and IdsSkims. The dialog is opened by RevisarCajaAntesDeVender
 * when there is no shift, or by the deposit and withdrawal buttons of the two sale pages. Tests
 * about an open register call TurnoConDeposito first, so the movement they make themselves is
 * IdSkim 2; those about opening the register must not call it. Capturar then fills in the concept
 * and the amount, and accepting runs the checks and stores the movement. Derived fixtures add the
 * manager's authorisation or a table of cases.
 */
#include "screens/ModalSkims.h"

#include "cashoffice/Cajon.h"
#include "cashoffice/EstacionCaja.h"
#include "cashoffice/PuertaSkims.h"
#include "core/manager/ModoGerente.h"
#include "masterdata/VendedoresUsuario.h"
#include "platform/rtl/Reloj.h"
#include "printing/MemoFormato.h"
#include "screens/DialogosGerente.h"
#include "screens/ModalSeleccionClientes.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelClaveGerente.h"
#include "support/Casos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// The tests look at isHidden and not at isVisible, because isHidden reads the widget's own flag
// and does not depend on the main window being shown.
class ModalSkimsGuiTest : public EstacionCaja {
protected:
    void SetUp() override
    {
        EstacionCaja::SetUp();
        // The sign-in makes the register's seller, 20, the seller of the station.
        CDConfiguracion::CargarComboVendedores();
        bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa) "
                    "VALUES (1, 1)");
        ventana.resize(1190, 680);
    }

    // The dialog belongs to the main window, so the tests also see its effect on the tabs and on
    // the exchange rate panel.
    TModalSkims* Modal() const { return ventana.recDepositos; }

    // Sets the most cash that may stay in the drawer, together with the message shown when it is
    // exceeded.
    void Limite(int importe) const
    {
        bd.Ejecutar(
            QString("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                    "('ImporteMaximoATenerEnCaja', '%1', 1), ('MensajeRetirosMaximoEnCaja', "
                    "'Retire el excedente', 1)")
                .arg(importe));
    }

    // Leaves an open shift with one cash deposit, written straight to the tables. The deposit
    // names shift 1, so this must run once and before any other shift exists. IdTipoSkim 2 is a
    // deposit and 1 a withdrawal. The row has no concept, which is why it reads "2|" where a test
    // lists type and concept.
    void TurnoConDeposito(double importe) const
    {
        bd.Ejecutar(QString("INSERT INTO IdsTurnos (IdTurnoServidor, IdVendedor, "
                            "FechaHoraAperturaCaja, IdCorteCaja, IdCaja, IdCorteCajaServidor) "
                            "VALUES (0, 20, '05/03/2024 08:00:00', 0, 3, 0); INSERT INTO IdsSkims "
                            "(IdTurno, IdTipoSkim, IdCaja, Importe, ValorTipoCambio) VALUES (1, 2, "
                            "3, %1, 1)")
                        .arg(importe));
    }

    // The concept must be one the dialog offers for the chosen kind of movement: for an unknown
    // text findText gives -1 and the box is left without a choice.
    void Capturar(const QString& concepto, const QString& importe) const
    {
        Modal()->cbConcepto->setCurrentIndex(Modal()->cbConcepto->findText(concepto));
        Modal()->edtImporteDeposito->setText(importe);
    }

    // Customer C8 "Luis", who pays in dollars and buys from price list 1 (pesos), chosen in the
    // agile sale's customer modal.
    void ElegirClienteDolares()
    {
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                    "IdMonedaPrecioProducto1) VALUES (1, 1, 1)");
        IniciarSesionPrueba(1, "Caja Centro Norte");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa, NumeroCliente, "
                    "RazonSocial, IdMoneda, PrecioProducto, IdEstatusCliente, Estatus) VALUES "
                    "(8, 8, 1, 'C8', 'Luis', 2, 1, 1, 'Activo')");
        // The customer modal sits on the main sale page, yet it is opened with the agile page's
        // own handler, as its button would do.
        ventana.tbiVentaAgil->spdbtnCambiarClienteVentaAgilClick();
        TModalSeleccionClientes* clientes = ventana.tbitemMainPos->trectSeleccionClientes;
        clientes->edtNumeroCliente->setText("C8");
        clientes->spdbtnConsultaClientesFiltro->click();
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_EQ(clientes->strgrdClientes->rowCount(), 1);
        clientes->strgrdClientes->selectRow(0);
        clientes->spdbtnAceptarClienteLista->click();
    }

    // The list depends on the box that is checked: "Fondo inicial" is offered for deposits, "Pago
    // a proveedor" for withdrawals and "Ajuste" for both.
    QStringList Conceptos() const
    {
        QStringList conceptos;
        for (int i = 0; i < Modal()->cbConcepto->count(); ++i)
            conceptos << Modal()->cbConcepto->itemText(i);
        return conceptos;
    }
};

// Without a shift the dialog leaves no way round the opening: it cannot be cancelled, the
// withdrawal box is hidden and the deposit box is fixed. Accepting creates the shift and its first
// deposit together.
TEST_F(ModalSkimsGuiTest, SinTurnoLaPuertaAbreLaCajaYElDepositoAbreElTurno)
{
    RevisarCajaAntesDeVender();

    ASSERT_FALSE(Modal()->isHidden());
    EXPECT_EQ(Modal()->lblTituloDeposito->text(), "Abrir Caja");
    EXPECT_TRUE(Modal()->layCancelarDeposito->isHidden());
    EXPECT_TRUE(Modal()->chbxRetiro->isHidden());
    EXPECT_TRUE(Modal()->chbxDeposito->isChecked());
    EXPECT_FALSE(Modal()->chbxDeposito->isEnabled());
    EXPECT_EQ(Conceptos(), QStringList({ "Ajuste", "Fondo inicial" }));
    EXPECT_EQ(Modal()->cbMonedaDepositos->currentText(), "MXN");
    // The height follows the parts on show: 300 for the plain dialog, 340 with the notice of too
    // much cash, 360 with the manager's key, and 420 with the list of managers as well.
    EXPECT_EQ(Modal()->recDatosDepositos->height(), 300);
    // The tabs stay disabled while the dialog is open, so nothing can be sold before the register
    // is opened.
    EXPECT_FALSE(ventana.TabControl1->isEnabled());

    Capturar("Fondo inicial", "500");
    Modal()->spdbtnAceptarDeposito->click();

    EXPECT_TRUE(Modal()->isHidden());
    // An open shift is one with no FechaCierre.
    EXPECT_EQ(bd.Filas("SELECT IdTurno, IdVendedor, IdCaja, COALESCE(FechaCierre, 'NULL') FROM "
                       "IdsTurnos"),
        QStringList { "1|20|3|NULL" });
    EXPECT_EQ(Skims(), QStringList { "1|0|1|NULL|2|3|05/03/2024 12:00:00|500|0|2|1|MXN|1" });
    EXPECT_EQ(Cajon().TurnoActual().IdTurno, 1);
    // The trailing blanks are part of the text looked for.
    EXPECT_TRUE(MemoFormato().Lines().contains("Folio: 1-1                              "));
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_FALSE(Cajon().ProcesandoDeposito());
}

// The shift and its deposit stand or fall together: when the deposit cannot be stored, no shift
// may remain, neither in the table nor as the current one.
TEST_F(ModalSkimsGuiTest, FallaDelAltaMuestraElErrorYNoDejaTurnoVacio)
{
    // RAISE(ABORT) makes the insert fail with this text and undoes only that statement, so a shift
    // inserted before it would stay unless the opening as a whole is undone.
    bd.Ejecutar("CREATE TRIGGER sin_skims BEFORE INSERT ON IdsSkims BEGIN "
                "SELECT RAISE(ABORT, 'disco lleno'); END");
    RevisarCajaAntesDeVender();
    Capturar("Fondo inicial", "500");

    Modal()->spdbtnAceptarDeposito->click();

    EXPECT_FALSE(Modal()->isHidden());
    EXPECT_FALSE(Modal()->lblErrorDeposito->isHidden());
    EXPECT_TRUE(Modal()->lblErrorDeposito->text().contains("disco lleno"))
        << Modal()->lblErrorDeposito->text().toStdString();
    // With the flag released and the button enabled again, the user can try once more from the
    // same dialog.
    EXPECT_FALSE(Cajon().ProcesandoDeposito());
    EXPECT_TRUE(Modal()->spdbtnAceptarDeposito->isEnabled());
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsTurnos"), QStringList { "0" });
    EXPECT_EQ(Cajon().TurnoActual().IdTurno, 0);
}

// The deposit is not refused for exceeding the limit. It is stored, 900 + 150 = 1050 against a
// limit of 1000, and the dialog then comes back asking for a withdrawal.
TEST_F(ModalSkimsGuiTest, DepositoQueRebasaElLimiteReabreComoRetiro)
{
    Limite(1000);
    TurnoConDeposito(900);
    ventana.spdbtnDepositoRetiroClick();
    ASSERT_EQ(Modal()->lblTituloDeposito->text(), "Manejo de Efectivo");
    // With a shift open the dialog starts as a withdrawal and can be cancelled.
    EXPECT_TRUE(Modal()->chbxRetiro->isChecked());
    EXPECT_FALSE(Modal()->layCancelarDeposito->isHidden());
    // The two boxes exclude each other, and changing between them also reloads the concepts.
    Modal()->chbxDeposito->setChecked(true);
    EXPECT_FALSE(Modal()->chbxRetiro->isChecked());
    EXPECT_EQ(Conceptos(), QStringList({ "Ajuste", "Fondo inicial" }));

    Capturar("Ajuste", "150");
    Modal()->spdbtnAceptarDeposito->click();

    ASSERT_FALSE(Modal()->isHidden());
    EXPECT_EQ(Cajon().EfectivoEnCaja(), 1050);
    // This time the deposit box is hidden, so the reopened dialog can only take cash out.
    EXPECT_TRUE(Modal()->chbxDeposito->isHidden());
    EXPECT_TRUE(Modal()->chbxRetiro->isChecked());
    EXPECT_EQ(Conceptos(), QStringList({ "Ajuste", "Pago a proveedor" }));
    EXPECT_FALSE(Modal()->lblMensajeMaximoCaja->isHidden());
    EXPECT_EQ(Modal()->recDatosDepositos->height(), 340);
    // The first row is the one from TurnoConDeposito, the second the "Ajuste" just stored. Nothing
    // has been withdrawn yet.
    EXPECT_EQ(bd.Filas("SELECT IdTipoSkim, IdConceptoSkim FROM IdsSkims ORDER BY IdSkim"),
        QStringList({ "2|", "2|1" }));
}

// The checked box is disabled so that it stays the choice; its caption still reads as enabled.
TEST_F(ModalSkimsGuiTest, LaCasillaMarcadaSeLeeComoLaElegida)
{
    Limite(1000);
    TurnoConDeposito(900);
    ventana.spdbtnDepositoRetiroClick();
    QCheckBox* retiro = Modal()->chbxRetiro;
    ASSERT_TRUE(retiro->isChecked());
    ASSERT_FALSE(retiro->isEnabled());
    // Polishing can change a widget's palette and Qt leaves it until the widget is first shown, so
    // it is forced before the colours are read.
    retiro->ensurePolished();
    EXPECT_EQ(retiro->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(Modal()->chbxDeposito->palette().color(QPalette::Disabled, QPalette::WindowText),
        QColor(Qt::black));
}

// The limit is inclusive whatever the message says: with 100 in the drawer, 100.01 is refused and
// 100 is taken.
TEST_F(ModalSkimsGuiTest, RetiroMayorAlEfectivoSeRechazaEIgualSeAcepta)
{
    TurnoConDeposito(100);
    ventana.spdbtnDepositoRetiroClick();

    Capturar("Pago a proveedor", "100.01");
    Modal()->spdbtnAceptarDeposito->click();
    EXPECT_EQ(Modal()->lblErrorDeposito->text(),
        "El importe a retirar debe ser menor a la cantidad en Caja");
    EXPECT_FALSE(Modal()->isHidden());

    // Only the amount is typed again; the concept chosen before the refusal is still there, as the
    // 4 stored below shows.
    Modal()->edtImporteDeposito->setText("100");
    Modal()->spdbtnAceptarDeposito->click();
    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_EQ(bd.Filas("SELECT IdTipoSkim, Importe, IdConceptoSkim FROM IdsSkims WHERE IdSkim = 2"),
        QStringList { "1|100|4" });
}

// 500 pesos in the drawer: 100 dollars at 17.50 are 1,750.00 pesos and are refused; 20 dollars
// are 350.00 and are taken, stored in dollars.
TEST_F(ModalSkimsGuiTest, RetiroEnDolaresSeComparaEnPesos)
{
    Tasa(1, 17.5, "05/03/2024 00:00:00");
    TurnoConDeposito(500);
    ventana.spdbtnDepositoRetiroClick();
    Modal()->cbMonedaDepositos->setCurrentIndex(Modal()->cbMonedaDepositos->findText("USD"));
    // A rate for the day is on file, so choosing dollars does not open the panel that asks for
    // one.
    ASSERT_TRUE(ventana.RecValorTipoCambio->isHidden());

    Capturar("Pago a proveedor", "100");
    Modal()->spdbtnAceptarDeposito->click();
    EXPECT_EQ(Modal()->lblErrorDeposito->text(),
        "El importe a retirar debe ser menor a la cantidad en Caja");
    EXPECT_FALSE(Modal()->isHidden());

    Modal()->edtImporteDeposito->setText("20");
    Modal()->spdbtnAceptarDeposito->click();
    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_EQ(bd.Filas("SELECT IdTipoSkim, Importe, ClaveMoneda, ValorTipoCambio FROM IdsSkims "
                       "WHERE IdSkim = 2"),
        QStringList { "1|20|USD|17.5" });
}

// Choosing a currency without a rate opens the rate panel at once, before any amount is accepted.
// The captured rate is then the one stored with the movement.
TEST_F(ModalSkimsGuiTest, MonedaSinTipoDeCambioPideCapturarlo)
{
    TurnoConDeposito(100);
    ventana.spdbtnDepositoRetiroClick();

    Modal()->cbMonedaDepositos->setCurrentIndex(Modal()->cbMonedaDepositos->findText("USD"));

    EXPECT_FALSE(ventana.RecValorTipoCambio->isHidden());
    EXPECT_EQ(ventana.RecValorTipoCambio->lblTituloTipoCambio->text(), "Manejo de Efectivo");
    EXPECT_EQ(ventana.RecValorTipoCambio->lblClaveMonedaTipoCambio->text(), "USD");
    EXPECT_EQ(Modal()->lblErrorDeposito->text(),
        "No se encontró un tipo cambio para la moneda seleccionada.");

    ventana.RecValorTipoCambio->edtTipoCambio->setText("17.25");
    ventana.RecValorTipoCambio->spdbtnAceptarTipoCambioClick();
    // Lets queued events run before the state of the two dialogs is checked.
    QCoreApplication::processEvents();

    EXPECT_TRUE(ventana.RecValorTipoCambio->isHidden());
    EXPECT_FALSE(Modal()->isHidden());
    EXPECT_EQ(Modal()->lblErrorDeposito->text(), "");
    // Closing the rate panel must not enable the tabs, because the cash dialog is still open.
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
    // The new rate makes this 2 x 17.25 = 34.50 pesos, within the 100 in the drawer.
    Capturar("Pago a proveedor", "2");
    Modal()->spdbtnAceptarDeposito->click();
    EXPECT_EQ(bd.Filas("SELECT ClaveMoneda, ValorTipoCambio FROM IdsSkims WHERE IdSkim = 2"),
        QStringList { "USD|17.25" });
}

// A withdrawal made from the agile sale, whose customer C8 buys in dollars from the price list
// in pesos: back on the agile sale, a dollar without today's rate opens its capture for the
// customer instead of the entry.
struct CasoSkimAgil : CasoTabla {
    bool tasaHoy; // the dollar has a rate for today
};

const CasoSkimAgil CasosSkimAgil[] = {
    { { "ConTipoDeCambio" }, true },
    { { "SinTipoDeCambio" }, false },
};

// The base fixture is already a googletest Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class SkimVentaAgilTest : public ModalSkimsGuiTest,
                          public ::testing::WithParamInterface<CasoSkimAgil> { };

// The withdrawal is in pesos and is stored in both cases. What differs is the return to the sale,
// where the rate needed is that of the customer's currency.
TEST_P(SkimVentaAgilTest, TrasElRetiroSeRevisanLosTiposDeCambioDeLaVentaAgil)
{
    TurnoConDeposito(100);
    if (GetParam().tasaHoy)
        Tasa(1, 17.5, "05/03/2024 00:00:00");
    TPaginaVentaAgil* agil = ventana.tbiVentaAgil;
    ventana.TabControl1->setCurrentWidget(agil);
    agil->PrepararVentaAgil();
    ElegirClienteDolares();
    agil->spdbtnRetiroEfectivoVentaAgilClick();
    ASSERT_FALSE(Modal()->isHidden());

    Capturar("Pago a proveedor", "20");
    Modal()->spdbtnAceptarDeposito->click();

    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_EQ(bd.Filas("SELECT IdTipoSkim, Importe FROM IdsSkims WHERE IdSkim = 2"),
        QStringList { "1|20" });
    // The rate panel and the quick keys take turns: with a rate the keys are there and the panel
    // is hidden, without one it is the other way round.
    EXPECT_EQ(ventana.RecValorTipoCambio->isHidden(), GetParam().tasaHoy);
    EXPECT_EQ(agil->layTeclasRapidasVentaAgil->isHidden(), !GetParam().tasaHoy);
    if (!GetParam().tasaHoy) {
        // The same panel serves the cash dialog, where its title is "Manejo de Efectivo"; here the
        // title shows that the rate is asked for the customer.
        EXPECT_EQ(ventana.RecValorTipoCambio->lblTituloTipoCambio->text(), "Cliente");
        EXPECT_EQ(ventana.RecValorTipoCambio->lblClaveMonedaTipoCambio->text(), "USD");
    } else
        EXPECT_TRUE(ventana.TabControl1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Casos, SkimVentaAgilTest, ::testing::ValuesIn(CasosSkimAgil), NombreCaso);

TEST_F(ModalSkimsGuiTest, ElBotonDeLaVentaLlevaSuAtajo)
{
    // The & gives the button its Alt+D shortcut, while the separate label carries the plain text.
    EXPECT_EQ(ventana.tbitemMainPos->DepositoRetiro.Boton->text(), "&Depósito/Retiro");
    EXPECT_EQ(ventana.tbitemMainPos->DepositoRetiro.Etiqueta->text(), "Depósito/Retiro");
}

// Turns on the manager's authorisation for deposits and withdrawals over an open shift with 100 in
// the drawer. One movement is therefore stored from the start: a count of 1 means that the attempt
// was refused, 2 that it was accepted.
class ModalSkimsGerenteTest : public ModalSkimsGuiTest {
protected:
    void SetUp() override
    {
        ModalSkimsGuiTest::SetUp();
        // The space at the start is part of the setting's name as it is inserted here.
        bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                    "(' SolicitarAutorizacionRetirosDepositos', '-1', 1)");
        TurnoConDeposito(100);
    }
};

// With no row in IdsUsuariosGerente there is nobody to choose, so the list is hidden and the key
// of the warehouse is enough. Keys are stored as CifrarTexto gives them and typed in plain text.
TEST_F(ModalSkimsGerenteTest, SinGerentesPideSoloLaClaveDelAlmacen)
{
    bd.Ejecutar(QString("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (5, "
                        "'Centro', '%1')")
                    .arg(CifrarTexto("almacen5")));
    ventana.spdbtnDepositoRetiroClick();
    EXPECT_EQ(Modal()->recDatosDepositos->height(), 360);
    EXPECT_TRUE(Modal()->laycbGerenteDeposito->isHidden());

    Capturar("Pago a proveedor", "10");
    Modal()->edtClaveGerenteDeposito->setText("almacen5");
    Modal()->spdbtnAceptarDeposito->click();

    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsSkims"), QStringList { "2" });
}

// Goes through the refusals in order, no manager chosen and then a wrong key, and ends with the
// right key in the same dialog.
TEST_F(ModalSkimsGerenteTest, ClaveIncorrectaConservaElModal)
{
    bd.Ejecutar(QString("INSERT INTO IdsUsuariosGerente (Usuario, Clave) VALUES ('luis', '%1')")
                    .arg(CifrarTexto("Gerente1")));
    ventana.spdbtnDepositoRetiroClick();
    EXPECT_EQ(Modal()->recDatosDepositos->height(), 420);

    Capturar("Pago a proveedor", "10");
    Modal()->spdbtnAceptarDeposito->click();
    // A missing choice is reported inside the dialog, a wrong key with a message of its own.
    EXPECT_EQ(Modal()->lblErrorDeposito->text(), "Debe seleccionar un Gerente");

    // "luis" is the one manager stored, so he is at index 0.
    Modal()->cbGerenteDeposito->setCurrentIndex(0);
    Modal()->edtClaveGerenteDeposito->setText("otra");
    Modal()->spdbtnAceptarDeposito->click();
    EXPECT_EQ(mensajes.Textos(), QStringList { "La clave es incorrecta" });
    EXPECT_FALSE(Modal()->isHidden());
    // The captured amount outlives the wrong key, so the user only has to correct the key.
    EXPECT_EQ(Modal()->edtImporteDeposito->text(), "10");
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsSkims"), QStringList { "1" });

    Modal()->edtClaveGerenteDeposito->setText("Gerente1");
    Modal()->spdbtnAceptarDeposito->click();
    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsSkims"), QStringList { "2" });
}

// Opening the register with a manager's authorisation: Enter in the key field accepts, as the
// amount's Enter does. The warehouse key "almacen5" authorises; a wrong one keeps the dialog.
TEST_F(ModalSkimsGuiTest, AbrirCajaSeAceptaConEnterEnLaClave)
{
    // The setting is inserted here because ModalSkimsGerenteTest also opens a shift, and with one
    // open the dialog would not be "Abrir Caja".
    bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                "(' SolicitarAutorizacionRetirosDepositos', '-1', 1)");
    bd.Ejecutar(QString("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (5, "
                        "'Centro', '%1')")
                    .arg(CifrarTexto("almacen5")));
    RevisarCajaAntesDeVender();
    ASSERT_FALSE(Modal()->isHidden());
    ASSERT_EQ(Modal()->lblTituloDeposito->text(), "Abrir Caja");
    Capturar("Fondo inicial", "500");
    QLineEdit* clave = Modal()->edtClaveGerenteDeposito;
    clave->setFocus();

    QTest::keyClicks(clave, "otra");
    QTest::keyClick(clave, Qt::Key_Return);
    EXPECT_EQ(mensajes.Textos(), QStringList { "La clave es incorrecta" });
    EXPECT_FALSE(Modal()->isHidden());

    // Emptied first, so that the right key is not typed after a leftover of the wrong one.
    clave->clear();
    QTest::keyClicks(clave, "almacen5");
    QTest::keyClick(clave, Qt::Key_Return);

    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_EQ(bd.Filas("SELECT IdTurno, Importe FROM IdsSkims"), QStringList { "1|500" });
}

// Wrong manager keys count once for the station: five in the cash cut's manager dialog make
// "Depósito/Retiro" wait as well, even for its right key, and a wrong key there counts on. Each
// wrong key is logged with its place, never with its text.
TEST_F(ModalSkimsGerenteTest, LasClavesErroneasDelCorteHacenEsperarAlDeposito)
{
    const qint64 arranque = 9000000;
    // The waits are measured on a monotonic clock in milliseconds. Fixing it lets the test jump
    // over the 30 seconds without sleeping.
    const TRelojMonotonoFijo reloj(arranque);
    bd.Ejecutar(QString("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (5, "
                        "'Centro', '%1')")
                    .arg(CifrarTexto("almacen5")));
    ventana.DialogosGerente->AbrirDialogoPantalla(TDialogosGerente::CorteCaja);
    TPanelClaveGerente* corte = ventana.DialogosGerente->recfondoModoGerente;
    // Five wrong keys start the wait. They are entered in the cash cut's panel, so the dialog
    // tested below has not had a single failure of its own.
    for (int intento = 1; intento <= 5; ++intento) {
        corte->Clave->setText("Zq9x");
        corte->Aceptar->click();
    }
    corte->Cancelar->click();

    ventana.spdbtnDepositoRetiroClick();
    Capturar("Pago a proveedor", "10");
    Modal()->edtClaveGerenteDeposito->setText("almacen5");
    Modal()->spdbtnAceptarDeposito->click();
    // The list holds this one message, so the five failures in the other panel did not go through
    // mensajes.
    EXPECT_EQ(mensajes.Textos(),
        QStringList { "Demasiadas claves incorrectas. Intente de nuevo en 30 segundos." });
    EXPECT_FALSE(Modal()->isHidden());
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsSkims"), QStringList { "1" });

    // After the 30 s the sixth wrong key, here, doubles the wait to 60 s.
    FijarRelojMonotono(arranque + 30000);
    Modal()->edtClaveGerenteDeposito->setText("W7yv");
    Modal()->spdbtnAceptarDeposito->click();
    // The right key is refused again, now because of the wait that the sixth failure started.
    Modal()->edtClaveGerenteDeposito->setText("almacen5");
    Modal()->spdbtnAceptarDeposito->click();
    // mid(1) skips the message already checked above.
    EXPECT_EQ(mensajes.Textos().mid(1),
        QStringList({ "La clave es incorrecta",
            "Demasiadas claves incorrectas. Intente de nuevo en 60 segundos." }));

    const QString log = bd.LogOperaciones();
    // Five failures in the cash cut and one here make 6. The two attempts refused during a wait
    // are not logged as wrong keys.
    EXPECT_EQ(log.count("Clave gerente incorrecta. "), 6) << log.toStdString();
    EXPECT_EQ(log.count("pantalla: Depósito/Retiro"), 1) << log.toStdString();
    EXPECT_FALSE(log.contains("Zq9x"));
    EXPECT_FALSE(log.contains("W7yv"));
}

}

namespace {

// One way of pressing the button from the keyboard. The Enter of the numeric pad is a key of its
// own for Qt and arrives with the keypad modifier.
struct CasoTeclaGemelo : CasoTabla {
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
};

const CasoTeclaGemelo CasosTeclaGemelo[] = {
    { { "Enter" }, Qt::Key_Return, Qt::NoModifier },
    { { "EnterDelTeclado" }, Qt::Key_Enter, Qt::KeypadModifier },
    { { "Espacio" }, Qt::Key_Space, Qt::NoModifier },
};

class GemeloSkimsTest : public ModalSkimsGuiTest,
                        public ::testing::WithParamInterface<CasoTeclaGemelo> { };

// The key held down on the accept twin of the open-register dialog: it stores the opening once,
// its repeats do nothing more.
TEST_P(GemeloSkimsTest, LaTeclaSostenidaAceptaUnaVez)
{
    const CasoTeclaGemelo& caso = GetParam();
    ventana.show();
    ventana.activateWindow();
    // hasFocus is true only in the active window, so this test shows the window and waits for the
    // system to activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    RevisarCajaAntesDeVender();
    ASSERT_FALSE(Modal()->isHidden());
    Capturar("Fondo inicial", "500");
    QPushButton* gemelo = Modal()->btnFocusAceptarRetiro;
    gemelo->setFocus();
    ASSERT_TRUE(gemelo->hasFocus());
    // The simulated repeats carry the text that the real key would give, a blank or a carriage
    // return.
    const QString texto = caso.tecla == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");

    QTest::keyPress(gemelo, caso.tecla, caso.modificadores);
    // Imitates a key held down as pairs of press and release marked as automatic repeats.
    // sendEvent delivers them straight to the button, even if the dialog has already closed.
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repetida(QEvent::KeyPress, caso.tecla, caso.modificadores, texto, true);
        QCoreApplication::sendEvent(gemelo, &repetida);
        QKeyEvent suelta(QEvent::KeyRelease, caso.tecla, caso.modificadores, texto, true);
        QCoreApplication::sendEvent(gemelo, &suelta);
    }
    // The true release comes last, since a button may act on the release, as Qt's own do with the
    // space bar.
    QTest::keyRelease(gemelo, caso.tecla, caso.modificadores);

    EXPECT_TRUE(Modal()->isHidden());
    // A repeat that was accepted again would leave a second deposit or a second shift.
    EXPECT_EQ(bd.Filas("SELECT IdTurno, Importe FROM IdsSkims"), QStringList { "1|500" });
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsTurnos"), QStringList { "1" });
}

INSTANTIATE_TEST_SUITE_P(Casos, GemeloSkimsTest, ::testing::ValuesIn(CasosTeclaGemelo), NombreCaso);

}
