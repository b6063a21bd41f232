#pragma once

#include "products/CDConfiguracionesBascula.h"

namespace LNConfiguracionesBascula {
using CDConfiguracionesBascula::ActualizarConfiguracionesBasculas;
using CDConfiguracionesBascula::DecodificarCodigoBascula;
using CDConfiguracionesBascula::IdsConfiguracionesBasculas;
}
