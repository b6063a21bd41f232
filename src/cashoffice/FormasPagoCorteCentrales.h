#pragma once

#include <map>
#include <optional>

// What a central cut holds of its payment-form totals, for a total whose call got no answer:
// the central call that adds a total carries no sale key, so only the count per form tells
// whether it arrived.
namespace FormasPagoCorteCentrales {

// The totals of central cut `IdCorteCajaServidor` per payment form id; nothing when the service
// refuses the look-up or its answer is not clear (a row id of 0 or below or given twice, a row
// of another cut or without a form, an exception), which is logged.
std::optional<std::map<int, int>> TotalesPorForma(int IdCorteCajaServidor);

}
