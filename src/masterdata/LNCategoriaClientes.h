#pragma once

#include "masterdata/CDCategoriaClientes.h"

namespace LNCategoriaClientes {

using CDCategoriaClientes::ActualizarCategoriasClientes;
using CDCategoriaClientes::InsertarDatosCategoriaClientes;

}
