#pragma once

#include "entities/EProducto.h"

// The price-below-cost check of both sale screens: true unless the company checks costs and
// Precio, after the product's, the customer's and the global discount (each on what the one
// before left), is below the cost raised by the product's margin or the company's extra
// percentage, divided by Divisor.
bool PrecioSobreCosto(const TProducto& Producto, double Precio, double PorcCliente,
    double PorcGlobal, double Divisor);
