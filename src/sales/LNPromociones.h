#pragma once

#include "sales/CDPromociones.h"

namespace LNPromociones {

using CDPromociones::ActualizarPromociones;
using CDPromociones::CalcularPromocionProducto;
using CDPromociones::RecalcularPromocionProducto;
using CDPromociones::ValidarPromocionCliente;
using CDPromociones::ValidarPromocionProducto;
using CDPromociones::ValidarVigenciaPromocion;

}
