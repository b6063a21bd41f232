/*
 * Checks the unlock and close steps that the PasosGerente functions build for each screen, using
 * plain widgets in place of the real pages. Each test fills a structure of controls in their
 * locked state, gets the steps from it, runs Desbloquear and then Cerrar, and compares the
 * controls after each one. The steps act on the widgets through pointers, so the widgets must
 * outlive the steps.
 */
#include "screens/PasosGerente.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// The parent owns the new widget and deletes it. The parent is never shown, so isVisible would be
// false for every child; the tests read isHidden instead, which follows the child's own setting. A
// new widget starts hidden, so setVisible is needed even for true.
QWidget* Control(QWidget* padre, bool visible = true)
{
    auto* control = new QWidget(padre);
    control->setVisible(visible);
    return control;
}

// The print button shown by the sales-history unlock follows the settings page's method.
TEST(PasosGerenteTest, HistorialVentasMuestraElBotonDelMetodoDeImpresion)
{
    struct Caso {
        const char* nombre;
        bool ticket;
        bool remision;
        bool verTicket;
        bool verRemision;
    };
    // With both methods checked the ticket button wins and the delivery note's stays hidden; with
    // neither, the unlock shows no print button at all.
    const Caso casos[] = {
        { "ticket", true, false, true, false },
        { "remision", false, true, false, true },
        { "ambos", true, true, true, false },
        { "ninguno", false, false, false, false },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QWidget pagina;
        QCheckBox ticket, remision;
        ticket.setChecked(caso.ticket);
        remision.setChecked(caso.remision);
        // The fields are filled by position: the first control is the only one visible while
        // locked, and the next three start hidden.
        TControlesGerenteHistorialVentas c { Control(&pagina), Control(&pagina, false),
            Control(&pagina, false), Control(&pagina, false), &ticket, &remision, {}, {} };
        const TPasosGerente pasos = PasosGerenteHistorialVentas(c);

        pasos.Desbloquear();
        EXPECT_TRUE(c.lytModoGerenteHistorialVentas->isHidden());
        EXPECT_EQ(!c.trectbtnImprimirTicketHistorial->isHidden(), caso.verTicket);
        EXPECT_EQ(!c.trectbtnImprimirRemisionHistorial->isHidden(), caso.verRemision);
        EXPECT_FALSE(c.lytbtnOperacionesHistorialVentas->isHidden());

        // Closing hides both print buttons whatever the boxes say, so the locked state is the same
        // in all four cases.
        pasos.Cerrar();
        EXPECT_FALSE(c.lytModoGerenteHistorialVentas->isHidden());
        EXPECT_TRUE(c.trectbtnImprimirTicketHistorial->isHidden());
        EXPECT_TRUE(c.trectbtnImprimirRemisionHistorial->isHidden());
        EXPECT_TRUE(c.lytbtnOperacionesHistorialVentas->isHidden());
    }
}

TEST(PasosGerenteTest, CorteCajaDesbloqueaLaRejillaYAlCerrarVaciaElCorte)
{
    QWidget pagina;
    // Six columns, so that 4 and 5 exist to be hidden, and three rows, so that emptying the grid
    // can be seen.
    QTableWidget rejilla(3, 6, &pagina);
    rejilla.setEnabled(false);
    rejilla.selectRow(1);
    // Each label starts with a value other than zero, otherwise the reset on closing would prove
    // nothing.
    QLabel credito("$10"), pagado("$20"), cambio("$5"), ventas("3"), total("$30");
    QPushButton confirmar;
    // Starts disabled so that the check after Cerrar shows that closing enables it again.
    confirmar.setEnabled(false);
    // Declared before the controls and the steps, because the lambda below keeps a reference to
    // it.
    std::vector<bool> teclas;
    TControlesGerenteCorteCaja c;
    c.strgrdCorteCaja = &rejilla;
    c.recModoGerenteCorteCaja = Control(&pagina);
    c.recCerrarModoGerenteCorteCaja = Control(&pagina, false);
    c.trectbtnMuestraModalReimpresion = Control(&pagina, false);
    c.btnFocusModalReimpresionCorte = Control(&pagina, false);
    c.spdbtnConfirmaCorteDeCaja = &confirmar;
    // This control and the next start visible, unlike the other hidden ones, because only closing
    // is expected to hide them.
    c.lytCorteConfirmado = Control(&pagina);
    c.lblCantidadesDesiguales = Control(&pagina);
    c.lblTotalVentasCredito = &credito;
    c.lblImportePagado = &pagado;
    c.lblTotalCambio = &cambio;
    c.lblCantidadVentas = &ventas;
    c.lblDatoCorteCajaTotal = &total;
    c.TeclasRapidas = [&](bool activas) { teclas.push_back(activas); };
    const TPasosGerente pasos = PasosGerenteCorteCaja(c);

    pasos.Desbloquear();
    pasos.TeclasRapidas(true);
    EXPECT_TRUE(rejilla.isEnabled());
    EXPECT_TRUE(c.recModoGerenteCorteCaja->isHidden());
    EXPECT_FALSE(c.recCerrarModoGerenteCorteCaja->isHidden());
    EXPECT_FALSE(c.trectbtnMuestraModalReimpresion->isHidden());
    EXPECT_FALSE(c.btnFocusModalReimpresionCorte->isHidden());
    // A single entry means that Desbloquear did not switch the quick keys itself; the one call
    // came from the explicit TeclasRapidas(true).
    EXPECT_EQ(teclas, std::vector<bool>({ true }));

    pasos.Cerrar();
    EXPECT_FALSE(rejilla.isEnabled());
    EXPECT_EQ(rejilla.rowCount(), 0);
    // Only the last two columns are hidden; column 3 is checked as the nearest one that must stay.
    EXPECT_TRUE(rejilla.isColumnHidden(4));
    EXPECT_TRUE(rejilla.isColumnHidden(5));
    EXPECT_FALSE(rejilla.isColumnHidden(3));
    EXPECT_TRUE(rejilla.selectedItems().isEmpty());
    for (QLabel* importe : { &credito, &pagado, &cambio, &total })
        EXPECT_EQ(importe->text(), "$0");
    // The number of sales is a count, so it goes back to "0" without the currency sign.
    EXPECT_EQ(ventas.text(), "0");
    EXPECT_TRUE(confirmar.isEnabled());
    EXPECT_FALSE(c.recModoGerenteCorteCaja->isHidden());
    for (QWidget* oculto : { c.recCerrarModoGerenteCorteCaja, c.trectbtnMuestraModalReimpresion,
             c.btnFocusModalReimpresionCorte, c.lytCorteConfirmado, c.lblCantidadesDesiguales })
        EXPECT_TRUE(oculto->isHidden()) << oculto->objectName().toStdString();
}

TEST(PasosGerenteTest, DevolucionesYSuHistorialCambianSusBotones)
{
    QWidget pagina;
    TControlesGerenteDevoluciones d { Control(&pagina, false), Control(&pagina),
        Control(&pagina, false) };
    // Both structures point to the same recModoGerenteDevolucion, so unlocking the history also
    // changes the returns page.
    TControlesGerenteHistorialDevoluciones h { Control(&pagina), d.recModoGerenteDevolucion,
        Control(&pagina, false), Control(&pagina, false) };
    const TPasosGerente devoluciones = PasosGerenteDevoluciones(d);
    const TPasosGerente historial = PasosGerenteHistorialDevoluciones(h);

    devoluciones.Desbloquear();
    EXPECT_FALSE(d.recReimprimirTicketDevolucionPantallaPrincipal->isHidden());
    EXPECT_TRUE(d.recModoGerenteDevolucion->isHidden());
    EXPECT_FALSE(d.recCierraModoGerenteDevolucion->isHidden());
    // Closing the returns first makes the shared control visible again, so finding it hidden after
    // the history's unlock is the history's own doing.
    devoluciones.Cerrar();
    EXPECT_TRUE(d.recReimprimirTicketDevolucionPantallaPrincipal->isHidden());
    EXPECT_FALSE(d.recModoGerenteDevolucion->isHidden());
    EXPECT_TRUE(d.recCierraModoGerenteDevolucion->isHidden());

    historial.Desbloquear();
    EXPECT_TRUE(h.recModoGerenteHistorialDevolucion->isHidden());
    EXPECT_TRUE(d.recModoGerenteDevolucion->isHidden());
    EXPECT_FALSE(h.recCerrarModoGerenteHistDev->isHidden());
    EXPECT_FALSE(h.recReimprimirTicketHistDev->isHidden());
    historial.Cerrar();
    EXPECT_FALSE(h.recModoGerenteHistorialDevolucion->isHidden());
    EXPECT_TRUE(h.recCerrarModoGerenteHistDev->isHidden());
    EXPECT_TRUE(h.recReimprimirTicketHistDev->isHidden());
}

// A screen that has only some of the controls still unlocks and closes.
TEST(PasosGerenteTest, ControlesAusentesSeIgnoran)
{
    QWidget pagina;
    // Every control but one keeps its default, so both steps must pass over the absent ones and
    // still switch the one that is there.
    TControlesGerenteCorteCaja c;
    c.recModoGerenteCorteCaja = Control(&pagina);
    const TPasosGerente pasos = PasosGerenteCorteCaja(c);

    pasos.Desbloquear();
    EXPECT_TRUE(c.recModoGerenteCorteCaja->isHidden());
    pasos.Cerrar();
    EXPECT_FALSE(c.recModoGerenteCorteCaja->isHidden());
}

}
