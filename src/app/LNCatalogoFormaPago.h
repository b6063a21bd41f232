#pragma once

#include "app/CDCatalogoFormaPago.h"

namespace LNCatalogoFormaPago {

using CDCatalogoFormaPago::EliminarCatalogoFormaPago;
using CDCatalogoFormaPago::InsertarCatalogoFormaPago;

}
