#pragma once

#include "sales/CDProductosImpuestos.h"

namespace LNProductosImpuestos {

using CDProductosImpuestos::ActualizarProductosImpuestos;
using CDProductosImpuestos::ValidarImpuestoDuplicados;

}
