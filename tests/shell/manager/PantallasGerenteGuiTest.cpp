/*
 * Drives manager mode in the main window through its buttons and key dialog, and checks which
 * widgets are hidden before, during and after it. The fixture seeds a station whose key is known
 * and shows the window; a test then selects a page, presses the opener, and answers or cancels the
 * dialog. The dialog and the mode belong to ventana.DialogosGerente, not to a page, so what one
 * page unlocks can be seen from another. A table runs the full cycle over four pages, and the
 * other tests take what is particular to one of them.
 */
#include "screens/PasosGerente.h"

#include "core/EstacionPrueba.h"
#include "core/manager/ModoGerente.h"
#include "printing/DestinoImpresion.h"
#include "screens/ModalHistorialCortes.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PaginaHistorialDevoluciones.h"
#include "screens/PanelClaveGerente.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/Casos.h"
#include "support/ConexionPrueba.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The spool printer, offered before the window lists its printers, so that ticket printing can
// be ticked on the settings page.
struct ImpresoraSpool {
    // As the fixture's first base this is built before EstacionPrueba and destroyed after it, so
    // the folder outlasts the station.
    QTemporaryDir carpeta;
    ImpresoraSpool() { EstablecerCarpetaSpool(carpeta.path()); }
    // The destructor body runs before the member is destroyed, so the spool folder is unset while
    // the directory still exists.
    ~ImpresoraSpool() { EstablecerCarpetaSpool(QString()); }
};

// A station whose user juan sells on register "Caja 1" of warehouse 3, key "A1".
class PantallasGerenteGuiTest : private ImpresoraSpool, public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        CargarMotorPrueba(1);
        // The three rows hang together by value: juan leads to 'Caja 1', 'Caja 1' to warehouse 3,
        // and warehouse 3 to the key. Change one of these values and the next row must follow.
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, NumeroCaja) VALUES ('juan', 'Caja 1')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen) VALUES "
                    "('1', 'Caja 1', '3')");
        bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, "
                    "'Centro', '"
            + CifrarTexto("A1") + "')");
        // Focus checks and key events need an active window, so a test does not start until the
        // window system has activated it.
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }

    TPanelClaveGerente* Dialogo() const { return ventana.DialogosGerente->recfondoModoGerente; }

    // Submits a key as a user would, with key events and Return; the dialog must already be open.
    // The field is cleared first because a refused key may still be there: "A1" typed after "B2"
    // could otherwise arrive as "B2A1".
    void Clave(const QString& texto) const
    {
        Dialogo()->Clave->clear();
        QTest::keyClicks(Dialogo()->Clave, texto);
        QTest::keyClick(Dialogo()->Clave, Qt::Key_Return);
    }
};

// One page's manager buttons: the page, its opener area and button, what a valid key shows,
// and its closer button.
struct CasoPantalla : CasoTabla {
    int codigo;
    // The widgets are reached through functions because the table is a constant built before a
    // fixture has made its window; each test applies them to its own ventana.
    std::function<QWidget*(TfrmTovanel&)> pagina;
    std::function<QWidget*(TfrmTovanel&)> abridor;
    std::function<QPushButton*(TfrmTovanel&)> abrir;
    std::function<QWidget*(TfrmTovanel&)> desbloqueado;
    std::function<QPushButton*(TfrmTovanel&)> cerrar;
};

const CasoPantalla CasosPantalla[] = {
    { { "HistorialVentas" }, 1, [](TfrmTovanel& v) { return v.tbitemBusquedaArticulos; },
        [](TfrmTovanel& v) { return v.tbitemBusquedaArticulos->lytModoGerenteHistorialVentas; },
        [](TfrmTovanel& v) { return v.tbitemBusquedaArticulos->spdbtnModoGerenteHistorialVentas; },
        [](TfrmTovanel& v) { return v.tbitemBusquedaArticulos->lytbtnOperacionesHistorialVentas; },
        [](TfrmTovanel& v) {
            return v.tbitemBusquedaArticulos->spdbtnCerrarModoGerenteHistorialVentas;
        } },
    { { "Devoluciones" }, 2, [](TfrmTovanel& v) { return v.tbDevoluciones; },
        [](TfrmTovanel& v) { return v.tbDevoluciones->recModoGerenteDevolucion; },
        [](TfrmTovanel& v) { return v.tbDevoluciones->btnModoGerenteDevolucion; },
        [](TfrmTovanel& v) {
            return v.tbDevoluciones->recReimprimirTicketDevolucionPantallaPrincipal;
        },
        [](TfrmTovanel& v) { return v.tbDevoluciones->btnCierrarModoGerenteDevolucion; } },
    { { "CorteCaja" }, 3, [](TfrmTovanel& v) { return v.tbItemCorteCaja; },
        [](TfrmTovanel& v) { return v.tbItemCorteCaja->recModoGerenteCorteCaja; },
        [](TfrmTovanel& v) { return v.tbItemCorteCaja->spdbtnModoGerenteCorteCaja; },
        [](TfrmTovanel& v) { return v.tbItemCorteCaja->trectbtnMuestraModalReimpresion; },
        [](TfrmTovanel& v) { return v.tbItemCorteCaja->spdbtnCerrarModoGerenteCorteCaja; } },
    { { "HistorialDevoluciones" }, 4, [](TfrmTovanel& v) { return v.tbHistorialDevoluciones; },
        [](TfrmTovanel& v) { return v.tbHistorialDevoluciones->recModoGerenteHistorialDevolucion; },
        [](TfrmTovanel& v) { return v.tbHistorialDevoluciones->spdbtnModoGerenteDevolucion; },
        [](TfrmTovanel& v) { return v.tbHistorialDevoluciones->recReimprimirTicketHistDev; },
        [](TfrmTovanel& v) { return v.tbHistorialDevoluciones->spdbtnCerrarModoGerenteHistDev; } },
};

// EstacionPrueba already brings in the GoogleTest base, so the parameter is mixed in with
// WithParamInterface; TestWithParam would add a second ::testing::Test.
class PantallaGerenteGuiTest : public PantallasGerenteGuiTest,
                               public ::testing::WithParamInterface<CasoPantalla> { };

TEST_P(PantallaGerenteGuiTest, ElBotonPideLaClaveDesbloqueaYCerrarRestaura)
{
    const CasoPantalla& c = GetParam();
    ventana.TabControl1->setCurrentWidget(c.pagina(ventana));
    // isHidden() reads the widget's own flag, whatever its parents do, whereas isVisible() also
    // needs its ancestors shown. These two assertions fix the locked starting point.
    ASSERT_FALSE(c.abridor(ventana)->isHidden());
    ASSERT_TRUE(c.desbloqueado(ventana)->isHidden());

    // click() returns with the dialog still open, so the test goes on in a straight line. The page
    // number is set at this point, before a key is given.
    c.abrir(ventana)->click();
    ASSERT_TRUE(Dialogo()->isVisible());
    EXPECT_EQ(ventana.DialogosGerente->Modo.CodigoPantallaGerente(), c.codigo);
    // A wrong key must keep the dialog open with its error and unlock nothing; the right key is
    // then typed into the same dialog.
    Clave("B2");
    EXPECT_EQ(Dialogo()->Error->text(), "¡La Clave gerente no es correcta!");
    EXPECT_TRUE(c.desbloqueado(ventana)->isHidden());
    Clave("A1");

    EXPECT_FALSE(Dialogo()->isVisible());
    EXPECT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_TRUE(c.abridor(ventana)->isHidden());
    EXPECT_FALSE(c.desbloqueado(ventana)->isHidden());
    EXPECT_FALSE(c.cerrar(ventana)->isHidden());

    c.cerrar(ventana)->click();

    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_FALSE(c.abridor(ventana)->isHidden());
    EXPECT_TRUE(c.desbloqueado(ventana)->isHidden());
    EXPECT_TRUE(ventana.DialogosGerente->lytModoGerente->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PantallaGerenteGuiTest, ::testing::ValuesIn(CasosPantalla), NombreCaso);

// "Nueva Devolución" clears the screen: the reprint button goes and manager mode ends.
TEST_F(PantallasGerenteGuiTest, NuevaDevolucionTerminaElModoGerente)
{
    TPaginaDevoluciones* devoluciones = ventana.tbDevoluciones;
    ventana.TabControl1->setCurrentWidget(devoluciones);
    devoluciones->btnModoGerenteDevolucion->click();
    Clave("A1");
    // Both assertions are needed: had the mode never opened, the hidden checks after the click
    // could pass without proving a thing.
    ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    ASSERT_FALSE(devoluciones->recReimprimirTicketDevolucionPantallaPrincipal->isHidden());

    devoluciones->spdbtnNuevaDevolucion->click();

    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_TRUE(devoluciones->recReimprimirTicketDevolucionPantallaPrincipal->isHidden());
    EXPECT_TRUE(devoluciones->recCierraModoGerenteDevolucion->isHidden());
    EXPECT_FALSE(devoluciones->recModoGerenteDevolucion->isHidden());
    EXPECT_TRUE(ventana.DialogosGerente->lytModoGerente->isHidden());
}

TEST_F(PantallasGerenteGuiTest, CerrarEnHistorialDevolucionesDevuelveElBotonDeDevoluciones)
{
    TPaginaHistorialDevoluciones* historial = ventana.tbHistorialDevoluciones;
    ventana.TabControl1->setCurrentWidget(historial);
    historial->spdbtnModoGerenteDevolucion->click();
    Clave("A1");
    // Unlocking from the history page also hides the opener of the returns page, which is not the
    // current tab, so closing has to restore both openers.
    ASSERT_TRUE(ventana.tbDevoluciones->recModoGerenteDevolucion->isHidden());

    historial->spdbtnCerrarModoGerenteHistDev->click();

    EXPECT_FALSE(ventana.tbDevoluciones->recModoGerenteDevolucion->isHidden());
    EXPECT_FALSE(historial->recModoGerenteHistorialDevolucion->isHidden());
}

TEST_F(PantallasGerenteGuiTest, HistorialMuestraLaReimpresionDelMetodoElegido)
{
    struct Caso {
        const char* nombre;
        bool ticket, remision, verTicket, verRemision;
    };
    // The settings page keeps exactly one of the two ticked.
    const Caso casos[]
        = { { "ticket", true, false, true, false }, { "remision", false, true, false, true } };
    TPaginaBusquedaArticulos* p = ventana.tbitemBusquedaArticulos;
    ventana.TabControl1->setCurrentWidget(p);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ventana.tbitemConfPrincipal->chbxTicketConf->setChecked(c.ticket);
        ventana.tbitemConfPrincipal->chbxRemisionConf->setChecked(c.remision);
        ASSERT_EQ(ventana.tbitemConfPrincipal->chbxTicketConf->isChecked(), c.ticket);
        // Each round opens and closes the mode after setting the boxes, so the second one,
        // "remision", also shows that the ticket button of the first is gone. btnFocusReimprimir
        // appears with either method.
        p->spdbtnModoGerenteHistorialVentas->click();
        Clave("A1");
        EXPECT_EQ(!p->trectbtnImprimirTicketHistorial->isHidden(), c.verTicket);
        EXPECT_EQ(!p->trectbtnImprimirRemisionHistorial->isHidden(), c.verRemision);
        EXPECT_FALSE(p->btnFocusReimprimir->isHidden());
        p->spdbtnCerrarModoGerenteHistorialVentas->click();
        EXPECT_TRUE(p->trectbtnImprimirTicketHistorial->isHidden());
        EXPECT_TRUE(p->trectbtnImprimirRemisionHistorial->isHidden());
    }
}

TEST_F(PantallasGerenteGuiTest, LosAtajosDelHistorialCedenASusEtiquetasMientrasHayDialogo)
{
    TPaginaBusquedaArticulos* p = ventana.tbitemBusquedaArticulos;
    ventana.TabControl1->setCurrentWidget(p);
    const TBotonAtajo* const pares[]
        = { &p->ConsultarHisorialVentas, &p->ModoGerenteHistorialVentas, &p->CancelarPedido,
              &p->SincronizarVentas, &p->ObtenerVentaWeb };

    p->spdbtnModoGerenteHistorialVentas->click();
    // Qt does not fire the mnemonic of a hidden button, so hiding these keeps their Alt keys from
    // acting behind the dialog, and the labels keep the texts on screen.
    for (const TBotonAtajo* par : pares) {
        SCOPED_TRACE(par->Boton->objectName().toStdString());
        EXPECT_TRUE(par->Boton->isHidden());
        EXPECT_FALSE(par->Etiqueta->isHidden());
        // A label must lack the mnemonic mark: a button text "&Abrir" is expected as "Abrir".
        // text() returns a copy, so remove() leaves the button alone.
        EXPECT_EQ(par->Etiqueta->text(), par->Boton->text().remove('&'));
    }
    Dialogo()->Cancelar->click();
    for (const TBotonAtajo* par : pares) {
        SCOPED_TRACE(par->Boton->objectName().toStdString());
        EXPECT_FALSE(par->Boton->isHidden());
        EXPECT_TRUE(par->Etiqueta->isHidden());
    }
    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
}

TEST_F(PantallasGerenteGuiTest, ElGemeloDelCorteAbreYCierraConElFocoPasandoAlAbridor)
{
    TPaginaCorteCaja* corte = ventana.tbItemCorteCaja;
    ventana.TabControl1->setCurrentWidget(corte);
    corte->btnFocusModoGerenteCorte->setFocus();
    // keyClick sends press and release, and a Qt button acts on the release of Space.
    QTest::keyClick(corte->btnFocusModoGerenteCorte, Qt::Key_Space);
    ASSERT_TRUE(Dialogo()->isVisible());
    EXPECT_TRUE(corte->spdbtnModoGerenteCorteCaja->isHidden()) << "cut shortcuts off";
    Clave("A1");
    ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_FALSE(corte->spdbtnModoGerenteCorteCaja->isHidden()) << "cut shortcuts back";

    // The accepted key moved the focus away, so the twin needs it again. The style is read before
    // the twin closes the mode; the last check asks that it differs afterwards, not for a
    // particular look.
    corte->btnFocusModoGerenteCorte->setFocus();
    const QString normal = corte->recModoGerenteCorteCaja->styleSheet();
    QTest::keyClick(corte->btnFocusModoGerenteCorte, Qt::Key_Space);

    EXPECT_FALSE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    EXPECT_FALSE(corte->recModoGerenteCorteCaja->isHidden());
    EXPECT_TRUE(corte->recCerrarModoGerenteCorteCaja->isHidden());
    EXPECT_NE(corte->recModoGerenteCorteCaja->styleSheet(), normal) << "focused look moved";
}

// The key accepted on the cut page leaves the focus on the reprint, manager mode's action there;
// its Enter opens the reprint in its first date.
TEST_F(PantallasGerenteGuiTest, LaClaveEnElCorteDejaElFocoEnLaReimpresion)
{
    TPaginaCorteCaja* corte = ventana.tbItemCorteCaja;
    ventana.TabControl1->setCurrentWidget(corte);
    corte->btnFocusModoGerenteCorte->setFocus();
    QTest::keyClick(corte->btnFocusModoGerenteCorte, Qt::Key_Space);
    ASSERT_TRUE(Dialogo()->isVisible());
    Clave("A1");
    ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());

    ASSERT_EQ(QApplication::focusWidget(), corte->btnFocusModalReimpresionCorte);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(corte->trectSeleccionReimpresionCorteCaja->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), corte->trectSeleccionReimpresionCorteCaja->deFinicial);
}

TEST_F(PantallasGerenteGuiTest, LaPaginaDeCorteEnModoGerenteCabeEnLaVentana)
{
    ventana.resize(1190, 680);
    TPaginaCorteCaja* corte = ventana.tbItemCorteCaja;
    ventana.TabControl1->setCurrentWidget(corte);
    corte->spdbtnModoGerenteCorteCaja->click();
    Clave("A1");
    QCoreApplication::processEvents(); // the pending relayouts of the shown buttons
    const QImage imagen = ventana.grab().toImage();
    // Writes a picture for inspection when TOVANEL_CAPTURA names a path. The format is given
    // because /dev/null has no extension to take it from, and the result of save() does not affect
    // the test.
    imagen.save(qEnvironmentVariable("TOVANEL_CAPTURA", "/dev/null"), "PNG");
    // Grows into the bounding box of the visible buttons seen so far. It starts null, which
    // intersects nothing, so the first button passes. With two buttons at x 0 to 99 and 300 to 399
    // in one row, the box spans 0 to 399 and a third may not lie between them.
    QRect usado;
    for (QWidget* boton : { corte->trectbtnConfirmaCorteDeCaja,
             corte->recCerrarModoGerenteCorteCaja, corte->trectbtnMuestraModalReimpresion }) {
        if (!boton->isVisible())
            continue;
        // The buttons may have different parents, so their positions are mapped to the page before
        // being compared.
        const QRect r(boton->mapTo(corte, QPoint(0, 0)), boton->size());
        EXPECT_FALSE(usado.intersects(r)) << boton->objectName().toStdString();
        EXPECT_TRUE(corte->rect().contains(r)) << boton->objectName().toStdString();
        for (const QPushButton* b : boton->findChildren<QPushButton*>()) {
            if (b->isVisible() && !b->text().isEmpty()) {
                // The mark '&' is not drawn, so it is left out of the width that the text needs.
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text().remove('&')))
                    << b->objectName().toStdString();
            }
        }
        usado |= r;
    }
}

}
