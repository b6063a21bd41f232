#pragma once

#include "products/CDProductosCaracteristicas.h"

namespace LNProductosCaracteristicas {

using CDProductosCaracteristicas::ActualizarProductosCaracteristicas;

}
