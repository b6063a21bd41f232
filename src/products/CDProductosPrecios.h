#pragma once

#include "entities/EImpuestoProducto.h"

// Price and tax arithmetic of a product over its tax lines. Percentages run from 0 to 100; q is
// the product's fiscal quantity (0 counts as 1 where stated).
namespace CDProductos {

// Minus the charged quota taxes of q fiscal units (q 0 counts as 1): a value at or below 0.
double CalcularImporteImpuesto(const AProductoImpuesto& impuestos, double q);

// The price with its taxes after the discount and the price-category discount of IdCliente
// (0: none); quotas are converted from the price's rate to the sale's. Never below 0.
double CalcularPrecioConImpuestos(const AProductoImpuesto& impuestos, int IdCliente, double Precio,
    double Descuento, double q, double TipoCambioVenta, double TipoCambioPrecio);

// The price without taxes of a price with taxes, grossed up by both discounts. A discount of 100
// or a zero tax denominator is logged and gives 0; never below 0.
double CalcularPrecioUnitario(int IdProducto, const AProductoImpuesto& impuestos,
    double PrecioConImpuestos, double Descuento, double q, double DescuentoCliente);

// The distinct taxes of the stored lines of IdProducto for Cantidad units of Importe each, every
// amount rounded to the company's decimals. Throws on a database error.
double CalcularTotalImpuestosProducto(int IdProducto, double Cantidad, double Importe);

// Cantidad as a percentage of Precio: Cantidad x 100 / Precio.
double CalcularPorcentajeSobrePrecio(double Precio, double Cantidad);

}
