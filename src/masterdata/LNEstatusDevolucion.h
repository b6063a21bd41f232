#pragma once

#include "masterdata/CDEstatusDevolucion.h"

namespace LNEstatusDevolucion {
using CDEstatusDevolucion::InsertarDatosEstatusDevolucion;
using CDEstatusDevolucion::ObtenerEstatusDevolucionPorId;
}
