#pragma once

#include "entities/EProducto.h"

#include <QString>

class TModalCapasCaracteristicas;
struct TPaqueteEnCaptura;

// The unit the sale screen captures in: its description for the modal's unit note (none when
// empty) and its factor (sale units per base unit).
struct TUnidadCaptura {
    QString Descripcion;
    double Factor = 1;
};

// Fill the choice modal with the layers or variants in stock of a product and open it. Each is
// true when the product has layer (variant) rows, also when none is in stock: then "El producto
// no se puede surtir por falta de Existencia." is shown and the modal stays closed. False for a
// product not sold that way, without rows, or on a read error (logged).
//
// By code (already split from its quantity): the product by barcode, else by number; the stock
// shows in the screen's unit. The screen loads its units for the product before calling.
bool MostrarCapasProductoPorCodigo(
    TModalCapasCaracteristicas& Modal, const QString& Codigo, const TUnidadCaptura& Unidad);
bool MostrarCaracteristicasProductoPorCodigo(
    TModalCapasCaracteristicas& Modal, const QString& Codigo, const TUnidadCaptura& Unidad);

// For a record (agile sale): the stock shows in the product's sale unit when it uses units.
bool MostrarCapasProducto(
    TModalCapasCaracteristicas& Modal, const TProducto& Producto, const QString& Unidad = {});
bool MostrarCaracteristicasProducto(
    TModalCapasCaracteristicas& Modal, const TProducto& Producto, const QString& Unidad = {});

// Opens the modal for the next component of the package that waits for a choice; false when
// every component is settled.
bool MostrarModalCapasCaracteristicasPaquete(
    TModalCapasCaracteristicas& Modal, TPaqueteEnCaptura& Paquete);
