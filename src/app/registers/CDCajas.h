#pragma once

#include "entities/ECaja.h"

// The station's registers with their series and folios.
namespace CDCajas {

// True when the register has both texts of the series-and-folio pair that a sale of that payment
// type (2 cash, other credit) uses: the sale pair for a company that invoices globally, the
// invoice pair otherwise.
bool ValidarSerieyFolio(const TCaja& Caja, int TipoPago, bool FacturacionGlobal);

}
