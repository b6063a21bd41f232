#pragma once

#include "entities/EPedidoDetalle.h"
#include "sales/FilaDesglose.h"

#include <QString>

#include <optional>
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
    // A discount percentage typed in the grid: it stays when the promotions are evaluated again.
    std::optional<double> DescuentoTecleado;
    // A package component's own customer discount, taken in place of the customer's category.
    std::optional<double> DescuentoClientePropio;
    // Its product or package left the catalogue: shown and stored as it was, never priced again.
    bool SinCatalogo = false;
    // Such a line's taxes as its sale stored them, laid into the tax panel in place of a
    // computation.
    std::vector<TFilaDesglose> ImpuestosGuardados;
};
using ALineaVenta = std::vector<TLineaVenta>;

// The customer discount percentage a line takes: a component's own, else the customer's
// category (PorcCategoria).
inline double PorcentajeClienteLinea(const TLineaVenta& Linea, double PorcCategoria)
{
    return Linea.DescuentoClientePropio.value_or(PorcCategoria);
}

// The layer or variant tag of a line: "IdCapa: 12", "IdCar: 5" or "0".
QString EtiquetaCapaCaracteristica(const TPedidoDetalle& Detalle);
