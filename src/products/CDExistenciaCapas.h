#pragma once

#include "core/downloads/DescargaCatalogo.h"

// The stock of each product layer per warehouse (IdsExistenciaCapas).
namespace CDExistenciaCapas {

// Replaces the layer stock of a company with the service's, in every warehouse. An answer whose
// status is not 0 changes nothing.
TResultadoDescarga ActualizarExistenciaCapas(int IdEmpresa);

// Moves the stock of a layer (the server's layer id) in the current warehouse, in one statement;
// it may go below zero. A layer without a row there stays without one. Errors reach the caller.
void DisminuirExistenciaCapa(int IdProductoCapa, double Cantidad);
void AumentarExistenciaCapa(int IdProductoCapa, double Cantidad);

// The same move by `Cambio` (negative lowers it) in the warehouse `IdAlmacen`.
void MoverExistenciaCapa(int IdProductoCapa, double Cambio, int IdAlmacen);

}
