#pragma once

#include <QString>

#include "app/Sesion.h"

// The amount in words in a sale's currency: its plural and its key.
QString NumeroALetraVenta(const TMonedaVenta& Moneda, double Importe);
