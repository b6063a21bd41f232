#pragma once

// Stock of the product variants of a company per warehouse (IdsExistenciaCaracteristicas).
// Reads and moves use the current warehouse; the variant id is the server's.
namespace CDExistenciaCaracteristicas {

// The company's stock rows are replaced by the service's list; an empty list empties them
// unless the answer reports an error, and a failed call keeps them.
void ActualizarExistenciaCaracteristicas(int IdEmpresa);

// With the current company's stock checking on, true when the variant has a stock row (a row
// holding 0 counts); with it off, true without reading.
bool ExisteExistenciaCaracteristica(int IdProdCar);

// The variant's stock; a negative one reads 0, no row 0. Errors reach the caller.
double ObtenerExistenciaCaracteristica(int IdProdCar);

// Moves the stock by the quantity in one statement; it may go below zero, and a variant
// without a row stays without one. Errors reach the caller.
void DisminuirExistenciaCaracteristica(int IdProdCar, double Cantidad);
void AumentarExistenciaCaracteristica(int IdProdCar, double Cantidad);

// The same move by `Cambio` (negative lowers it) in the warehouse `IdAlmacen`.
void MoverExistenciaCaracteristica(int IdProdCar, double Cambio, int IdAlmacen);

}
