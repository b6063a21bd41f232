#pragma once

#include "masterdata/CDCategoriasProductos.h"

namespace LNCategoriasProductos {
using CDCategoriasProductos::ActualizarCategoriasProductos;
using CDCategoriasProductos::ObtenerValorProductoInventariable;
}
