#pragma once

#include "masterdata/CDVendedoresDescarga.h"

namespace LNVendedores {

using CDVendedores::ActualizarVendedores;

}
