#pragma once

#include "products/CDPaquetes.h"

namespace LNPaquetes {

using CDPaquetes::ActualizarPaquetes;
using CDPaquetes::AgregarPaqueteAVenta;
using CDPaquetes::AgregarPaqueteAVentaGeneral;
using CDPaquetes::AgregarPaquetePorCodigo;
using CDPaquetes::ObtenerPaquete;
using CDPaquetes::ObtenerPaquetePorIdPaquete;
using CDPaquetes::ValidarExistenciaProductoPaquete;

}
