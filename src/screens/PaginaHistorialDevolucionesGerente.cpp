/*
 * Builds the manager-mode buttons of the returns history page and gives each a keyboard twin. The
 * shared builder creates the three rectangle and button pairs, which are then stored in the page's
 * fields, and the twins are made from those fields, so the assignments have to come first.
 */
#include "screens/PaginaHistorialDevoluciones.h"

#include "screens/BotonAtajo.h"
#include "screens/BotonGemelo.h"

#include <QPushButton>

void TPaginaHistorialDevoluciones::CrearBotonesGerente(QBoxLayout* Filtros)
{
    // The leading :: is needed: inside this method the plain name finds the member itself, which
    // hides the free function that does the building.
    const TBotonesGerente b = ::CrearBotonesGerente(this, Filtros,
        { "recModoGerenteHistorialDevolucion", "spdbtnModoGerenteDevolucion",
            "lblModoGerenteHistorialDevolucion" },
        { "recCerrarModoGerenteHistDev", "spdbtnCerrarModoGerenteHistDev",
            "lblCerrarModoGerenteHistDev" },
        { "recReimprimirTicketHistDev", "spdbtnReimprimirTicketHistDev",
            "lblReimprimirTicketHistDev" },
        AbrirModoGerente, CerrarModoGerente, QStringLiteral("&Reimprimir Ticket"));
    recModoGerenteHistorialDevolucion = b.Abrir.Rectangulo;
    spdbtnModoGerenteDevolucion = b.Abrir.Boton;
    recCerrarModoGerenteHistDev = b.Cerrar.Rectangulo;
    spdbtnCerrarModoGerenteHistDev = b.Cerrar.Boton;
    recReimprimirTicketHistDev = b.Reimprimir.Rectangulo;
    spdbtnReimprimirTicketHistDev = b.Reimprimir.Boton;
    // Each takes the keyboard through its twin, which shows the focus on its rectangle.
    btnFocusModoGerenteHistDev = AgregarGemeloTeclado(spdbtnModoGerenteDevolucion,
        "btnFocusModoGerenteHistDev", false, recModoGerenteHistorialDevolucion);
    // The twin is tied to the closing rectangle, so the focus is seen on the same block that the
    // button belongs to.
    btnFocusCerrarModoGerenteHistDev = AgregarGemeloTeclado(spdbtnCerrarModoGerenteHistDev,
        "btnFocusCerrarModoGerenteHistDev", false, recCerrarModoGerenteHistDev);
    btnFocusReimprimirTicketHistDev = AgregarGemeloTeclado(spdbtnReimprimirTicketHistDev,
        "btnFocusReimprimirTicketHistDev", false, recReimprimirTicketHistDev);
}
