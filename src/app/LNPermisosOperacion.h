#pragma once

#include "app/CDPermisosOperacion.h"

namespace LNPermisosOperacion {

using CDPermisosOperacion::ValidarPermisoCambiarPrecioProducto;
using CDPermisosOperacion::ValidarPermisoCapturarUnidadVenta;
using CDPermisosOperacion::ValidarPermisoCorteCaja;
using CDPermisosOperacion::ValidarPermisoDescuentoGlobal;
using CDPermisosOperacion::ValidarPermisoDescuentoProducto;

}
