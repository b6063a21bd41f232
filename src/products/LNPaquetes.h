#pragma once

#include "products/CDPaquetes.h"

namespace LNPaquetes {

using CDPaquetes::ActualizarPaquetes;

}
