#pragma once

#include "sales/EjecucionVenta.h"

// The program's parts for the execution of a paid sale: the internet check, the customer's
// credit, the storing and upload of the sale records and the register's upload setting.
TServiciosPago ServiciosPagoVenta();
