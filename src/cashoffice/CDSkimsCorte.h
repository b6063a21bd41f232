#pragma once

#include "cashoffice/VentanaCorte.h"

namespace CDSkims {

// The cash the register hands over at a cut, into the application state: the withdrawals and
// deposits of the open shift (TurnoActual) that no cut took yet, each converted to the base
// currency with its stored rate, their count, and the cash to deliver (deposits + cash received
// on the cut's payments net of change - withdrawals - cash refunds). The four values are set to 0
// first. Database and conversion errors reach the caller.
void CalcularEfectivoEnCaja(const TVentanaCorte& Ventana);

}
