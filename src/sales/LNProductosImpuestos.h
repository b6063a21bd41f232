#pragma once

#include "products/CDProductosImpuestos.h"
#include "sales/CalculoImpuestosDevolucion.h"
#include "sales/CalculoImpuestosLinea.h"

namespace LNProductosImpuestos {

using ::AcumularImpuesto;

using CDProductosImpuestos::ActualizarProductosImpuestos;
using CDProductosImpuestos::CalcularImpuestosProducto;
using CDProductosImpuestos::ObtenerProductosImpuestosGeneral;
using CDProductosImpuestos::ObtenerProductosImpuestosPorIdProducto;
using CDProductosImpuestos::ValidarImpuestoDuplicados;

}
