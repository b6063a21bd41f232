#pragma once

#include <QString>

#include <vector>

// A conversion between two units of measure. A default-constructed record is the empty value.
struct TConversionUnidadMedida {
    int IdConversionUnidadMedida = 0;
    int IdEmpresa = 0;
    int IdUnidad1 = 0;
    QString ClaveUnidad1;
    QString DescripcionUnidad1;
    int IdUnidad2 = 0;
    QString ClaveUnidad2;
    QString DescripcionUnidad2;
    double FactorConversion = 0;
    int IdConversionCONTPAQ = 0;
};
using AConversionUnidadMedida = std::vector<TConversionUnidadMedida>;
