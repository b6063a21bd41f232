#pragma once

#include "sync/CDUsuarios.h"

namespace LNUsuarios {

using CDUsuarios::AgregaInformacionUsuarioNuevo;

}
