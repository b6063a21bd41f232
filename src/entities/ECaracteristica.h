/*
 * Plain data for one variant, joining its own price and stock to the number, code and description
 * of its product and to three key and description pairs.
 */
#pragma once

#include <QString>

#include <vector>

// A product variant. A default-constructed record is the empty value.
struct TCaracteristica {
    int IdCaracteristica = 0;
    int IdProducto = 0;
    int IdCaracteristica1 = 0;
    int IdCaracteristica2 = 0;
    int IdCaracteristica3 = 0;
    double PrecioUnitarioCaracteristica = 0;
    QString NumeroCaracteristica;
    QString NumeroProducto;
    QString CodigoProducto;
    QString DescripcionProducto;
    QString ClaveCaracteristica1;
    QString DescripcionCaracteristica1;
    QString ClaveCaracteristica2;
    QString DescripcionCaracteristica2;
    QString ClaveCaracteristica3;
    QString DescripcionCaracteristica3;
    double Existencia = 0;
    double CantidadSurtida = 0;
};
using ACaracteristica = std::vector<TCaracteristica>;

inline TCaracteristica CaracteristicaVacia()
{
    // Empty braces apply the member initialisers: ids and amounts become 0 and texts null, which
    // isEmpty() also reports as empty.
    return {};
}
