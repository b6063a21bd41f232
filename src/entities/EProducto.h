/*
 * One catalogue product as plain values: two ids, codes, ten prices, cost, units and SAT keys,
 * with no logic of its own.
 */
#pragma once

#include <QString>

#include <vector>

// A product of the catalogue. A default-constructed record is the empty value.
struct TProducto {
    int IdLocal = 0;
    // The lines of sales, returns and packages carry a member of this name; IdLocal appears on
    // this record alone.
    int IdProducto = 0;
    QString NumeroProducto;
    QString Descripcion;
    QString CodigoProducto;
    QString Unidad;
    double PrecioUnitario = 0;
    double Precio2 = 0;
    double Precio3 = 0;
    double Precio4 = 0;
    double Precio5 = 0;
    double Precio6 = 0;
    double Precio7 = 0;
    double Precio8 = 0;
    double Precio9 = 0;
    double Precio10 = 0;
    double DescuentoProducto = 0;
    int IdUnidadMedida = 0;
    double PrecioCosto = 0;
    double MargenUtilidad = 0;
    int IdCategoria = 0;
    int IdEmpresa = 0;
    bool DesglosarImpuestos = false;
    double CantidadFiscal = 0;
    bool UsaUnidades = false;
    QString ClaveUnidadVenta;
    QString ClaveUnidadCompra;
    // An int rather than a bool, so it can take more than two settings.
    int ControlExistencias = 0;
    QString ClaveProdServSAT;
    QString ClaveUnidadSAT;
};
using AProducto = std::vector<TProducto>;

inline TProducto ProductoVacio()
{
    return {};
}
