#pragma once

#include <QString>

// The promotion applied to a product line. A default-constructed record is the empty value.
struct PProductoPromocion {
    double Cantidad = 0;
    double CantidadBase = 0;
    double PorcDescuento = 0;
    QString PromocionesAplicadas;
    int TipoPromocion = 0;
};
