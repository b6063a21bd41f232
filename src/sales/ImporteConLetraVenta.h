#pragma once

#include <QString>

// The amount in words in the sale currency (DatosMonedaCliente): its plural and its key.
QString NumeroALetraVenta(double Importe);
