#pragma once

#include "products/CDProductosCapas.h"

namespace LNProductosCapas {

using CDProductosCapas::CapasConExistencia;
using CDProductosCapas::ObtenerCapasPaquete;
using CDProductosCapas::ObtenerExistenciaCapa;
using CDProductosCapas::ObtenerExistenciaCapaProducto;
using CDProductosCapas::TextoCapa;
using CDProductosCapas::TieneCapas;
using CDProductosCapas::TieneExistenciaCapa;
using CDProductosCapas::TieneExistenciaCapaProducto;

}
