#pragma once

#include "entities/EProducto.h"

#include <QString>

// Look-ups of the sale's code entry; every code reaches SQL as a bound value.

// The products of the current company whose number or barcode is the code.
AProducto ObtenerProductosPorNumeroPorCodigo(const QString& Codigo);

// The package of that code for the sale customer or for all customers exists.
bool ExistePaqueteCliente(const QString& Codigo, int IdCliente);
