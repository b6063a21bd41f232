#pragma once

#include "entities/EPedidoDetalle.h"
#include "sales/PromocionesDetalleVenta.h"

class TVentaEnCurso;

namespace CDPromociones {

// The promotions active now for the product of a line of the agile sale Venta, for its customer:
// the rows of the promotions overlay, marked "1" when the promotion engine applies the promotion to
// the line as it stands, or the message that stands for them. Changes nothing in the sale.
// Throws on a database error.
TPromocionesDetalle PromocionesDetalleVentaAgil(TVentaEnCurso& Venta, const TPedidoDetalle& Linea);

}
