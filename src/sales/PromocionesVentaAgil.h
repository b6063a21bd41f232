#pragma once

#include "entities/EPedidoDetalle.h"
#include "sales/PromocionesDetalleVenta.h"

namespace CDPromociones {

// The promotions active now for the product of an agile line, for the agile sale's customer: the
// rows of the promotions overlay, marked "1" when the promotion engine applies the promotion to
// the line as it stands, or the message that stands for them. Changes nothing in the sale.
// Throws on a database error.
TPromocionesDetalle PromocionesDetalleVentaAgil(const TPedidoDetalle& Linea);

}
