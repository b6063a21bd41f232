#pragma once

#include "core/login/CDPermisosOperacion.h"

namespace LNPermisosOperacion {

using CDPermisosOperacion::ValidarPermisoCambiarPrecioProducto;
using CDPermisosOperacion::ValidarPermisoCapturarUnidadVenta;
using CDPermisosOperacion::ValidarPermisoCorteCaja;
using CDPermisosOperacion::ValidarPermisoDescuentoGlobal;
using CDPermisosOperacion::ValidarPermisoDescuentoProducto;

}
