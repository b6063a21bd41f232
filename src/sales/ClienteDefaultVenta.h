#pragma once

class TVentaEnCurso;

namespace CDConfiguracion {

// The default customer of the user's sale register becomes the customer of `Venta` (the general
// sale) with its currency, price list, name and discount in the sale page's customer box, and the
// focus goes to the scanner box; a register without one clears IdClienteVenta and focuses the
// customer box. A customer missing from the current company changes nothing. Errors are shown
// and logged.
void ObtenerClienteDefaultParaVenta(TVentaEnCurso& Venta);

}
