#pragma once

#include "core/downloads/DescargaCatalogo.h"
#include "entities/EConversionUnidadMedida.h"

#include <QString>

// The conversions between units of measure (IdsConversionesUnidadesMedida).
namespace CDConversionesUnidadesMedida {

// The conversions from a unit (any company), with the keys and descriptions of both units in the
// current company. Empty on error (logged).
AConversionUnidadMedida ObtenerPorUnidad1(int IdUnidadMedida1);

// How many of `ClaveDestino` make one `ClaveOrigen` (unit keys of the current company): the
// factor of the first conversion between them, 1 when there is none or its factor is 0.
double ObtenerFactorConversion(const QString& ClaveDestino, const QString& ClaveOrigen);

// Downloads the conversions of one company; each replaces the stored one of the same id.
TResultadoDescarga ActualizarConversionesUnidadesMedida(int IdEmpresa);

}
