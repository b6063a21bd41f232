#pragma once

#include "products/EtiquetaBascula.h"

#include <QString>

#include <optional>

// The sale-unit factor a manual reading divides the weight by: the factor of the unit chosen on
// the screen (1 when not above 0), for a product found by number that is sold in units; none
// otherwise, and the reading does not happen.
std::optional<double> FactorLecturaManual(
    const QString& textoProducto, const QString& claveUnidad, const TConsultasEtiqueta& consultas);

// The agile screen's weight in the product's sale unit, "###0.0000"; none when there is no
// weight above 0 to convert or the general reading failed.
std::optional<QString> ConvertirPesoUnidad(const QString& textoBasculaAgil,
    const QString& textoBascula, const QString& textoProducto, const TConsultasEtiqueta& consultas);
