#pragma once

#include "cashoffice/VentanaCorte.h"

// The sale figures of a cut window. Sales of status 1 are open, of status 3 cancelled, any other
// status completed. Each reads the window with one statement; amounts are in the base currency,
// each stored value rounded to the company's decimals before it is multiplied or added.
// Database errors reach the caller.
namespace CDPedidos {

// True when the cut may go ahead: the company setting "GenerarCorteCajaSiHayVentasAbiertas" is
// missing or true, or no open sale stored since the last cut lies in the window.
bool ValidarVentasAbiertasCorte(const TVentanaCorte& Ventana);

// Completed and cancelled sales of the window.
int ContarVentasCorte(const TVentanaCorte& Ventana);

// Sum of the completed sales' line totals times their sale's rate, removed lines left out.
double SumarImporteVentasCorte(const TVentanaCorte& Ventana);

int ContarVentasCompletadasCorte(const TVentanaCorte& Ventana);

// Sum of the cancelled sales' line totals times their sale's rate, each line net of what its
// confirmed returns gave back (the ticket's list of cancelled lines adds up to it).
double SumarImporteVentasCanceladasCorte(const TVentanaCorte& Ventana);

int ContarVentasCanceladasCorte(const TVentanaCorte& Ventana);

// Change given on the cash payments the cut counts (CondicionPagosCorte) and on those of the
// window's open sales.
double SumarCambioEfectivoCorte(const TVentanaCorte& Ventana);

// Payments of any form that no cut took yet on sales an earlier cut took (later payments).
int ContarPagosPosterioresCorte(const TVentanaCorte& Ventana);

// Credit still pending on the completed sales that carry a credit charge: their converted lines
// less, when the charge carries "SI", their payments, each converted to the base currency and
// rounded; a sale whose payments cover it owes nothing, whatever the change.
double SumarVentasCreditoCorte(const TVentanaCorte& Ventana);

}

// The six sale figures a cut carries, read over one window.
struct TTotalesCorte {
    double ImporteVentas = 0;
    int VentasCompletadas = 0;
    double ImporteCancelado = 0;
    int VentasCanceladas = 0;
    double CambioEfectivo = 0;
    double CreditoPendiente = 0;
};

TTotalesCorte ObtenerTotalesCorte(const TVentanaCorte& Ventana);
