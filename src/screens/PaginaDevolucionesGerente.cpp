/*
 * Builds the manager-mode buttons of the returns page through a free helper function and keeps the
 * widgets it hands back in the page's own fields.
 */
#include "screens/PaginaDevoluciones.h"

#include "screens/BotonAtajo.h"

void TPaginaDevoluciones::CrearBotonesGerente(QBoxLayout* Acciones)
{
    // The leading :: picks the free function; without it the name would find this method, which
    // hides the other inside the class.
    const TBotonesGerente b = ::CrearBotonesGerente(this, Acciones,
        { "recModoGerenteDevolucion", "btnModoGerenteDevolucion", "lblModoGerenteDevolucion" },
        { "recCierraModoGerenteDevolucion", "btnCierrarModoGerenteDevolucion",
            "lblCierraModoGerenteDevolucion" },
        { "recReimprimirTicketDevolucionPantallaPrincipal",
            "spdbtnReimprimirTicketDevolucionPantallaPrincipal",
            "lblReimprimirTicketDevolucionPantallaPrincipal" },
        AbrirModoGerente, CerrarModoGerente);
    recModoGerenteDevolucion = b.Abrir.Rectangulo;
    btnModoGerenteDevolucion = b.Abrir.Boton;
    recCierraModoGerenteDevolucion = b.Cerrar.Rectangulo;
    btnCierrarModoGerenteDevolucion = b.Cerrar.Boton;
    recReimprimirTicketDevolucionPantallaPrincipal = b.Reimprimir.Rectangulo;
    spdbtnReimprimirTicketDevolucionPantallaPrincipal = b.Reimprimir.Boton;
}
