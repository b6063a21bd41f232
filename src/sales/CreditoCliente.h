#pragma once

#include "sales/EjecucionVenta.h"

// Asks the central service how many days of credit the customer has for a sale of
// `TotalImporte`; DiasCredito 0 refuses the credit sale and Mensaje says why. Any thread.
TCreditoCliente ObtenerDiasCreditoCliente(int ClienteId, double TotalImporte);
