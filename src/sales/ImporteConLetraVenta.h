#pragma once

#include <QString>

#include "core/Sesion.h"

// The amount in words in a sale's currency: its plural and its key.
QString NumeroALetraVenta(const TMonedaVenta& Moneda, double Importe);
