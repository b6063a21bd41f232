#pragma once

class TPaginaFacturacion;

namespace LNUtilerias {

// Fits the invoicing page's panels to the page's width: called on every resize of the window.
void AjustarLayoutsPantalla(TPaginaFacturacion& Pagina);

}
