#pragma once

#include "entities/EPedidoDetalle.h"

// The taxes of one general-sale line over the product's tax lines: the broken-down ones go to
// the tax panel (FilasDesgloseImpuestos, TotalesImpuestosVenta), the others are folded into
// PrecioConImpuestosActual, the unit price the line shows. A line amount of 0 or less has no
// taxes and leaves PrecioConImpuestosActual at 0. Throws on a quota line without quantity.
double CalcularDesgloseImpuestosProducto(int IdProducto, double Cantidad, double Importe,
    double PrecioUnitario, double CantidadBase, double TipoCambioPrecio);

// A package line: no product, the package's id.
bool EsLineaPaquete(const TPedidoDetalle& Detalle);

// The taxes of a general-sale line over Importe, laid into the tax panel like the above: a
// package line with the package's tax lines, any other with its product's.
double CalcularDesgloseImpuestosLinea(const TPedidoDetalle& Detalle, double Importe);
