#pragma once

#include "products/CDPaquetesImpuestos.h"

namespace LNPaquetesImpuestos {

using CDPaquetesImpuestos::ActualizarPaquetesImpuestos;

}
