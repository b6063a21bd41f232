#pragma once

#include "entities/EPedidoDetalle.h"

#include <QString>

#include <vector>

// One row of the general sale grid: the sale line (element i of DetallesVentaActual) and the
// values the grid shows beside it. Everything is a number or a plain text; the grid's texts are
// formatted from them when drawn.
struct TLineaVenta {
    TPedidoDetalle Detalle;
    QString NumeroProducto; // a package line: the package code
    QString Descripcion;
    int IdLocal = 0; // the product's IdsArticulos row
    int IdCategoria = 0;
    bool UsaUnidades = false; // the quantity is shown with the unit key
    double DescuentoProducto = 0; // the product's own discount percentage
    double PrecioBase = 0; // the price before any promotion, what grouping compares
    double Impuestos = 0; // the line's taxes, charged minus withheld
    QString PromocionesAplicadas;
    QString ObservacionesCapturadas; // the notes typed when the line was added
    bool EsPaquete = false;
};
using ALineaVenta = std::vector<TLineaVenta>;

// The layer or variant tag of a line: "IdCapa: 12", "IdCar: 5" or "0".
QString EtiquetaCapaCaracteristica(const TPedidoDetalle& Detalle);
