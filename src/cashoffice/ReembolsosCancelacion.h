#pragma once

#include "cashoffice/DevolucionCorte.h"
#include "cashoffice/VentanaCorte.h"

#include <vector>

// What the cashier hands back of the sales the central office cancelled after a cut had counted
// them as paid: the money left the drawer when the cancellation reached the till, so it belongs
// to the cut that takes the cancellation's movements (its "CANCELACION" rows), the next cut of
// the sale's register, never to the one that took the sale in. Each sale gives back, per payment
// form, what the notice told the cashier (LiquidacionCancelada): what the form kept less its
// share of the sale's confirmed returns. Database errors reach the caller.
namespace CDCorteCaja {

// Those of a new cut (IdCorte 0: the cancellations of `Ventana`'s register no cut took yet) or
// of stored cut IdCorte, by sale, then by form; the folio is the sale's ("A-3").
std::vector<TDevolucionCorte> ObtenerReembolsosCancelacion(
    int IdCorte, const TVentanaCorte& Ventana);

}
