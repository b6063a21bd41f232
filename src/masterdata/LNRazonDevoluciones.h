#pragma once

#include "masterdata/CDRazonDevoluciones.h"

namespace LNRazonDevoluciones {
using CDRazonDevoluciones::CargarComboRazonesDevolucion;
using CDRazonDevoluciones::InsertarDatosRazonDevoluciones;
using CDRazonDevoluciones::ObtenerDescripicionPorId;
using CDRazonDevoluciones::ObtenerIdPorDescripcion;
}
