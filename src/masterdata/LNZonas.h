#pragma once

#include "masterdata/CDZonas.h"

namespace LNZonas {

using CDZonas::InsertarDatosZonas;

}
