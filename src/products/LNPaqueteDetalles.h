#pragma once

#include "products/CDPaqueteDetalles.h"

namespace LNPaqueteDetalles {

using CDPaqueteDetalles::CalcularImportesPaqueteDetalle;
using CDPaqueteDetalles::ObtenerPaqueteDetalle;
using CDPaqueteDetalles::SiguienteComponentePorElegir;

}
