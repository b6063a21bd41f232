#include "screens/PaginaHistorialDevoluciones.h"

#include "screens/BotonAtajo.h"

void TPaginaHistorialDevoluciones::CrearBotonesGerente(QBoxLayout* Filtros)
{
    const TBotonesGerente b = ::CrearBotonesGerente(this, Filtros,
        { "recModoGerenteHistorialDevolucion", "spdbtnModoGerenteDevolucion",
            "lblModoGerenteHistorialDevolucion" },
        { "recCerrarModoGerenteHistDev", "spdbtnCerrarModoGerenteHistDev",
            "lblCerrarModoGerenteHistDev" },
        { "recReimprimirTicketHistDev", "spdbtnReimprimirTicketHistDev",
            "lblReimprimirTicketHistDev" },
        AbrirModoGerente, CerrarModoGerente);
    recModoGerenteHistorialDevolucion = b.Abrir.Rectangulo;
    spdbtnModoGerenteDevolucion = b.Abrir.Boton;
    recCerrarModoGerenteHistDev = b.Cerrar.Rectangulo;
    spdbtnCerrarModoGerenteHistDev = b.Cerrar.Boton;
    recReimprimirTicketHistDev = b.Reimprimir.Rectangulo;
    spdbtnReimprimirTicketHistDev = b.Reimprimir.Boton;
}
