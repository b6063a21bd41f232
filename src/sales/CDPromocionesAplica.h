#pragma once

#include "core/downloads/DescargaCatalogo.h"

// The rows that say to which products, categories, customers or price categories a promotion
// applies (IdsPromocionesAplica).
namespace CDPromocionesAplica {

// Downloads the rows of one company; each replaces its stored copy by the server's id.
TResultadoDescarga ActualizarPromocionesAplica(int IdEmpresa);

}
