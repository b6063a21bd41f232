#pragma once

#include "sales/EjecucionVenta.h"

#include <optional>

// The default payment type of the user's sale register (IdTipoPagoDef 1 credit, 2 cash);
// nothing for any other value or without a register, so the combo keeps its choice. Errors are
// shown and logged.
std::optional<ETipoPago> ObtenerTipoPagoDefaultCaja();
