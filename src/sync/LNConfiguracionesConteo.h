#pragma once

#include "sync/CDConfiguracionesConteo.h"

namespace LNConfiguraciones {

using CDConfiguraciones::ObtenerConteoRegistrosTabla;

}
