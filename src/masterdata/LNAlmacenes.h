#pragma once

#include "masterdata/CDAlmacenes.h"

namespace LNAlmacenes {
using CDAlmacenes::CargarComboAlmacenesDevolucion;
using CDAlmacenes::InsertarDatosAlmacenes;
using CDAlmacenes::ObtenerAlmacenesPorUsuarioLogueado;
using CDAlmacenes::ValidarClaveGerenteAlmacen;
}
