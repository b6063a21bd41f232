#pragma once

#include "entities/EDetalleDevolucion.h"
#include "entities/ERespuesta.h"

// Return lines (IdsDevolucionesDetalle). Every procedure catches its own errors, logs them and
// gives its neutral result.
namespace CDDetalleDevolucion {

// The lines of every return that took back that sale line (its local id).
ADetalleDevolucion ObtenerDetallesDevolucionPorIdDetallePedido(int IdDetallePedido);

ADetalleDevolucion ObtenerDetallesDevolucionPorIdDevolucion(int IdDevolucion);

// Stores a new line and answers its id in ValorRespuesta.
TRespuesta AgregarDetalleDevolucionRetornaId(const TDetalleDevolucion& Detalle);

TRespuesta EliminarDetallePorIdDetalle(int IdDetalle);

// False when the lines could not be deleted (logged).
bool EliminarDetallesPorIdDevolucion(int IdDevolucion);

void MarcarDetalleComoEnviadoWeb(int IdDetalle, int IdDetalleWeb);

}
