#pragma once

#include <QString>

// The amount in words in the sale currency (MonedaVenta): its plural and its key.
QString NumeroALetraVenta(double Importe);
