/*
 * Chooses entries of the side menu, by tree item or by Ctrl key, and checks which page opens,
 * which message refuses the choice and what happens to the drawer, the session and the manager
 * mode. The first fixture plants a company, a warehouse and a sale register, starts a session on
 * them and collects the messages shown. The second builds on it with an active window and a filled
 * menu, because key presses depend on focus. Tests that alter what the session was started with
 * call Sesion again before choosing an entry.
 */
#include "shell/login/SeleccionPantalla.h"

#include "core/Configuracion.h"
#include "core/EstacionPrueba.h"
#include "core/Sesion.h"
#include "core/manager/ModoGerente.h"
#include "core/settings/ContextoVenta.h"
#include "platform/ui/FondoFlotante.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "screens/DialogosGerente.h"
#include "screens/ModalSkims.h"
#include "screens/PaginaAgregarCliente.h"
#include "screens/PaginaAltaClientes.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelClaveGerente.h"
#include "shell/login/CajonMenu.h"
#include "shell/login/PaginaLogin.h"
#include "shell/login/PaginaLogin2.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/utilities/PaginaUtilerias.h"
#include "shell/utilities/PanelesUtilerias.h"
#include "support/SesionPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

class SeleccionPantallaTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // A company of type 2 without global invoicing: its sales take the invoice pair.
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, Nombre, IdTipoLicencia, FacturacionGlobal) "
                    "VALUES (1, 'Uno', 2, 0)");
        // The key is stored in the form CifrarTexto gives, while AbrirModoGerente types it plain;
        // both must come from the same text or the manager mode won't open.
        bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, IdEmpresa, ClaveGerente) VALUES "
                    "(3, 'Centro', 1, '"
            + CifrarTexto("A1") + "')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, TipoCaja, IdEmpresa, "
                    "IdAlmacen, Almacen, Usuario, SerieFactura, FolioFactura) VALUES (1, 'Caja "
                    "1', 1, 1, 3, 'Centro', 'juan', 'A', '1')");
        // Runs after the inserts because the session refers to "Centro" and "Caja 1" by name.
        Sesion();
        // Shown on purpose: the tests that expect a hidden drawer would prove nothing if it
        // started hidden.
        ventana.MenuTovanel->show();
    }

    // Juan's session on company 1's sale register "Caja 1" of warehouse 3 "Centro" (invoice pair
    // A 1), with that return register.
    void Sesion(const QString& cajaDevolucion = {}) const
    {
        TDatosConfiguracion pagina;
        pagina.Almacen = "Centro";
        pagina.CajaVenta = "Caja 1";
        pagina.CajaDevolucion = cajaDevolucion;
        IniciarSesionPrueba(1, pagina);
    }

    // Adds the entry to the menu and chooses it, as a click in the tree does.
    void Elegir(const QString& caption)
    {
        // The tree owns the item through the parent argument. A new item for each choice makes the
        // current item really change, even when the same caption is chosen twice in a row.
        auto* item = new QTreeWidgetItem(ventana.treViewMenu, { caption });
        ventana.treViewMenu->setCurrentItem(item);
    }

    QWidget* Pagina() const { return ventana.TabControl1->currentWidget(); }

    // The manager key of warehouse 3, where "Caja 1" is, typed in the manager dialog of the cash
    // cut opens the manager mode.
    void AbrirModoGerente() const
    {
        ventana.DialogosGerente->AbrirDialogoPantalla(TDialogosGerente::CorteCaja);
        TPanelClaveGerente* panel = ventana.DialogosGerente->recfondoModoGerente;
        panel->Clave->setText("A1");
        panel->Aceptar->click();
        // ASSERT_TRUE needs a function returning void and leaves only this helper; the calling
        // test continues with the failure recorded.
        ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    }

    // As a member it exists before SetUp runs and until the test ends, so comparing its whole list
    // with an empty one also catches messages that no step was expected to raise.
    ContestadorMensajes mensajes;
};

TEST_F(SeleccionPantallaTest, LasEntradasAbrenSuPaginaSinImportarMayusculas)
{
    // The captions vary in case: "UTILERÍAS" must reach the same page as "Utilerías", so the
    // comparison has to fold the accented Í as well as the plain letters.
    const std::pair<const char*, QWidget*> casos[] = {
        { "Configuración", static_cast<QWidget*>(ventana.tbitemConfPrincipal) },
        { "UTILERÍAS", static_cast<QWidget*>(ventana.tbItemUtilerias) },
        { "historial de ventas", static_cast<QWidget*>(ventana.tbitemBusquedaArticulos) },
        { "Corte de Caja", static_cast<QWidget*>(ventana.tbItemCorteCaja) },
        { "Nuevo Cliente", static_cast<QWidget*>(ventana.tbItemAgregarCliente) },
        { "Catálogo de Clientes", static_cast<QWidget*>(ventana.tbItemAltaClientes) },
    };
    for (const auto& [caption, pagina] : casos) {
        SCOPED_TRACE(caption);
        // Page and drawer are reset on each turn; otherwise the state left by the previous caption
        // could satisfy the checks of the next.
        ventana.TabControl1->setCurrentWidget(ventana.tbiLogin2);
        ventana.MenuTovanel->show();
        Elegir(QString::fromUtf8(caption));
        EXPECT_EQ(Pagina(), pagina);
        EXPECT_TRUE(ventana.MenuTovanel->isHidden());
        EXPECT_TRUE(ventana.treViewMenu->selectedItems().isEmpty());
    }
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(SeleccionPantallaTest, LasEntradasDeClientesEmpiezanSinElClienteAbierto)
{
    bd.Ejecutar("INSERT INTO IdsClientes (ID, NumeroCliente, RFCCliente, RazonSocial, Estatus, "
                "PrecioProducto, IdEmpresa) VALUES (7, 'C007', 'XAXX010101000', 'Lupita', "
                "'Activo', 3, 1)");
    TPaginaAgregarCliente* forma = ventana.tbItemAgregarCliente;
    TPaginaAltaClientes* lista = ventana.tbItemAltaClientes;
    for (const char* caption : { "Nuevo Cliente", "Catálogo de Clientes" }) {
        SCOPED_TRACE(caption);
        // Leaves a search text that "C007" doesn't match, so the visible row checked at the end
        // proves that the filter was cleared along with the box.
        lista->SearchBoxListView1->setText("C9");
        forma->ListView1ItemClickEx("C007");
        ASSERT_EQ(forma->spdbtnAceptarAgregarCliente->text(), "Modificar");
        // Shows the form the validation of an empty client, so that there is a previous state for
        // the empty message label below to rule out.
        forma->MostrarValidacion(ValidarCamposCliente(TDatosCliente()));
        Elegir(QString::fromUtf8(caption));
        EXPECT_EQ(forma->spdbtnAceptarAgregarCliente->text(), "Guardar");
        EXPECT_EQ(forma->edtRazonSocialClienteAgregar->text(), "");
        EXPECT_EQ(forma->lblMensajeObligatorios->text(), "");
        EXPECT_FALSE(forma->spdbtnBajaCliente->isEnabled());
    }
    // The loop ends on "Catálogo de Clientes", so the list is the page left open, with the one
    // planted client in it.
    EXPECT_EQ(Pagina(), lista);
    EXPECT_EQ(lista->SearchBoxListView1->text(), "");
    ASSERT_EQ(lista->ListView1->count(), 1);
    EXPECT_EQ(lista->ListView1->item(0)->text(), "C007");
    EXPECT_FALSE(lista->ListView1->item(0)->isHidden());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(SeleccionPantallaTest, SinSerieYFolioDeVentaSoloCierraSesion)
{
    bd.Ejecutar("UPDATE idsInformacionVendedor SET SerieFactura = NULL, FolioFactura = NULL");
    // Starts the session again so that it works with the register row that now lacks its invoice
    // series and folio.
    Sesion();
    for (const char* caption : { "Inicio", "Configuración", "Utilerías", "Corte de Caja",
             "Venta Ágil", "Nueva Devolución" }) {
        SCOPED_TRACE(caption);
        Elegir(QString::fromUtf8(caption));
        EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbiLogin2));
        // This refusal is silent and keeps the drawer open, unlike an unknown caption, which
        // closes it. Clearing the selection leaves no refused entry highlighted.
        EXPECT_FALSE(ventana.MenuTovanel->isHidden());
        EXPECT_TRUE(ventana.treViewMenu->selectedItems().isEmpty());
    }
    EXPECT_EQ(mensajes.Textos(), QStringList());

    // Signing out must still work in this state, or the user would have no way out of a session
    // that can't open anything.
    Elegir(QStringLiteral("Cerrar Sesión"));
    EXPECT_EQ(ventana.treViewMenu->topLevelItemCount(), 0);
    EXPECT_TRUE(ventana.MenuTovanel->isHidden());
}

TEST_F(SeleccionPantallaTest, InicioSinCajaDeVentaSeRehusaYNoCambiaDePagina)
{
    for (const char* numeroCaja : { "NULL", "''" }) {
        SCOPED_TRACE(numeroCaja);
        // Also removes the row that the previous turn inserted, so the two cases don't mix.
        bd.Ejecutar("DELETE FROM IdsConfiguracion");
        // The NULL turn inserts nothing and so tests a missing row; the other turn tests a row
        // that names no register. Both must end in the same refusal, hence the two equal messages
        // below.
        if (QByteArray(numeroCaja) != "NULL")
            bd.Ejecutar(QStringLiteral("INSERT INTO IdsConfiguracion (Usuario, NumeroCaja) VALUES "
                                       "('juan', %1)")
                            .arg(numeroCaja));
        Elegir(QStringLiteral("Inicio"));
        EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbiLogin2));
    }
    EXPECT_EQ(mensajes.Textos(),
        QStringList(
            { "No cuenta con caja de venta asignada", "No cuenta con caja de venta asignada" }));
}

TEST_F(SeleccionPantallaTest, NuevaVentaSinSerieFolioDeLaCajaSeRehusa)
{
    // The flag changes after the session has started and counts without another call to Sesion, so
    // it is the current row that decides. With '1' in its place the sale page opens.
    bd.Ejecutar("UPDATE idsInformacionVendedor SET UsaSerieFolio = '0' WHERE Caja = 'Caja 1'");

    Elegir(QStringLiteral("Nueva Venta"));

    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbiLogin2));
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "El usuario no cuenta con serie y folios asignados para ventas" }));
}

TEST_F(SeleccionPantallaTest, InicioConCajaMuestraLaVenta)
{
    bd.Ejecutar("UPDATE idsInformacionVendedor SET UsaSerieFolio = '1' WHERE Caja = 'Caja 1'");

    Elegir(QStringLiteral("Inicio"));

    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbitemMainPos));
}

TEST_F(SeleccionPantallaTest, DevolucionSinCajaDeDevolucionesSeRehusa)
{
    // The default session has no return register. Both entries need one, and each choice adds its
    // own message, so the expected list holds the text twice.
    Elegir(QStringLiteral("Nueva Devolución"));
    Elegir(QStringLiteral("Historial de Devoluciones"));

    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbiLogin2));
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "No cuenta con caja de devoluciones asignada",
            "No cuenta con caja de devoluciones asignada" }));
}

TEST_F(SeleccionPantallaTest, NuevaDevolucionListaLosAlmacenesConElDeLaCajaElegido)
{
    // The return register belongs to warehouse 4 while the sale register belongs to warehouse 3,
    // which lets the last check tell whose warehouse gets selected.
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, TipoCaja, IdAlmacen, Almacen, "
                "UsaSerieFolio, IdEmpresa, SerieVenta, FolioVenta) VALUES (5, 'Dev 1', 2, 4, "
                "'Norte', '-1', 1, 'DV', '7')");
    Sesion("Dev 1");
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, IdEmpresa) VALUES (4, 'Norte', 1)");
    // A leftover item: the count of 2 below holds only if the box is emptied before the warehouses
    // are loaded.
    ventana.tbDevoluciones->cmbAlmacenesDevolucion->addItem("Viejo");

    Elegir(QStringLiteral("Nueva Devolución"));

    ASSERT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbDevoluciones));
    const QComboBox* almacenes = ventana.tbDevoluciones->cmbAlmacenesDevolucion;
    ASSERT_EQ(almacenes->count(), 2);
    EXPECT_EQ(almacenes->itemText(0), "Centro");
    EXPECT_EQ(almacenes->itemText(1), "Norte");
    // "Norte" is the warehouse of the return register "Dev 1"; "Centro" here would mean that the
    // sale register had been used.
    EXPECT_EQ(almacenes->currentText(), "Norte");
}

TEST_F(SeleccionPantallaTest, VentaAgilEnCajaQueNoEsAgilSeRehusa)
{
    // "Caja 1" as SetUp plants it isn't set up for this kind of sale, so the entry is refused with
    // a message and the page stays.
    Elegir(QStringLiteral("Venta Ágil"));

    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbiLogin2));
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "La caja seleccionada no está configurada para venta ágil." }));
}

TEST_F(SeleccionPantallaTest, CerrarSesionMarcaLaFilaYVuelveAlLogin)
{
    // A second active user, whose row must come through unchanged: "ana|1|0" below shows that
    // signing out touches only the row of the user who leaves.
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Activo, CierreNormal) VALUES ('ana', 1, "
                "0)");
    ventana.tbitemLoginPage->EditUsuario->setText(" Juan ");
    ventana.tbitemLoginPage->EditPass->setText("secreta");
    // Disabled beforehand so that the later check proves that signing out enables the box for the
    // next user.
    ventana.tbitemLoginPage->EditUsuario->setEnabled(false);
    ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
    AbrirModoGerente();
    // Code 3 stands for the cash cut screen opened by the helper; it must be back at 0 after
    // signing out.
    ASSERT_EQ(ventana.DialogosGerente->Modo.CodigoPantallaGerente(), 3);
    // A second item that could become current while the tree is being emptied. The checks below
    // make sure that it isn't acted on as if the user had chosen it.
    new QTreeWidgetItem(ventana.treViewMenu, { QStringLiteral("Inicio") });

    Elegir(QStringLiteral("Cerrar Sesión"));

    // Each row reads user, active, normal close, so juan goes to "0|1": no longer active and
    // closed normally.
    EXPECT_EQ(bd.Filas("SELECT Usuario, Activo, CierreNormal FROM IdsConfiguracion ORDER BY 1"),
        QStringList({ "ana|1|0", "juan|0|1" }));
    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbiLogin2));
    EXPECT_EQ(ventana.treViewMenu->topLevelItemCount(), 0);
    EXPECT_EQ(ventana.tbitemLoginPage->EditPass->text(), "");
    EXPECT_TRUE(ventana.tbitemLoginPage->EditUsuario->isEnabled());
    // The emptied menu opened no entry: "Inicio" would start a sale behind the log-in page.
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_EQ(ventana.DialogosGerente->Modo.CodigoPantallaGerente(), 0);
    EXPECT_TRUE(ventana.trectToolbar->isHidden());
}

TEST_F(SeleccionPantallaTest, UnaEntradaDesconocidaSoloCierraElMenu)
{
    // No page answers to this caption. The choice raises no page change but still hides the
    // drawer, so a menu row without a page can't leave it stuck open.
    Elegir(QStringLiteral("Facturación"));

    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbiLogin2));
    EXPECT_TRUE(ventana.MenuTovanel->isHidden());
}

TEST_F(SeleccionPantallaTest, UtileriasMuestraLaCarpetaDeLaBase)
{
    // The stored value has blanks at both ends. The page must show it without them and keep the
    // final slash, so "  X/datos/ " becomes "X/datos/".
    EscribirValorConfiguracion("RUTABD", "  " + bd.Carpeta() + "/datos/ ");

    Elegir(QStringLiteral("Utilerías"));

    EXPECT_EQ(ventana.tbItemUtilerias->edtUbicacionBDLocal->text(), bd.Carpeta() + "/datos/");
}

TEST_F(SeleccionPantallaTest, ElMenuTerminaElModoGerente)
{
    int cierres = 0;
    // Replaces the close callback of the cash cut screen with a counter. It holds the local
    // variable by reference, so it is valid only while this test body runs.
    ventana.DialogosGerente->Pantallas[TDialogosGerente::CorteCaja].Cerrar = [&] { ++cierres; };
    AbrirModoGerente();

    Elegir(QStringLiteral("Corte de Caja"));

    // Exactly one call: choosing an entry has to end the mode through the screen's own callback,
    // and must not run it twice.
    EXPECT_EQ(cierres, 1);
    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
}

// A manager key on the utilities unlocks "Buscar" as manager mode (after the database status it
// shows is closed): the toolbar shows it while it is open, and the next menu entry locks it
// again, so the page comes back locked.
TEST_F(SeleccionPantallaTest, ElDesbloqueoDeUtileriasEsModoGerenteYElMenuLoCierra)
{
    TPaginaUtilerias* utilerias = ventana.tbItemUtilerias;
    Elegir(QStringLiteral("Utilerías"));
    ASSERT_FALSE(utilerias->recBuscarDirBD->isEnabled());
    // The button opens the same key panel that the cash cut uses, so the key is typed in the
    // shared dialog and not on the page itself.
    utilerias->spdbtnModoGerenteUtilerias->click();
    TPanelClaveGerente* panel = ventana.DialogosGerente->recfondoModoGerente;
    panel->Clave->setText("A1");
    panel->Aceptar->click();
    ASSERT_FALSE(utilerias->recFondoEstatusBD->isHidden());
    utilerias->recFondoEstatusBD->spdbtnCerrarEstatusBD->click();
    // Enabled only now, after the status panel is closed; the asserts up to here set the stage for
    // the checks on the toolbar.
    ASSERT_TRUE(utilerias->recBuscarDirBD->isEnabled());
    EXPECT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_FALSE(ventana.DialogosGerente->lytModoGerente->isHidden());
    EXPECT_EQ(ventana.DialogosGerente->RellenoToolbar(), TDialogosGerente::RellenoGerente);

    ventana.MenuTovanel->show();
    // Leaves for another page and comes back, because the lock has to be seen on the return. The
    // drawer is shown before each choice, as the previous one hid it.
    Elegir(QStringLiteral("Corte de Caja"));
    ventana.MenuTovanel->show();
    Elegir(QStringLiteral("Utilerías"));

    EXPECT_EQ(Pagina(), utilerias);
    EXPECT_FALSE(utilerias->recBuscarDirBD->isEnabled());
    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_TRUE(ventana.DialogosGerente->lytModoGerente->isHidden());
    EXPECT_EQ(ventana.DialogosGerente->RellenoToolbar(), TDialogosGerente::RellenoNormal);
}

// The window shown and active, as a cashier has it, with the menu of these entries.
class AtajosMenuTest : public SeleccionPantallaTest {
protected:
    void SetUp() override
    {
        SeleccionPantallaTest::SetUp();
        // The base fixture shows the drawer; the keys are tested with it closed.
        ventana.MenuTovanel->hide();
        ventana.show();
        ventana.activateWindow();
        // Focus and shortcuts work only in the active window. If activation fails, this fatal
        // failure in SetUp makes GoogleTest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        for (const char* entrada : { "Historial de Ventas", "Corte de Caja", "Configuración",
                 "Utilerías", "Catálogo de Clientes", "Cerrar Sesión" })
            new QTreeWidgetItem(ventana.treViewMenu, { QString::fromUtf8(entrada) });
        ventana.TabControl1->setCurrentWidget(ventana.tbiLogin2);
        // Starts in a text box, the hardest place for a shortcut: the key has to reach the menu
        // without being typed into the box.
        ventana.tbiLogin2->edtUsr->setFocus();
    }

    // Ctrl with the letter typed where the focus is.
    void Pulsar(char letra)
    {
        // Falls back to the window when nothing has focus, so the key is always sent to some
        // widget.
        QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : &ventana;
        // Takes lower-case letters a to z only: 'h' is 7 places after 'a', which gives Key_A + 7,
        // that is Key_H.
        QTest::keyClick(foco, Qt::Key(Qt::Key_A + (letra - 'a')), Qt::ControlModifier);
    }
};

TEST_F(AtajosMenuTest, CadaTeclaAbreLaPaginaDeSuEntrada)
{
    const std::pair<char, QWidget*> casos[] = {
        { 'h', ventana.tbitemBusquedaArticulos },
        { 't', ventana.tbItemCorteCaja },
        { 'o', ventana.tbitemConfPrincipal },
        { 'u', ventana.tbItemUtilerias },
        { 'l', ventana.tbItemAltaClientes },
    };
    for (const auto& [letra, pagina] : casos) {
        SCOPED_TRACE(letra);
        ventana.TabControl1->setCurrentWidget(ventana.tbiLogin2);
        // The page opened on the previous turn may have taken the focus, so it is put back before
        // each key.
        ventana.tbiLogin2->edtUsr->setFocus();
        Pulsar(letra);
        EXPECT_EQ(Pagina(), pagina);
        EXPECT_TRUE(ventana.treViewMenu->selectedItems().isEmpty());
    }
    // The typed letter went nowhere else.
    EXPECT_EQ(ventana.tbiLogin2->edtUsr->text(), "");
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// Keys of entries the menu lacks (the user's permissions) and keys behind a dialog do nothing.
TEST_F(AtajosMenuTest, SinLaEntradaOTrasUnDialogoNoHaceNada)
{
    Pulsar('d');
    // Ctrl + G belongs to "Venta Ágil", which SetUp leaves out of the tree.
    Pulsar('g');
    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbiLogin2));

    QWidget* panel = ventana.tbitemMainPos->trectImprimeRemisionTicket;
    ventana.MostrarModal(panel);
    // The same key is sent with the panel open and again after it closes; since nothing else
    // differs, the modal alone accounts for the first press being ignored.
    Pulsar('h');
    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbiLogin2));
    ventana.OcultarModal(panel);
    Pulsar('h');
    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbitemBusquedaArticulos));
}

// Signing out with its key leaves the user box ready for the next cashier.
TEST_F(AtajosMenuTest, CerrarSesionDejaElFocoEnElUsuario)
{
    // Begins with the focus on another page, so finding it in the user box at the end is the work
    // of signing out.
    ventana.TabControl1->setCurrentWidget(ventana.tbitemConfPrincipal);
    ventana.tbitemConfPrincipal->setFocus();

    Pulsar('q');

    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbiLogin2));
    EXPECT_EQ(QApplication::focusWidget(), ventana.tbiLogin2->edtUsr);
}

// With no open shift the cash gate asks for the till's opening, which has no Cancel: it blocks
// selling, not leaving. The menu's keys still go elsewhere (the gate closes, nothing stored), Esc
// opens the menu over the gate, and an entry that sells asks for the opening again.
TEST_F(AtajosMenuTest, AbrirCajaBloqueaLaVentaPeroNoLaSalida)
{
    // Lets the register sell; with '0' the entry "Nueva Venta" is refused before the gate could
    // appear.
    bd.Ejecutar("UPDATE idsInformacionVendedor SET UsaSerieFolio = '1' WHERE Caja = 'Caja 1'");
    new QTreeWidgetItem(ventana.treViewMenu, { QStringLiteral("Nueva Venta") });
    TModalSkims* caja = ventana.recDepositos;
    ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
    ventana.AbrirModalDeposito();
    ASSERT_TRUE(caja->AbreCaja());
    ASSERT_EQ(caja->lblTituloDeposito->text(), "Abrir Caja");
    ASSERT_TRUE(caja->isAncestorOf(QApplication::focusWidget()));

    Pulsar('h');
    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbitemBusquedaArticulos));
    EXPECT_TRUE(caja->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    // The background must stop taking clicks together with the gate, otherwise the page just
    // opened would look usable but not respond.
    EXPECT_FALSE(ventana.trectFondoFlotante->HitTest());

    Pulsar('n');
    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbitemMainPos));
    ASSERT_TRUE(caja->AbreCaja()) << "a new sale asks for the opening again";
    EXPECT_FALSE(ventana.TabControl1->isEnabled());

    // Esc works as a toggle on the menu alone: the first press opens it, the second closes it, and
    // AbreCaja stays true after both because the gate can't be dismissed this way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The menu shows whether the station is online once its check answers.
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_TRUE(ventana.MenuTovanel->isVisible());
    EXPECT_TRUE(caja->AbreCaja());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(ventana.MenuTovanel->isHidden());
    EXPECT_TRUE(caja->AbreCaja());

    Pulsar('q');
    EXPECT_EQ(Pagina(), static_cast<QWidget*>(ventana.tbiLogin2));
    EXPECT_TRUE(caja->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), ventana.tbiLogin2->edtUsr);
    // Going through the gate several times without opening the till must leave no shift and no
    // cash movement behind.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsTurnos"), QStringList({ "0" }));
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsSkims"), QStringList({ "0" }));
}

// A click on the menu button lands on the gate's background: while the till waits for its
// opening it opens the menu over the gate; behind any other modal it does nothing.
TEST_F(AtajosMenuTest, ElBotonDelMenuAbreElMenuSobreAbrirCaja)
{
    // The toolbar parts are shown first because the button's position in the window is measured
    // next.
    ventana.trectToolbar->show();
    ventana.lytElementosToolBar->show();
    QPushButton* boton = ventana.CajonMenu->btnMuestraMenu;
    const QPoint centro = boton->mapTo(&ventana, boton->rect().center());
    // Clicks whatever widget is on top at that point, as a real mouse would. Sending the click
    // straight to the button would skip the background that covers it, which is the very thing
    // under test.
    const auto Clic = [this, &centro] {
        QWidget* bajo = ventana.childAt(centro);
        ASSERT_NE(bajo, nullptr);
        QTest::mouseClick(bajo, Qt::LeftButton, {}, bajo->mapFrom(&ventana, centro));
    };

    QWidget* otro = ventana.tbitemMainPos->trectImprimeRemisionTicket;
    ventana.MostrarModal(otro);
    Clic();
    EXPECT_TRUE(ventana.MenuTovanel->isHidden());
    ventana.OcultarModal(otro);

    ventana.AbrirModalDeposito();
    ASSERT_TRUE(ventana.recDepositos->AbreCaja());
    // Confirms that the background covers the button, so the click that follows tests the
    // background and not the button.
    ASSERT_EQ(ventana.childAt(centro), ventana.trectFondoFlotante);
    Clic();
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_TRUE(ventana.MenuTovanel->isVisible());
    // A point just inside the drawer. childAt returns the topmost widget there, so finding one of
    // the drawer's children proves the stacking order, which isVisible alone doesn't.
    const QPoint entrada = ventana.MenuTovanel->mapTo(&ventana, QPoint(20, 20));
    EXPECT_TRUE(ventana.MenuTovanel->isAncestorOf(ventana.childAt(entrada)))
        << "the menu lies above the gate's background";
    // A second click at the same spot closes the drawer again and leaves the gate waiting.
    Clic();
    EXPECT_TRUE(ventana.MenuTovanel->isHidden());
    EXPECT_TRUE(ventana.recDepositos->AbreCaja());
}

}
