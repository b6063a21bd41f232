#pragma once

#include <functional>

// The open shift of the current register into TurnoActual; true when there is one.
bool ValidarAbrirCaja();

// The cash modal, installed by it; until then, and once it is gone, opening it does nothing.
// Main thread.
struct TGanchosPuertaSkims {
    std::function<void()> AbrirModalDeposito = [] {};
};

TGanchosPuertaSkims& GanchosPuertaSkims();

// The cash gate every return to selling passes: runs the drawer-limit check and opens the cash
// modal when the drawer holds more than the limit or the register has no open shift. Main
// thread only.
void RevisarCajaAntesDeVender();
