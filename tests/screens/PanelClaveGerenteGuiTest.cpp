/*
 * Checks that keyboard focus stays inside the manager password dialog. For each layout the dialog
 * can show, Tab from its last button must reach the first input and Backtab must return, while
 * another field of the same window lies ready to catch any focus that escapes.
 */
#include "screens/PanelClaveGerente.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const TNombresPanelClave Nombres { "trectModoGerente", "layUsuarioGerente", "cbUsuarioGerente",
    "edtClaveGerente", "lblError", "trectbtnAceptarClaveGerente", "spdbtnAceptarClaveGerente",
    "recAceptarClaveEliminarDetalle", "spdbtnAceptarClaveEliminarDetalle",
    "spdbtnCancelarClaveGerente", "btnFocusAceptarModoGerente", "btnFocusCancelarModoGerente" };

struct Caso {
    const char* nombre;
    bool conUsuario; // the user layout shown
    bool eliminar; // the deletion accept shown instead of the plain one
};

// Tab from the dialog's last button comes back to its first input, never behind the dialog.
TEST(PanelClaveGerenteTest, ElTabuladorDaLaVueltaDentroDelDialogo)
{
    const Caso casos[] = { { "SoloClave", false, false }, { "ConUsuario", true, false },
        { "EliminarConUsuario", true, true } };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QWidget ventana;
        // A sibling outside the panel that accepts focus: without it, Tab would have nowhere else
        // to go and the test would prove nothing.
        auto* detras = new QLineEdit(&ventana);
        auto* panel = new TPanelClaveGerente(Nombres, &ventana);
        panel->LayoutUsuario->setVisible(caso.conUsuario);
        panel->RectanguloAceptar->setVisible(!caso.eliminar);
        panel->RectanguloAceptarEliminar->setVisible(caso.eliminar);
        detras->move(0, 320);
        ventana.resize(440, 360);
        panel->show();
        ventana.show();
        ventana.activateWindow();
        // QApplication::focusWidget() is null unless the window is active, so the checks below
        // depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        panel->GemeloCancelar->setFocus();

        QTest::keyClick(panel->GemeloCancelar, Qt::Key_Tab);

        EXPECT_EQ(QApplication::focusWidget(), panel->PrimerCampo());
        // The way back is pressed on whichever widget really has the focus, closing the loop in
        // both directions.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), panel->GemeloCancelar);
    }
}

}
