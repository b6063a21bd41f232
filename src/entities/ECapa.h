#pragma once

#include <QString>

#include <vector>

// A product layer: series, lot or customs papers. A default-constructed record is the empty value.
struct TCapa {
    int IdCapa = 0;
    int IdProducto = 0;
    QString NumeroSerie;
    QString NumeroLote;
    QString NumeroPedimento;
    QString FechaHoraPedimento;
    QString FechaHoraFabricacion;
    QString FechaHotaCaducidad;
    int NumeroAduana = 0;
    QString Aduana;
    QString ClaveSAT;
    QString NumeroProducto;
    QString CodigoProducto;
    QString DescripcionProducto;
    double Existencia = 0;
    double CantidadSurtida = 0;
};
using ACapa = std::vector<TCapa>;

inline TCapa CapaVacia()
{
    return {};
}
