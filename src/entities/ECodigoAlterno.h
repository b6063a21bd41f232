#pragma once

#include <QString>

// The reading of a scale-label barcode. A default-constructed record is the empty value.
struct TCodigoAlterno {
    QString CodigoProducto;
    double Peso = 0;
    double Precio = 0;
    double PrecioNeto = 0;
    int IdUnidadMedida = 0;
    QString ClaveUnidad;
    QString DescripcionUnidad;
    double FactorConversionUnidad = 0;
    bool Valido = false;
    QString Mensaje;
};

inline TCodigoAlterno CodigoAlternoVacio()
{
    return {};
}
