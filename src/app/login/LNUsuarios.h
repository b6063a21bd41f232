#pragma once

#include "app/login/CDUsuarios.h"

namespace LNUsuarios {

using CDUsuarios::AgregaInformacionUsuarioNuevo;

}
