#pragma once

// The cash gate every return to selling passes: runs the drawer-limit check and opens the cash
// modal when the drawer holds more than the limit or the register has no open shift. Main
// thread only.
void RevisarCajaAntesDeVender();
