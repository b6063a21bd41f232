#pragma once

#include "entities/ECaja.h"

// The user's returns register. Main thread only; a worker gets copies before it starts.

// The user's returns register (TipoCaja 2); IdCaja 0 without one.
inline TCaja CajaDevolucionActual;
