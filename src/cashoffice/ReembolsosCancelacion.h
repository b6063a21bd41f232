#pragma once

#include "cashoffice/DevolucionCorte.h"
#include "cashoffice/VentanaCorte.h"

#include <vector>

// What the cashier hands back of the sales the central office cancelled after a cut had counted
// them as paid: the money left the drawer when the cancellation reached the till, so it belongs
// to the cut open at that moment, never to the one that took the sale in. A cancellation belongs
// to the first cut of the sale's register made after the sale's cut and at or after the moment
// its cancellation movements were stored. Each sale gives back, per payment form, what the
// notice told the cashier (LiquidacionCancelada): what the form kept less its share of the
// sale's confirmed returns. Database errors reach the caller.
namespace CDCorteCaja {

// Those of a new cut (IdCorte 0: of `Ventana`'s register up to its instant) or of stored cut
// IdCorte, by sale, then by form; the folio is the sale's ("A-3").
std::vector<TDevolucionCorte> ObtenerReembolsosCancelacion(
    int IdCorte, const TVentanaCorte& Ventana);

}
