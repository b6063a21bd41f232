/*
 * Exercises the sale notes panel, which the general sale and the quick sale share. In the general
 * sale the accepted text stays on the page and goes with the sale until a new one starts; in the
 * quick sale it is handed to a callback and the panel is emptied. While open, the panel disables
 * the tabs behind it and keeps Tab within itself, and closing it sends the focus back to product
 * entry.
 */
#include "EstacionVentas.h"

#include "sales/GanchosVentaCliente.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PanelObservacionesVenta.h"
#include "shell/unidadTovanel.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

class PanelObservacionesVentaGuiTest : public EstacionVentas {
protected:
    TPanelObservacionesVenta* Panel() const { return Pagina()->trectFondoObservacionesEncabezado; }
};

// Tab from the notes reaches the "Aceptar" twin and from there comes back to the notes, never
// behind; Enter on the twin saves the notes and closes the panel.
TEST_F(PanelObservacionesVentaGuiTest, ElTabuladorDaLaVueltaDentroDelPanel)
{
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    Pagina()->ObservacionesEncabezado.Boton->click();
    ASSERT_TRUE(Panel()->isVisible());
    QPlainTextEdit* notas = Panel()->memObservacionesVentaEncabezado;
    ASSERT_EQ(QApplication::focusWidget(), notas);

    QTest::keyClick(notas, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Panel()->btnFocusObservacionesEncabezado);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), notas);
    // A plain text editor normally types a tab character on Tab; the notes must still be empty
    // after the key has moved the focus.
    EXPECT_EQ(notas->toPlainText(), "");

    QTest::keyClicks(notas, "Sin bolsa");
    QTest::keyClick(notas, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Panel()->btnFocusObservacionesEncabezado);
    QTest::keyClick(Panel()->btnFocusObservacionesEncabezado, Qt::Key_Return);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_EQ(GanchosVentaCliente().ObservacionesVenta(), "Sin bolsa");
}

TEST_F(PanelObservacionesVentaGuiTest, EnLaVentaGeneralElTextoSeQuedaYVaConLaVenta)
{
    Pagina()->ObservacionesEncabezado.Boton->click();
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_TRUE(Panel()->recCancelarObservaciones->isHidden());
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
    EXPECT_TRUE(Pagina()->NuevaVenta.Boton->isHidden());
    // Asks the window and not QApplication, because this test does not activate the window and the
    // application-wide focus could be null.
    EXPECT_EQ(ventana.focusWidget(), Panel()->memObservacionesVentaEncabezado);
    QTest::keyClicks(Panel()->memObservacionesVentaEncabezado, "Entregar en bodega");
    // Keeps a picture of the panel in the test's folder; a second copy goes to the folder named by
    // TOVANEL_CAPTURAS when that is set. Neither is compared with anything.
    Panel()->grab().save(bd.Carpeta() + "/trectFondoObservacionesEncabezado.png");
    if (qEnvironmentVariableIsSet("TOVANEL_CAPTURAS"))
        Panel()->grab().save(
            qEnvironmentVariable("TOVANEL_CAPTURAS") + "/trectFondoObservacionesEncabezado.png");

    Panel()->tspeedbuttonGuardarModificarObservaciones->click();

    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_FALSE(Pagina()->NuevaVenta.Boton->isHidden());
    EXPECT_EQ(Pagina()->memObservacionesVentaEncabezado->toPlainText(), "Entregar en bodega");
    EXPECT_EQ(GanchosVentaCliente().ObservacionesVenta(), "Entregar en bodega");
    EXPECT_EQ(ventana.focusWidget(), Pagina()->edtCodigoEscaner);

    // The notes belong to one sale: starting another must clear them.
    Pagina()->spdbtnNuevaVentaClick();
    EXPECT_EQ(GanchosVentaCliente().ObservacionesVenta(), "");
}

TEST_F(PanelObservacionesVentaGuiTest, EnLaVentaAgilAceptarGuardaYCancelarDescarta)
{
    ventana.TabControl1->setCurrentWidget(ventana.tbiVentaAgil);
    QStringList guardadas;
    // Stands in for the quick sale's own saving, so the test sees exactly which texts are handed
    // over.
    Panel()->GuardarObservacionesVentaAgil = [&](const QString& texto) { guardadas.append(texto); };
    int enfoques = 0;
    // Adds 1 for the quick sale and 100 for the general one, so a total of 1 means a single call,
    // for the right page. Two calls would give 2, and the wrong page 100.
    GanchosVentaCliente().EnfocarCaptura = [&](bool agil) { enfoques += agil ? 1 : 100; };
    const struct {
        const char* nombre;
        bool aceptar;
        // The list of saved texts is not cleared between cases, so "Cancelar" runs first and must
        // leave it empty before "Aceptar" adds its one text.
        QStringList guardadas;
    } casos[] = { { "Cancelar", false, {} }, { "Aceptar", true, { "Sin cebolla" } } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        enfoques = 0;
        // Opening with true selects the quick sale, where the cancel button shows; the general
        // sale hides it.
        Panel()->Abrir(true);
        EXPECT_FALSE(Panel()->recCancelarObservaciones->isHidden());
        Panel()->memObservacionesVentaEncabezado->setPlainText("Sin cebolla");

        (c.aceptar ? Panel()->tspeedbuttonGuardarModificarObservaciones
                   : Panel()->spdbtnCancelarObservaciones)
            ->click();

        EXPECT_EQ(guardadas, c.guardadas);
        EXPECT_EQ(Panel()->memObservacionesVentaEncabezado->toPlainText(), "");
        EXPECT_FALSE(Panel()->isVisible());
        EXPECT_TRUE(ventana.TabControl1->isEnabled());
        EXPECT_EQ(enfoques, 1);
    }
    // The counting hook holds a reference to the local enfoques, so it is replaced before that
    // variable ends; a later call would otherwise write to a dead one.
    GanchosVentaCliente().EnfocarCaptura = [](bool) {};
}

}
