#pragma once

#include "masterdata/CDMonedas.h"

namespace LNMonedas {

using CDMonedas::ObtenerDatosMonedaCliente;
using CDMonedas::ObtenerDatosMonedaPorIdMoneda;

}
