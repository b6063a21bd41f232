#pragma once

#include "entities/EImpuestoProducto.h"

// The price without taxes of a price with taxes P for q fiscal units, no discounts: the
// "No Afecta SubTotal" lines come off together, then each "Afecta SubTotal" line in order.
// Pure; throws std::domain_error on a zero tax denominator. May be negative or not finite.
double QuitarImpuestosPrecio(const AProductoImpuesto& impuestos, double P, double q);
