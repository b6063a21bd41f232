#pragma once

#include "services/Respuesta.h"

// The product's stock in the current warehouse as the products service tells it, asked with
// the credentials the log-in stored. Service failures reach the caller.
respuesta ObtenerExistenciaWeb(int IdProducto);
