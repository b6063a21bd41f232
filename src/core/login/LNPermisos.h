#pragma once

#include "core/login/CDPermisos.h"

namespace LNPermisos {

using CDPermisos::InsertarDatosPermisos;

// The sale-access test of CDPermisos; a refusal tells the user, on the main thread. A database
// error is logged and refuses.
bool ValidarPermisoAccesoVentas();

}
