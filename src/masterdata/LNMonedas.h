#pragma once

#include "masterdata/CDMonedas.h"

namespace LNMonedas {

using CDMonedas::ActualizarMonedas;
using CDMonedas::EsMonedaBasePorDescripcion;
using CDMonedas::ExisteMonedaPorClave;
using CDMonedas::ExisteMonedaPorDescripcion;
using CDMonedas::ObtenerDatosMonedaPorIdMoneda;
using CDMonedas::ObtenerDescripcionPluralPorClave;
using CDMonedas::ObtenerDescripcionPorClaveMoneda;
using CDMonedas::ObtenerIdMonedaPorClave;
using CDMonedas::ObtenerMonedaParaCobroPorClave;
using CDMonedas::ObtenerMonedaPorIdMoneda;
using CDMonedas::ObtenerMonedaPrecioProducto;
using CDMonedas::ObtenerMonedasParaCobroPorIdEmpresa;
using CDMonedas::ObtenerMonedasPorIdEmpresa;

}
