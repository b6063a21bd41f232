#pragma once

#include "cashoffice/DevolucionCorte.h"
#include "cashoffice/VentanaCorte.h"

#include <vector>

// The refunds a cut hands back: confirmed returns (status 2) of the window's company and of its
// returns register (IdCajaDevolucion) not yet in a cut, whose sales were paid at once (no credit
// sale: its return lowers a debt). A refund leaves through the forms its sale was paid with, in
// the base currency: each sale's share of the return is split over the sale's payment forms in
// proportion to what each kept (amount at its rate less the change handed back), so only the
// cash part ("Efectivo", in any currency) leaves the drawer. The lines of a sale the same cut
// counts as cancelled are left out: the cancellation is counted net of its returns, so their
// refund is already out of the cut. The refunds of sales the central office cancelled after an
// earlier cut counted them follow (ReembolsosCancelacion.h). A stored cut lists a return cancelled
// since as it stored it at the cancellation. Database errors reach the caller.
namespace CDCorteCaja {

// The refunds of a new cut (IdCorte 0: those of the window) or those stored cut IdCorte counted,
// by return, then by form; then those of the office's cancellations.
std::vector<TDevolucionCorte> ObtenerDevolucionesCorte(int IdCorte, const TVentanaCorte& Ventana);

// The cash part of those refunds added up, less the cash brought back for the returns cancelled
// after their cut that the cut counts (DevolucionesCanceladasCorte.h).
double SumarDevolucionesEfectivoCorte(int IdCorte, const TVentanaCorte& Ventana);

// The refund of return IdDevolucion as stored cut IdCorte lists it, by form.
std::vector<TDevolucionCorte> ReembolsoContado(int IdDevolucion, int IdCorte);

// Marks the window's refunds as counted by cut IdCorte (CorteCaja 1), inside the cut's
// transaction; returns how many.
int MarcarDevolucionesCorte(const TVentanaCorte& Ventana, int IdCorte);

}
