#pragma once

#include "products/CDExistenciaCapas.h"

namespace LNExistenciaCapas {

using CDExistenciaCapas::ActualizarExistenciaCapas;
using CDExistenciaCapas::AumentarExistenciaCapa;
using CDExistenciaCapas::DisminuirExistenciaCapa;

}
