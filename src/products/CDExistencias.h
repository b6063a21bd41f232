#pragma once

#include "entities/EPedidoDetalle.h"

// Stock checking: the company setting that switches it on and the check of a sale line's new
// quantity.
namespace CDExistencias {

// "ValidarExistencia" of the company: true without a row; an unreadable value (or any error) is
// logged and gives false.
bool ObtenerValidarExistencias(int IdEmpresa);

// A product whose category type is not 1 (a service); a missing article or category row counts
// as a product. Errors reach the caller.
bool EsServicio(int IdProducto);

// Checks the new quantity (sale unit) of a line whose values are those before the change. A
// layer line is always checked, a variant line only with "ValidarExistencia" on (no row: off);
// an accepted change moves their stock by the difference over the line's factor, checked and
// moved in one transaction. A plain line asks the web stock when online, checking on and not a
// service; otherwise it is accepted. Errors reach the caller.
bool ValidarExistenciaDetalleVenta(const TPedidoDetalle& Detalle, double Cantidad);

}
