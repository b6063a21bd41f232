#pragma once

#include "entities/EPedido.h"

// Marks as sent what of a sale the central service already holds, for a retry whose earlier
// replies may have been lost: lines and payments carry nothing the service checks, so they
// would be stored twice if sent again.
namespace ConciliacionVenta {

// Reads the central copy of the sale (by seller, register, series and folio; the order of web
// id `IdPedidoWeb`). Each central line whose id no local line holds marks the first unsent local
// line of the same product and quantity with that id; the unsent payments, in order, are marked
// while their sum stays within the central amount paid. Service failures reach the caller.
void MarcarLoQueLlego(const TPedido& Pedido, int IdPedidoWeb);

}
