/*
 * Ties one product to its package with the quantity involved, and owns by value the layers and
 * variants attached to it, so copying a component copies both lists.
 */
#pragma once

#include "entities/ECapa.h"
#include "entities/ECaracteristica.h"

#include <QString>

#include <vector>

// A component of a package. A default-constructed record is the empty value.
struct TPaqueteDetalle {
    int IdDetallePaquete = 0;
    int IdPaquete = 0;
    int IdProducto = 0;
    QString NumeroProducto;
    QString CodigoProducto;
    double Cantidad = 0;
    double PrecioUnitario = 0;
    double PorcDescuento = 0;
    double PorcDescuentoCliente = 0;
    QString ClaveUnidad;
    QString ClaveUnidadBase;
    double CantidadBase = 0;
    double Existencia = 0;
    double CantidadCapturada = 0;
    ACapa Capas;
    ACaracteristica Caracteristicas;
    bool Procesado = false;
};
using APaqueteDetalle = std::vector<TPaqueteDetalle>;

inline TPaqueteDetalle PaqueteDetalleVacio()
{
    // Both lists start empty and Procesado starts false.
    return {};
}
