#pragma once

#include "sales/CDPromocionesAplica.h"

namespace LNPromocionesAplica {

using CDPromocionesAplica::ActualizarPromocionesAplica;

}
