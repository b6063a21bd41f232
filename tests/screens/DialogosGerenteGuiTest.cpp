/*
 * Drives the manager-key dialogs through real widgets on a shown window, backed by a test
 * database. The fixture stores a warehouse key and starts a session; a test then opens the screen
 * dialog or the sale dialog, types a key and accepts or cancels. The outcome is read from the
 * shared mode object, the toolbar, the page's controls and the operations log. Which key opens the
 * mode depends on the stored rows: the warehouse key works while there are no manager users, and
 * once one exists his name and his own key are needed. Callbacks set on the dialogs object let
 * several tests count what a screen is told to do.
 */
#include "screens/DialogosGerente.h"

#include "core/EstacionPrueba.h"
#include "core/manager/ModoGerente.h"
#include "platform/rtl/Reloj.h"
#include "screens/AyudaVentaAgil.h"
#include "screens/CajaClienteVenta.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelClaveGerente.h"
#include "shell/utilities/PaginaUtilerias.h"
#include "support/Casos.h"
#include "support/ConexionPrueba.h"
#include "support/SesionPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {

// Register 1 belongs to warehouse 3, whose manager key is "A1". No manager user is stored here, so
// a test that needs one inserts it before opening the dialog.
class DialogosGerenteTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        CargarMotorPrueba(1);
        // This row links the register to warehouse 3; without it the session would have no path to
        // the key stored below.
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, TipoCaja, "
                    "IdEmpresa) VALUES ('1', 'Caja 1', '3', 1, 1)");
        // The key goes into the table through CifrarTexto, so the tests type the plain "A1" while
        // the column holds its encrypted form.
        bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, "
                    "'Centro', '"
            + CifrarTexto("A1") + "')");
        IniciarSesionPrueba(1, "Caja 1");
        ventana.show();
        ventana.activateWindow();
        // QApplication::focusWidget() only reports a widget while the window is active, and
        // several tests compare it, so setup stops here if activation fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }

    TDialogosGerente* Gerente() const { return ventana.DialogosGerente; }
    // The screen dialog takes a screen code and serves several pages. The sale dialog below has
    // its own open and close calls and its own error wording.
    TPanelClaveGerente* Pantalla() const { return Gerente()->recfondoModoGerente; }
    TPanelClaveGerente* Venta() const { return Gerente()->trectModoGerente; }

    // Key events go through the field's normal input handling, which setText would bypass. They
    // insert into whatever is already there, so the field is cleared first; otherwise a second try
    // would be appended to the refused key.
    void Teclear(QLineEdit* edit, const QString& texto)
    {
        edit->clear();
        QTest::keyClicks(edit, texto);
    }
};

// The button does not run the check directly: it asks for the key first, and the accepted key both
// shows the status panel and leaves manager mode on.
TEST_F(DialogosGerenteTest, UtileriasConClaveValidaMuestraElEstatusDeLaBaseEnModoGerente)
{
    ventana.TabControl1->setCurrentWidget(ventana.tbItemUtilerias);
    ventana.tbItemUtilerias->spdbtnValidarEstatusBD->click();
    ASSERT_TRUE(Pantalla()->isVisible());
    // The tabs are disabled while the dialog is up, so the page behind it cannot be used until the
    // key is accepted or the dialog cancelled.
    EXPECT_FALSE(ventana.TabControl1->isEnabled());

    Teclear(Pantalla()->Clave, "A1");
    QTest::keyClick(Pantalla()->Clave, Qt::Key_Return);

    EXPECT_FALSE(Pantalla()->isVisible());
    EXPECT_TRUE(ventana.tbItemUtilerias->recFondoEstatusBD->isVisible());
    // The key also unlocked "Buscar": that is manager mode, and the toolbar says so.
    EXPECT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_FALSE(Gerente()->lytModoGerente->isHidden());
    // Accepting the key left the mode active, so it is closed with the code of the screen that
    // opened it.
    Gerente()->CerrarModoGerentePantalla(TDialogosGerente::Utilerias);
}

// An empty field and a wrong key get different messages, and neither closes the dialog nor runs
// the action that was waiting for the key.
TEST_F(DialogosGerenteTest, ClaveErroneaDejaElDialogoConSuMensaje)
{
    ventana.TabControl1->setCurrentWidget(ventana.tbItemUtilerias);
    ventana.tbItemUtilerias->spdbtnValidarEstatusBD->click();

    Pantalla()->Aceptar->click();
    EXPECT_EQ(Pantalla()->Error->text(), "Ingrese una clave válida");
    // The same letters as the stored "A1" in lower case: the comparison is case-sensitive.
    Teclear(Pantalla()->Clave, "a1");
    Pantalla()->Aceptar->click();

    EXPECT_EQ(Pantalla()->Error->text(), "¡La Clave gerente no es correcta!");
    EXPECT_TRUE(Pantalla()->isVisible());
    EXPECT_FALSE(ventana.tbItemUtilerias->recFondoEstatusBD->isVisible());

    // Cancelling must also enable the tabs again, or the window would stay locked with no dialog
    // on it.
    Pantalla()->Cancelar->click();
    EXPECT_FALSE(Pantalla()->isVisible());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
}

// Each manager-key dialog from the keyboard: Tab from the key reaches the "Aceptar" twin, whose
// Enter opens the mode; Space on the "Cancelar" twin closes the dialog.
TEST_F(DialogosGerenteTest, LosGemelosDeCadaDialogoAceptanYCancelan)
{
    // The buttons are given by object name because the same steps run on both panels, whose twins
    // are named differently.
    struct Caso {
        const char* nombre;
        std::function<void()> abrir;
        TPanelClaveGerente* panel;
        const char* aceptar;
        const char* cancelar;
    };
    const Caso casos[] = {
        { "Venta", [this] { Gerente()->spdbtnModoGerenteClick(); }, Venta(),
            "btnFocusAceptarModoGerente", "btnFocusCancelarModoGerente" },
        { "Pantalla", [this] { Gerente()->AbrirDialogoPantalla(TDialogosGerente::CorteCaja); },
            Pantalla(), "btnFocusAceptarClaveGerente", "btnFocusCancelarClaveGerente" },
    };
    ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.abrir();
        ASSERT_TRUE(caso.panel->isVisible());
        auto* cancelar = caso.panel->findChild<QPushButton*>(caso.cancelar);
        ASSERT_NE(cancelar, nullptr);
        // Focus is set directly here because only the button's reaction to Space is under test;
        // the way there by Tab is checked in the second half.
        cancelar->setFocus();
        QTest::keyClick(cancelar, Qt::Key_Space);
        EXPECT_FALSE(caso.panel->isVisible());
        EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());

        // Opening again after a cancel also shows that the cancelled dialog can be reused.
        caso.abrir();
        ASSERT_TRUE(caso.panel->isVisible());
        Teclear(caso.panel->Clave, "A1");
        QTest::keyClick(caso.panel->Clave, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), caso.aceptar);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(caso.panel->isVisible());
        EXPECT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
        // One close call ends the mode for either dialog. It has to be off before the next row,
        // whose first half expects it inactive after cancelling.
        Gerente()->spdbtnCerrarModoGerenteClick();
        ASSERT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    }
}

// Opening and accepting once must run the unlock callback once and send the visibility callback
// false, then true.
TEST_F(DialogosGerenteTest, ClaveValidaEnPantallaAbreElModoYCorreSuDesbloqueo)
{
    int desbloqueos = 0;
    std::vector<bool> teclas;
    Gerente()->Pantallas[TDialogosGerente::CorteCaja]
        = { [&] { ++desbloqueos; }, {}, [&](bool visible) { teclas.push_back(visible); }, {} };
    bd.Ejecutar("INSERT INTO IdsUsuariosGerente (Usuario, Clave) VALUES ('luis', '"
        + CifrarTexto("G1") + "')");

    Gerente()->AbrirDialogoPantalla(TDialogosGerente::CorteCaja);
    // The screen code is already set while the dialog waits for its key, before the mode is
    // active.
    EXPECT_EQ(ventana.DialogosGerente->Modo.CodigoPantallaGerente(), 3);
    EXPECT_FALSE(Pantalla()->LayoutUsuario->isHidden());
    // With manager users stored the name comes first, so focus starts on the user list rather than
    // on the key.
    EXPECT_EQ(QApplication::focusWidget(), Pantalla()->ComboUsuario);
    // No user is preselected; index 0 is luis, the only one stored.
    Pantalla()->ComboUsuario->setCurrentIndex(0);
    Teclear(Pantalla()->Clave, "G1");
    Pantalla()->Aceptar->click();

    EXPECT_EQ(desbloqueos, 1);
    EXPECT_EQ(teclas, std::vector<bool>({ false, true }));
    EXPECT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_FALSE(Gerente()->lytModoGerente->isHidden());
    EXPECT_EQ(Gerente()->RellenoToolbar(), TDialogosGerente::RellenoGerente);
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
}

// The warehouse key "A1" is refused here with no user chosen. PantallaGerenteTest covers the same
// key with luis selected.
TEST_F(DialogosGerenteTest, ConUsuariosGerenteLaClaveDelAlmacenNoBastaEnNingunaPantalla)
{
    bd.Ejecutar("INSERT INTO IdsUsuariosGerente (Usuario, Clave) VALUES ('luis', '"
        + CifrarTexto("G1") + "')");
    for (const int codigo : { TDialogosGerente::Devoluciones,
             TDialogosGerente::HistorialDevoluciones, TDialogosGerente::Utilerias }) {
        SCOPED_TRACE(codigo);
        Gerente()->AbrirDialogoPantalla(codigo);
        EXPECT_FALSE(Pantalla()->LayoutUsuario->isHidden());
        Teclear(Pantalla()->Clave, "A1");
        Pantalla()->Aceptar->click();

        EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
        EXPECT_TRUE(Pantalla()->isVisible());
        // The refused dialog stays open, so it is cancelled to let the next code start from a
        // closed one.
        Pantalla()->Cancelar->click();
    }
}

struct CasoPantallaGerente : CasoTabla {
    // Object name of the page, looked up with findChild; renaming the widget breaks the row at run
    // time, not at compile time.
    const char* pagina;
    const char* boton; // the screen's button that opens its key dialog
    bool venta; // the sale dialog rather than the screen dialog
};

// Utilerias has two rows because two of its buttons ask for the key: the manager mode one and the
// database status one.
const CasoPantallaGerente casosPantallaGerente[] = {
    { { "HistorialVentas" }, "tbitemBusquedaArticulos", "spdbtnModoGerenteHistorialVentas", false },
    { { "Devoluciones" }, "tbDevoluciones", "btnModoGerenteDevolucion", false },
    { { "CorteCaja" }, "tbItemCorteCaja", "spdbtnModoGerenteCorteCaja", false },
    { { "HistorialDevoluciones" }, "tbHistorialDevoluciones", "spdbtnModoGerenteDevolucion",
        false },
    { { "UtileriasModoGerente" }, "tbItemUtilerias", "spdbtnModoGerenteUtilerias", false },
    { { "UtileriasEstatusBD" }, "tbItemUtilerias", "spdbtnValidarEstatusBD", false },
    { { "Ventas" }, "tbitemMainPos", "spdbtnModoGerente", true },
};

class PantallaGerenteTest : public DialogosGerenteTest,
                            public ::testing::WithParamInterface<CasoPantallaGerente> { };

// With a manager user stored, every screen's own button loads the users into its dialog: the
// warehouse key is refused, the manager's key with his name opens.
TEST_P(PantallaGerenteTest, ConUsuariosGerenteLaClaveDelAlmacenSeRechaza)
{
    bd.Ejecutar("INSERT INTO IdsUsuariosGerente (Usuario, Clave) VALUES ('luis', '"
        + CifrarTexto("G1") + "')");
    auto* pagina = ventana.TabControl1->findChild<QWidget*>(GetParam().pagina);
    ASSERT_NE(pagina, nullptr) << GetParam().pagina;
    ventana.TabControl1->setCurrentWidget(pagina);
    TPanelClaveGerente* dialogo = GetParam().venta ? Venta() : Pantalla();
    auto* boton = pagina->findChild<QPushButton*>(GetParam().boton);
    ASSERT_NE(boton, nullptr) << GetParam().boton;

    boton->click();
    ASSERT_TRUE(dialogo->isVisible());
    EXPECT_FALSE(dialogo->LayoutUsuario->isHidden());
    Teclear(dialogo->Clave, "A1");
    dialogo->Aceptar->click();
    EXPECT_TRUE(dialogo->isVisible()) << "the warehouse key was accepted";
    // The missing user is reported before anything is said about the key.
    EXPECT_EQ(dialogo->Error->text(), "Seleccione un Usuario");
    // Only the user changes; the key is not typed again, so this try differs from the previous one
    // in the name alone.
    dialogo->ComboUsuario->setCurrentIndex(0);
    dialogo->Aceptar->click();
    EXPECT_TRUE(dialogo->isVisible()) << "the warehouse key was accepted for luis";
    // Only a non-empty text is required because the two dialogs word a wrong key differently: "¡La
    // Clave gerente no es correcta!" on screens, "La clave gerente no es correcta" on sales.
    EXPECT_FALSE(dialogo->Error->text().isEmpty());

    Teclear(dialogo->Clave, "G1");
    dialogo->Aceptar->click();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->Error->text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PantallaGerenteTest, ::testing::ValuesIn(casosPantallaGerente), NombreCaso);

TEST_F(DialogosGerenteTest, LaLineaDelLogNombraElTituloDeLaPagina)
{
    ventana.TabControl1->setCurrentWidget(ventana.tbItemCorteCaja);
    Gerente()->AbrirDialogoPantalla(TDialogosGerente::CorteCaja);
    Teclear(Pantalla()->Clave, "A1");
    Pantalla()->Aceptar->click();

    // No manager name was given, so the line carries the session's user, juan, followed by the
    // title of the current page.
    EXPECT_TRUE(bd.LogOperaciones().contains(
        "Se Abrió el modo gerente por el usuario: juan en Corte de Caja"))
        << bd.LogOperaciones().toStdString();
    Gerente()->CerrarModoGerentePantalla(TDialogosGerente::CorteCaja);
}

TEST_F(DialogosGerenteTest, UtileriasSoloCambiaLaCarpetaEnModoGerente)
{
    TPaginaUtilerias* utilerias = ventana.tbItemUtilerias;
    ventana.TabControl1->setCurrentWidget(utilerias);
    EXPECT_FALSE(utilerias->recBuscarDirBD->isEnabled());
    EXPECT_TRUE(utilerias->recCerrarGerenteUtilerias->isHidden());

    utilerias->spdbtnModoGerenteUtilerias->click();
    Teclear(Pantalla()->Clave, "A1");
    Pantalla()->Aceptar->click();
    // The mode button also runs the status check, so its panel has to be closed before going on
    // with the folder controls.
    EXPECT_TRUE(utilerias->recFondoEstatusBD->isVisible()) << "the status check ran";
    utilerias->recFondoEstatusBD->spdbtnCerrarEstatusBD->click();
    EXPECT_TRUE(utilerias->recBuscarDirBD->isEnabled());
    EXPECT_TRUE(utilerias->recModoGerenteUtilerias->isHidden());
    EXPECT_FALSE(utilerias->recCerrarGerenteUtilerias->isHidden());

    // The page's own close button ends the mode as well: the folder control is locked again, the
    // two buttons swap back and the screen code returns to 0.
    utilerias->spdbtnCerrarGerenteUtilerias->click();
    EXPECT_FALSE(utilerias->recBuscarDirBD->isEnabled());
    EXPECT_FALSE(utilerias->recModoGerenteUtilerias->isHidden());
    EXPECT_TRUE(utilerias->recCerrarGerenteUtilerias->isHidden());
    EXPECT_EQ(ventana.DialogosGerente->Modo.CodigoPantallaGerente(), 0);
}

// Five wrong keys are answered as such; the sixth try waits, whatever key it carries, until the
// delay passed on the monotonic clock; the date has no say. The log names user and screen,
// never the key.
TEST_F(DialogosGerenteTest, SeisClavesErroneasLaSextaEspera)
{
    const QDateTime inicio(QDate(2024, 3, 1), QTime(10, 0, 0));
    TRelojFijo reloj(inicio);
    // Milliseconds on the monotonic clock. The starting value does not matter, since only the
    // distance from it counts.
    const qint64 arranque = 7000000;
    TRelojMonotonoFijo monotono(arranque);
    ventana.TabControl1->setCurrentWidget(ventana.tbItemCorteCaja);
    ventana.tbItemCorteCaja->findChild<QPushButton*>("spdbtnModoGerenteCorteCaja")->click();
    for (int intento = 1; intento <= 5; ++intento) {
        SCOPED_TRACE(intento);
        Teclear(Pantalla()->Clave, "Zq9x");
        Pantalla()->Aceptar->click();
        EXPECT_EQ(Pantalla()->Error->text(), "¡La Clave gerente no es correcta!");
    }

    // This sixth try carries the right key and is still refused, so the wait is checked before the
    // key.
    Teclear(Pantalla()->Clave, "A1");
    Pantalla()->Aceptar->click();
    EXPECT_EQ(Pantalla()->Error->text(),
        "Demasiadas claves incorrectas. Intente de nuevo en 30 segundos.");
    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    // A date set a day ahead does not end the wait.
    FijarReloj(inicio.addDays(1));
    // 29,000 of the 30,000 ms have passed, which leaves the 1 second in the message, although the
    // date is already a day ahead.
    FijarRelojMonotono(arranque + 29000);
    Pantalla()->Aceptar->click();
    EXPECT_EQ(Pantalla()->Error->text(),
        "Demasiadas claves incorrectas. Intente de nuevo en 1 segundos.");

    // Exactly 30,000 ms is enough. "A1" is still in the field, and the try made at 29 seconds did
    // not start the wait again.
    FijarRelojMonotono(arranque + 30000);
    Pantalla()->Aceptar->click();
    EXPECT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    const QString log = bd.LogOperaciones();
    // Five lines, not six: the try refused by the wait is not logged as a wrong key. The manager's
    // name is blank because no manager user is stored, and the hour comes from the fixed date
    // clock.
    EXPECT_EQ(log.count("Clave gerente incorrecta. Usuario: juan, gerente: , pantalla: Corte de "
                        "Caja, hora: 01/03/2024 10:00:00"),
        5)
        << log.toStdString();
    EXPECT_FALSE(log.contains("Zq9x"));
    Gerente()->CerrarModoGerentePantalla(TDialogosGerente::CorteCaja);
}

TEST_F(DialogosGerenteTest, CerrarEnHistorialDevolucionesTerminaElModo)
{
    int cierres = 0;
    // Only the close callback is replaced; the rest of this screen's entry stays as it was.
    Gerente()->Pantallas[TDialogosGerente::HistorialDevoluciones].Cerrar = [&] { ++cierres; };
    Gerente()->AbrirDialogoPantalla(TDialogosGerente::HistorialDevoluciones);
    Teclear(Pantalla()->Clave, "A1");
    Pantalla()->Aceptar->click();
    ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());

    Gerente()->CerrarModoGerentePantalla(TDialogosGerente::HistorialDevoluciones);

    EXPECT_EQ(cierres, 1);
    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_EQ(ventana.DialogosGerente->Modo.CodigoPantallaGerente(), 0);
    EXPECT_TRUE(Gerente()->lytModoGerente->isHidden());
    EXPECT_EQ(Gerente()->RellenoToolbar(), TDialogosGerente::RellenoNormal);
}

TEST_F(DialogosGerenteTest, DialogoDeVentaAbreElModoConLaClaveDelAlmacenActual)
{
    ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
    std::vector<bool> teclas;
    int desbloqueos = 0;
    // The whole set of sale callbacks is replaced, so the sale page's own unlocking does not run
    // in this test.
    Gerente()->Ventas = { [&] { ++desbloqueos; }, {}, [&](bool v) { teclas.push_back(v); }, {} };

    Gerente()->spdbtnModoGerenteClick();
    ASSERT_TRUE(Venta()->isVisible());
    // Without manager users the user row is hidden and focus goes straight to the key.
    EXPECT_TRUE(Venta()->LayoutUsuario->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), Venta()->Clave);
    Teclear(Venta()->Clave, "B");
    QTest::keyClick(Venta()->Clave, Qt::Key_Return);
    EXPECT_EQ(Venta()->Error->text(), "La clave gerente no es correcta");
    Teclear(Venta()->Clave, "A1");
    QTest::keyClick(Venta()->Clave, Qt::Key_Return);

    EXPECT_FALSE(Venta()->isVisible());
    EXPECT_EQ(desbloqueos, 1);
    // Unlike the screen dialog, which sends false and then true, accepting here does not send a
    // true.
    EXPECT_EQ(teclas, std::vector<bool>({ false }));
    EXPECT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());

    Gerente()->spdbtnCerrarModoGerenteClick();
    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_EQ(Gerente()->RellenoToolbar(), TDialogosGerente::RellenoNormal);
}

// On a new sale the key opens the price list, the manual price and the global discount, and
// closing gives them back to the seller's permissions; on a paid sale 50 opened from the sales
// list nothing opens.
TEST_F(DialogosGerenteTest, VentaGeneralAbreYDevuelveSusControles)
{
    bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, Serie, FolioVenta, IdEmpresa, "
                "ClaveMoneda, ValorTipoCambio, Pendiente) VALUES (50, '2', 'A', '8', 1, 'MXN', "
                "1, '0')");
    TPaginaVentas* venta = ventana.tbitemMainPos;
    QWidget* lista = venta->CajaClienteVenta->cbListaPrecios;
    ventana.TabControl1->setCurrentWidget(venta);
    // The new sale runs first, and the second pass loads sale 50 on the same page after the mode
    // was closed.
    for (const bool cargada : { false, true }) {
        SCOPED_TRACE(cargada ? "venta cargada" : "venta nueva");
        if (cargada)
            venta->CargarVentaSeleccionada(50, "PAGADO");
        // The controls start disabled, so one found enabled later was opened by the key. The casts
        // give the list a single element type, which the range-based for needs.
        for (QWidget* control : { lista, static_cast<QWidget*>(venta->edtPrecioManual),
                 static_cast<QWidget*>(venta->edtDescGlobal) })
            control->setEnabled(false);

        Gerente()->spdbtnModoGerenteClick();
        Teclear(Venta()->Clave, "A1");
        QTest::keyClick(Venta()->Clave, Qt::Key_Return);
        ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
        // Expected enabled on the first pass, where cargada is false, and still disabled on the
        // second, even though the mode itself is active in both.
        EXPECT_EQ(lista->isEnabled(), !cargada);
        EXPECT_EQ(venta->edtPrecioManual->isEnabled(), !cargada);
        EXPECT_EQ(venta->edtDescGlobal->isEnabled(), !cargada);

        Gerente()->spdbtnCerrarModoGerenteClick();
        EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
        EXPECT_FALSE(lista->isEnabled());
        EXPECT_FALSE(venta->edtPrecioManual->isEnabled());
        EXPECT_FALSE(venta->edtDescGlobal->isEnabled());
    }
    // Leaves the page on a new sale instead of the loaded sale 50.
    venta->spdbtnNuevaVentaClick();
}

TEST_F(DialogosGerenteTest, VentaAgilOcultaSusAtajosHastaLaClave)
{
    TPaginaVentaAgil* agil = ventana.tbiVentaAgil;
    ventana.TabControl1->setCurrentWidget(agil);
    // Both panels are shown first, so finding them hidden afterwards proves that opening the
    // dialog hid them.
    agil->layTeclasRapidasVentaAgil->show();
    agil->recFondoAyudaVentaAgil->show();

    Gerente()->spdbtnAbrirModoGerenteVentaAgilClick();
    EXPECT_TRUE(agil->layTeclasRapidasVentaAgil->isHidden());
    EXPECT_TRUE(agil->recFondoAyudaVentaAgil->isHidden());
    Teclear(Venta()->Clave, "A1");
    QTest::keyClick(Venta()->Clave, Qt::Key_Return);

    EXPECT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_FALSE(agil->layTeclasRapidasVentaAgil->isHidden());
    // Focus returns to the product field after unlocking, and again after closing the mode, so the
    // cashier can go on typing products.
    EXPECT_EQ(QApplication::focusWidget(), agil->edtProductoVentaAgil);

    Gerente()->spdbtnCerrarModoGenrenteVentaAgilClick();
    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_EQ(QApplication::focusWidget(), agil->edtProductoVentaAgil);
}

// The sale dialog can also authorise a single deletion: the key is checked as usual, but the
// accepted key runs the delete callback instead of opening the mode.
TEST_F(DialogosGerenteTest, EliminarDetalleBorraSinAbrirElModo)
{
    int borrados = 0;
    Gerente()->EliminarDetalles = [&] { ++borrados; };
    Gerente()->spdbtnModoGerenteClick();
    // The test swaps the two accept buttons by hand; with the delete one showing, Return on a
    // valid key deletes.
    Venta()->RectanguloAceptar->hide();
    Venta()->RectanguloAceptarEliminar->show();
    Teclear(Venta()->Clave, "A1");

    QTest::keyClick(Venta()->Clave, Qt::Key_Return);

    EXPECT_EQ(borrados, 1);
    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_FALSE(Venta()->isVisible());
    // Accepting puts the normal button back, so the next opening of the dialog asks for manager
    // mode and not for another deletion.
    EXPECT_FALSE(Venta()->RectanguloAceptar->isHidden());
    EXPECT_TRUE(Venta()->RectanguloAceptarEliminar->isHidden());
}

}
