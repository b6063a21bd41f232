#pragma once

#include "app/CDUsuarios.h"

namespace LNUsuarios {

using CDUsuarios::AgregaInformacionUsuarioNuevo;

}
