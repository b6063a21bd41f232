#pragma once

#include "masterdata/CDConversionesUnidadesMedida.h"

namespace LNConversionesUnidadesMedida {

using CDConversionesUnidadesMedida::ActualizarConversionesUnidadesMedida;
using CDConversionesUnidadesMedida::ObtenerFactorConversion;
using CDConversionesUnidadesMedida::ObtenerPorUnidad1;

}
