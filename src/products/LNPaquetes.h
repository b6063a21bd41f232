#pragma once

#include "products/CDPaquetes.h"

namespace LNPaquetes {

using CDPaquetes::ActualizarPaquetes;
using CDPaquetes::ObtenerPaquete;
using CDPaquetes::ObtenerPaquetePorIdPaquete;
using CDPaquetes::ValidarExistenciaProductoPaquete;

}
