#pragma once

#include "products/CDExistencias.h"

namespace LNExistencias {

using CDExistencias::ObtenerValidarExistencias;
using CDExistencias::ValidarExistenciaDetalleVenta;

}
