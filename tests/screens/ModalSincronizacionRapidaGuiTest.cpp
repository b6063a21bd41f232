/*
 * Checks how the quick synchronisation modal rearranges its panel when AplicarEstado moves it from
 * one state to another. A table gives the expected look for each state, and the parameterised test
 * first leaves the modal as if a run had used it, so that whatever a state fails to reset shows
 * up. A last test covers the fixed texts and that applying a state does not show the modal.
 */
#include "screens/ModalSincronizacionRapida.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The inner braces of a row fill the CasoTabla base and the remaining values follow the order of
// the members, so a new member must be added at the same place in the rows.
struct CasoEstado : CasoTabla {
    EEstadoSincRapida estado;
    bool encabezado;
    bool botones;
    bool aceptar; // enabled
    bool cancelar; // enabled
    int altoPanel;
    int altoMensaje;
    // The bar stands at 40 before the change: an expected 40 means that the state keeps the
    // progress, 0 that it resets it. ProgresoRapida is the one that keeps it.
    int avance; // progress after the change
    // The counter is shown before the change, so true means that the state leaves it alone.
    bool contador; // counter shown after the change
};

// Before each change the modal is left as a run leaves it: buttons disabled, panel 130, progress
// at 40, a message and a shown counter.
const CasoEstado CasosEstado[] = {
    { { "Confirmacion" }, EEstadoSincRapida::Confirmacion, true, true, true, true, 250, 1, 0,
        true },
    { { "ProgresoRapida" }, EEstadoSincRapida::ProgresoRapida, true, true, false, false, 250, 30,
        40, true },
    { { "ProgresoEnvio" }, EEstadoSincRapida::ProgresoEnvio, false, false, false, false, 130, 30, 0,
        false },
    { { "ProgresoDiferencias" }, EEstadoSincRapida::ProgresoDiferencias, true, false, false, true,
        130, 30, 0, false },
};

class ModalSincronizacionRapidaTest : public ::testing::TestWithParam<CasoEstado> { };

TEST_P(ModalSincronizacionRapidaTest, CadaEstadoDisponeElPanel)
{
    const CasoEstado& caso = GetParam();
    // isVisible is true only when the parents are visible as well, so both the window and the
    // modal are shown before anything is checked.
    QWidget ventana;
    ventana.resize(1190, 680);
    TModalSincronizacionRapida modal(&ventana);
    modal.setGeometry(ventana.rect());
    ventana.show();
    modal.show();
    // Starts from the state with the least on screen, without heading or buttons, so the other
    // states have to bring back what they need.
    modal.AplicarEstado(EEstadoSincRapida::ProgresoEnvio);
    modal.spdbtnIniciarSincronizacionRapida->setEnabled(false);
    modal.spdbtnCancelarSincronizacionRapida->setEnabled(false);
    modal.ProgressBar1->setValue(40);
    modal.lblMensajeSinc->setText("Sincronizando Países");
    modal.lblContadorActualizacion->setText("Sincronizando 3/9 Países");
    modal.lblContadorActualizacion->show();

    modal.AplicarEstado(caso.estado);

    EXPECT_EQ(modal.Layout160->isVisible(), caso.encabezado);
    EXPECT_EQ(modal.Layout162->isVisible(), caso.botones);
    EXPECT_EQ(modal.spdbtnIniciarSincronizacionRapida->isEnabled(), caso.aceptar);
    EXPECT_EQ(modal.spdbtnCancelarSincronizacionRapida->isEnabled(), caso.cancelar);
    EXPECT_EQ(modal.Rectangle45->height(), caso.altoPanel);
    EXPECT_EQ(modal.Rectangle45->width(), 500);
    EXPECT_EQ(modal.lytMensajeSinc->height(), caso.altoMensaje);
    // The old message must go in each state, even in ProgresoRapida, which keeps the progress and
    // the counter.
    EXPECT_EQ(modal.lblMensajeSinc->text(), "");
    EXPECT_EQ(modal.ProgressBar1->value(), caso.avance);
    EXPECT_EQ(modal.ProgressBar1->maximum(), 100);
    EXPECT_EQ(modal.lblContadorActualizacion->isVisible(), caso.contador);
}

INSTANTIATE_TEST_SUITE_P(
    Estados, ModalSincronizacionRapidaTest, ::testing::ValuesIn(CasosEstado), NombreCaso);

TEST(ModalSincronizacionRapida, ConfirmacionLlevaTituloYBotonesConSusTextos)
{
    QWidget ventana;
    TModalSincronizacionRapida modal(&ventana);
    modal.AplicarEstado(EEstadoSincRapida::Confirmacion);
    EXPECT_EQ(modal.objectName(), "rectFondoSincRapida");
    const auto* titulo = modal.findChild<QLabel*>("lblTituloSincRapida");
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->text(), "¿Ejecutar sincronización completa?");
    EXPECT_EQ(modal.spdbtnIniciarSincronizacionRapida->text(), "&Aceptar");
    EXPECT_EQ(modal.spdbtnCancelarSincronizacionRapida->text(), "&Cancelar");
    // AplicarEstado only arranges the modal; showing it is left to the caller. The & in the texts
    // above gives the buttons their Alt+A and Alt+C shortcuts.
    EXPECT_TRUE(modal.isHidden());
}

}
