#pragma once

#include "entities/EDetalleDevolucion.h"

// The stock a return moves. Each returned line goes back, in base units, to the layer (series,
// lot, customs paper) or the variant its sale line was sold from, in the warehouse of that sale;
// a line of a product kept by neither moves nothing. Runs inside the caller's transaction;
// database errors reach the caller.

// The goods come back: a confirmed return.
void RegresarExistenciasDevolucion(const ADetalleDevolucion& Detalles);

// The goods leave again: a confirmed return that is cancelled.
void RetirarExistenciasDevolucion(const ADetalleDevolucion& Detalles);
