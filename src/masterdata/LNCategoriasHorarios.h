#pragma once

#include "masterdata/CDCategoriasHorarios.h"

namespace LNCategoriasHorarios {

using CDCategoriasHorarios::ActualizarCategoriasHorarios;

}
