#pragma once

#include "masterdata/CDUnidadesMedida.h"

namespace LNUnidadesMedida {

using CDUnidadesMedida::ActualizarUnidadesDeMedida;
using CDUnidadesMedida::ObtenerUnidadesVentaProductoVentaAgil;
using CDUnidadesMedida::ObtenerUnidadMedidaConClave;
using CDUnidadesMedida::ObtenerUnidadMedidaPorDescripcion;
using CDUnidadesMedida::ObtenerUnidadMedidaPorIdUnidadMedida;
using CDUnidadesMedida::ObtenerUnidadProducto;
using CDUnidadesMedida::ValidarUsoDeUnidades;

}
