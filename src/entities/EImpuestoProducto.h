#pragma once

#include <QString>

#include <vector>

// A tax of a product. A default-constructed record is the empty value.
struct TProductoImpuesto {
    int IdProductoImpuesto = 0;
    int IdProducto = 0;
    QString TIpo;
    QString Impuesto;
    QString TipoFactor;
    double TasaoCuota = 0;
    QString Desglosar;
    QString AplicarEn;
    int Orden = 0;
};
using AProductoImpuesto = std::vector<TProductoImpuesto>;
