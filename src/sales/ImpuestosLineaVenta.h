#pragma once

#include "entities/EPedidoDetalle.h"
#include "entities/EProducto.h"

#include <QString>

class TVentaEnCurso;

// The taxes of one line of the general sale Venta over the product's tax lines: the broken-down
// ones go to its tax panel (FilasDesgloseImpuestos, TotalesImpuestosVenta), the others are folded
// into its PrecioConImpuestosActual, the unit price the line shows. A line amount of 0 or less has
// no taxes and leaves PrecioConImpuestosActual at 0. Throws on a quota line without quantity.
double CalcularDesgloseImpuestosProducto(TVentaEnCurso& Venta, int IdProducto, double Cantidad,
    double Importe, double PrecioUnitario, double CantidadBase, double TipoCambioPrecio);

// A package line: no product, the package's id.
bool EsLineaPaquete(const TPedidoDetalle& Detalle);

// The taxes of a general-sale line over Importe, laid into the tax panel like the above: a
// package line with the package's tax lines, any other with its product's.
double CalcularDesgloseImpuestosLinea(
    TVentaEnCurso& Venta, const TPedidoDetalle& Detalle, double Importe);

// The taxes of an agile-sale line over Importe for its customer and currency, into the sale's tax
// totals: a package line with the package's tax lines, any other with Producto's. Leaves the
// unit price with the folded-in taxes in PrecioConImpuestosActual like the above.
double CalcularImpuestosLineaAgil(TVentaEnCurso& Venta, const TPedidoDetalle& Detalle,
    const TProducto& Producto, double Cantidad, double Importe, double PrecioUnitario,
    const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn);

// A price typed with its taxes and discounts on a line, brought back to the unit price before
// them (the line's discount PorcLinea and the customer's PorcCliente): a package line comes off
// its package's tax lines and fiscal quantity, any other off its product's.
double PrecioUnitarioDeTecleado(const TPedidoDetalle& Detalle, double Tecleado, double PorcLinea,
    double PorcCliente, const QString& RFC, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn);
