#pragma once

#include <QString>

// A unit of measure. A default-constructed record is the empty value.
struct TUnidadMedida {
    int IdUnidadMedida = 0;
    int IdEmpresa = 0;
    QString ClaveUnidad;
    QString ClaveSat;
    QString Descripcion;
    bool UsaBascula = false;
    double FactorConversion = 0;
    int IdUnidadCONTPAQ = 0;
    int NumeroDecimales = 0;
};
