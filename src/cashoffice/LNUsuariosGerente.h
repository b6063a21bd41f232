#pragma once

#include "cashoffice/CDUsuariosGerente.h"

namespace LNUsuariosGerente {

using CDUsuariosGerente::ActualizarUsuariosGerente;
using CDUsuariosGerente::CargarUsuariosGerente;
using CDUsuariosGerente::ValidarClaveUsuarioGerente;

}
