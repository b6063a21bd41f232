#pragma once

#include "products/CDExistenciaCaracteristicas.h"

namespace LNExistenciaCaracteristicas {

using CDExistenciaCaracteristicas::ActualizarExistenciaCaracteristicas;

}
