#pragma once

#include "sales/CDMetodosPago.h"

namespace LNMetodosPago {

using CDMetodosPago::InsertarDatosMetodosPago;

}
