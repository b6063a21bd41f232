#pragma once

#include "core/registers/CDCatalogoFormaPago.h"

namespace LNCatalogoFormaPago {

using CDCatalogoFormaPago::EliminarCatalogoFormaPago;
using CDCatalogoFormaPago::InsertarCatalogoFormaPago;

}
