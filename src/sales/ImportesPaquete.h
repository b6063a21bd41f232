#pragma once

#include "entities/EPaquete.h"
#include "entities/EPaqueteDetalle.h"
#include "entities/EPedidoDetalle.h"
#include "entities/EProducto.h"
#include "entities/ERespuesta.h"
#include "entities/EUnidadProducto.h"

#include <array>
#include <functional>

class TVentaEnCurso;

// The arithmetic shared by the package and component amount routines: the discounts cascade
// over SubTotal, each percentage applied only when above 0 at two places (d = R(N x p / 100),
// N = R(N - d)); Impuestos gets what is left. When the taxes leave a unit price other than
// PrecioUnitario in the sale's PrecioConImpuestosActual, that price and price x Cantidad are the
// result's.
TImportesPaquete CalcularImportesConDescuentos(TVentaEnCurso& Venta, double SubTotal,
    double Cantidad, double PrecioUnitario, const std::array<double, 3>& Porcentajes,
    const std::function<double(double Base)>& Impuestos);

// A line of package IdPaquete before its amounts, as both sale pages price it: the quantity
// rounded to the company's decimals, the price before discounts R(PrecioLista / F) x
// TipoCambioPrecio / TipoCambioVenta (F the unit's factor, 1 when none), the discount percentage
// at two places, the base quantity, the units, the factor and the price's rate. IdProducto 0 is
// the package's own line.
TPedidoDetalle LineaPaqueteSinImportes(int IdPaquete, int IdProducto, double PrecioLista,
    double PorcDescuento, double Cantidad, const TUnidadProducto& Unidad, double TipoCambioPrecio,
    double TipoCambioVenta);

// The package's own line (CantidadSurtido packages at the price of the list), with its code and
// description.
TPedidoDetalle LineaPropiaPaquete(
    const TPaquete& Paquete, int ListaPrecios, double TipoCambioPrecio, double TipoCambioVenta);

// A component's line of the package: Cantidad of the component at its price, discount and units
// in the package (never the product's own list price), with the product's code and description.
TPedidoDetalle LineaComponentePaquete(const TPaquete& Paquete, const TPaqueteDetalle& Componente,
    const TProducto& Producto, double Cantidad, double TipoCambioPrecio, double TipoCambioVenta);
