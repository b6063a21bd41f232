#pragma once

#include "entities/EUnidadMedida.h"

// The selling and base units of a product. A default-constructed record is the empty value.
struct TUnidadProducto {
    bool UsaUnidades = false;
    TUnidadMedida UnidadVenta;
    TUnidadMedida UnidadBase;
    double FactorConversion = 0;
};
