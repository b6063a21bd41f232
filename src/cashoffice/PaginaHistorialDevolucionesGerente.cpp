/*
 * Gives the returns history page its manager-mode buttons, with control names and members separate
 * from those of the returns page. CrearBotonesGerente creates the three, adds them in order to the
 * layout it receives and forwards the open and close clicks to the page's callbacks.
 */
#include "cashoffice/PaginaHistorialDevoluciones.h"

#include "app/BotonAtajo.h"

#include <QBoxLayout>
#include <QPushButton>

void TPaginaHistorialDevoluciones::CrearBotonesGerente(QBoxLayout* Filtros)
{
    const TBotonAtajo abrir
        = CrearBotonAtajo(this, "recModoGerenteHistorialDevolucion", "spdbtnModoGerenteDevolucion",
            nullptr, "lblModoGerenteHistorialDevolucion", "&Modo Gerente");
    const TBotonAtajo cerrar
        = CrearBotonAtajo(this, "recCerrarModoGerenteHistDev", "spdbtnCerrarModoGerenteHistDev",
            nullptr, "lblCerrarModoGerenteHistDev", "Cerrar &Modo Gerente");
    const TBotonAtajo reimprimir
        = CrearBotonAtajo(this, "recReimprimirTicketHistDev", "spdbtnReimprimirTicketHistDev",
            nullptr, "lblReimprimirTicketHistDev", "Reimprimir Ticket");
    recModoGerenteHistorialDevolucion = abrir.Rectangulo;
    spdbtnModoGerenteDevolucion = abrir.Boton;
    recCerrarModoGerenteHistDev = cerrar.Rectangulo;
    spdbtnCerrarModoGerenteHistDev = cerrar.Boton;
    recReimprimirTicketHistDev = reimprimir.Rectangulo;
    spdbtnReimprimirTicketHistDev = reimprimir.Boton;
    // The loop handles the outer rectangles, not the inner buttons, so width and later visibility
    // apply to button and caption together.
    for (QWidget* boton : { recModoGerenteHistorialDevolucion, recCerrarModoGerenteHistDev,
             recReimprimirTicketHistDev }) {
        boton->setMinimumWidth(170);
        Filtros->addWidget(boton);
    }
    // Closing and reprinting stay out of sight until manager mode is on.
    recCerrarModoGerenteHistDev->hide();
    recReimprimirTicketHistDev->hide();
    // Looks the callback up when clicked, so one installed or replaced later still takes effect.
    abrir.AlPulsar(this, [this] {
        if (AbrirModoGerente)
            AbrirModoGerente();
    });
    cerrar.AlPulsar(this, [this] {
        if (CerrarModoGerente)
            CerrarModoGerente();
    });
}
