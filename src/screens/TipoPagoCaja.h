#pragma once

#include "sales/EjecucionVenta.h"

// The default payment type of the user's sale register (IdTipoPagoDef 1 credit, 2 cash);
// Seleccione for any other value or without a register. Errors are shown and logged.
ETipoPago ObtenerTipoPagoDefaultCaja();
