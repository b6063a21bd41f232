#pragma once

#include "masterdata/CDCategoriaPrecios.h"

namespace LNCategoriaPrecios {
using CDCategoriaPrecios::ActualizarCategoriasPrecios;
using CDCategoriaPrecios::InsertarDatosCategoriaPrecios;
}
