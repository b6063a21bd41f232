#pragma once

#include "entities/EPedido.h"
#include "entities/EPedidoDetalle.h"

// The tax lines of a stored sale on its ticket: the rows stored with the sale, or, when none
// were stored (an agile sale), the taxes of its stored lines, computed without touching the sale
// being captured. Database errors reach the caller.
void AgregarImpuestosTicketVentaGuardada(const TPedido& Venta, const APedidoDetalle& Lineas);
