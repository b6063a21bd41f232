#pragma once

#include "sales/CDFormasPago.h"

namespace LNFormasPago {

using CDFormasPago::InsertarDatosFormasPago;

}
