#pragma once

#include "sync/CDConfiguracionesDescarga.h"

namespace LNConfiguraciones {

using CDConfiguraciones::EliminarConfiguracionesNoVigentes;
using CDConfiguraciones::InsertarDatosConfiguraciones;

}
