#pragma once

#include "fakes/VentasCentrales.h"

#include <QString>

#include <vector>

// The sales of the open local database against the orders the central service keeps, record by
// record, to the cent: every local sale is one central order (found by register, series and
// folio) with its web id, total and customer, every line by its central id with its product and
// quantity, every payment's amount, and the local marks of a sale sent whole; no central order
// is left over. The first difference found ("venta A17: ..."), or an empty text.
QString PrimeraDiferencia(const std::vector<PedidoCentral>& Centrales);
