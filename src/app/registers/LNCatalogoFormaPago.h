#pragma once

#include "app/registers/CDCatalogoFormaPago.h"

namespace LNCatalogoFormaPago {

using CDCatalogoFormaPago::EliminarCatalogoFormaPago;
using CDCatalogoFormaPago::InsertarCatalogoFormaPago;

}
