/*
 * Adds the manager-mode buttons to the returns page: open the mode, close it and reprint the
 * ticket. CrearBotonesGerente builds them, keeps their rectangles and buttons in the page's
 * members and puts them in the layout it is given. Clicks on the first two are passed on to the
 * callbacks AbrirModoGerente and CerrarModoGerente.
 */
#include "cashoffice/PaginaDevoluciones.h"

#include "app/BotonAtajo.h"

#include <QBoxLayout>
#include <QPushButton>

void TPaginaDevoluciones::CrearBotonesGerente(QBoxLayout* Acciones)
{
    const TBotonAtajo abrir = CrearBotonAtajo(this, "recModoGerenteDevolucion",
        "btnModoGerenteDevolucion", nullptr, "lblModoGerenteDevolucion", "&Modo Gerente");
    const TBotonAtajo cerrar
        = CrearBotonAtajo(this, "recCierraModoGerenteDevolucion", "btnCierrarModoGerenteDevolucion",
            nullptr, "lblCierraModoGerenteDevolucion", "Cerrar &Modo Gerente");
    const TBotonAtajo reimprimir
        = CrearBotonAtajo(this, "recReimprimirTicketDevolucionPantallaPrincipal",
            "spdbtnReimprimirTicketDevolucionPantallaPrincipal", nullptr,
            "lblReimprimirTicketDevolucionPantallaPrincipal", "Reimprimir Ticket");
    recModoGerenteDevolucion = abrir.Rectangulo;
    btnModoGerenteDevolucion = abrir.Boton;
    recCierraModoGerenteDevolucion = cerrar.Rectangulo;
    btnCierrarModoGerenteDevolucion = cerrar.Boton;
    recReimprimirTicketDevolucionPantallaPrincipal = reimprimir.Rectangulo;
    spdbtnReimprimirTicketDevolucionPantallaPrincipal = reimprimir.Boton;
    for (QWidget* boton : { recModoGerenteDevolucion, recCierraModoGerenteDevolucion,
             recReimprimirTicketDevolucionPantallaPrincipal }) {
        boton->setMinimumWidth(170);
        Acciones->addWidget(boton);
    }
    // The page starts outside manager mode, so at first just the opening button shows.
    recCierraModoGerenteDevolucion->hide();
    recReimprimirTicketDevolucionPantallaPrincipal->hide();
    // The callback is tested at each click, so it may be set after the buttons are built; until
    // then a click does nothing.
    abrir.AlPulsar(this, [this] {
        if (AbrirModoGerente)
            AbrirModoGerente();
    });
    cerrar.AlPulsar(this, [this] {
        if (CerrarModoGerente)
            CerrarModoGerente();
    });
}
