#pragma once

#include "products/CDPaquetes.h"

#include <array>
#include <functional>

class TVentaEnCurso;

// The arithmetic shared by the package and component amount routines: the discounts cascade
// over SubTotal, each percentage applied only when above 0 at two places (d = R(N x p / 100),
// N = R(N - d)); Impuestos gets what is left. When the taxes leave a unit price other than
// PrecioUnitario in the sale's PrecioConImpuestosActual, that price and price x Cantidad are the
// result's.
TImportesPaquete CalcularImportesConDescuentos(TVentaEnCurso& Venta, double SubTotal,
    double Cantidad, double PrecioUnitario, const std::array<double, 3>& Porcentajes,
    const std::function<double(double Base)>& Impuestos);
