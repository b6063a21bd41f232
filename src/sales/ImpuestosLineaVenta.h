#pragma once

#include "entities/EPedidoDetalle.h"

class TVentaEnCurso;

// The taxes of one line of the general sale Venta over the product's tax lines: the broken-down
// ones go to its tax panel (FilasDesgloseImpuestos, TotalesImpuestosVenta), the others are folded
// into its PrecioConImpuestosActual, the unit price the line shows. A line amount of 0 or less has
// no taxes and leaves PrecioConImpuestosActual at 0. Throws on a quota line without quantity.
double CalcularDesgloseImpuestosProducto(TVentaEnCurso& Venta, int IdProducto, double Cantidad,
    double Importe, double PrecioUnitario, double CantidadBase, double TipoCambioPrecio);

// A package line: no product, the package's id.
bool EsLineaPaquete(const TPedidoDetalle& Detalle);

// The taxes of a general-sale line over Importe, laid into the tax panel like the above: a
// package line with the package's tax lines, any other with its product's.
double CalcularDesgloseImpuestosLinea(
    TVentaEnCurso& Venta, const TPedidoDetalle& Detalle, double Importe);
