/*
 * Groups what describes one barcode layout: its warehouse and company, the prefix, pattern and
 * mask texts, the price and weight settings, and a unit of measure.
 */
#pragma once

#include <QString>

#include <vector>

// A scale-label barcode configuration. A default-constructed record is the empty value.
struct TConfiguracionBascula {
    int IdConfiguracionBascula = 0;
    int IdAlmacen = 0;
    QString NombreAlmacen;
    QString Prefijo;
    int IdTipoCodigoBarras = 0;
    QString TipoCodigoBarras;
    QString RegexCodigoBarras;
    // Independent of ImprimePeso: the struct admits both, either or neither.
    bool ImprimePrecio = false;
    bool ImprimePeso = false;
    bool Baja = false;
    QString DigitoVerificador;
    QString Mascara;
    int NumeroDecimalesPrecio = 0;
    int NumeroDecimalesPeso = 0;
    int IdUnidadMedida = 0;
    QString ClaveUnidad;
    QString DescripcionUnidad;
    // Starts at 0, so set it before dividing by it.
    double FactorConversionUnidad = 0;
    int IdEmpresa = 0;
    QString NombreEmpresa;
};
using AConfiguracionBascula = std::vector<TConfiguracionBascula>;
