#pragma once

#include "cashoffice/DevolucionCorte.h"
#include "cashoffice/VentanaCorte.h"

#include <utility>
#include <vector>

// Returns cancelled after a cut counted their refund: the customer brings the money back then,
// so it comes into the drawer of the cut open at that moment, never into the one that counted
// the refund, which was handed in already. The cancellation deletes the return's lines and
// zeroes its totals, so before that, in its transaction, the refund as its cut listed it is
// stored on the return (`ReembolsoCorteCaja`, one "form<TAB>amount" a line) with the moment
// (`FechaHoraCancelacion`). The next cut of the returns register counts it back and marks it
// (`IdCorteCancelacion`). A return cancelled before any cut took it
// moved no money and is left alone. Database errors reach the caller.
namespace CDCorteCaja {

// Inside the cancellation's transaction, before the lines go: keeps what return IdDevolucion's
// cut counted of it, when a cut did.
void GuardarReembolsoContado(int IdDevolucion);

// What stored cut IdCorte listed of the returns it counted and that were cancelled since, with
// each one's return, by return.
std::vector<std::pair<int, TDevolucionCorte>> ReembolsosCanceladosDeCorte(int IdCorte);

// The money brought back for the returns a new cut (IdCorte 0: those of the window's returns
// register no cut counted back yet) or stored cut IdCorte counts back, by return, then by
// form; the folio is the return's ("D-10").
std::vector<TDevolucionCorte> ObtenerDevolucionesCanceladasCorte(
    int IdCorte, const TVentanaCorte& Ventana);

// Marks the window's cancelled returns as counted back by cut IdCorte, inside the cut's
// transaction; returns how many.
int MarcarDevolucionesCanceladasCorte(const TVentanaCorte& Ventana, int IdCorte);

}
