#pragma once

#include "entities/ECliente.h"
#include "entities/EMoneda.h"
#include "entities/EPaquete.h"

#include <QString>

class TVentaEnCurso;

// The taxes of a package line of a sale.
namespace CDPaquetesImpuestos {

// The package twin of the product line's tax computation on the sale Venta (PorcentajeDescuento
// in place of the product discount); Importe not above 0 returns 0 leaving its
// PrecioConImpuestosActual as it was.
double CalcularImpuestosPaqueteCliente(TVentaEnCurso& Venta, const TPaquete& APaquete,
    const TCliente& ACliente, const TDatosMoneda& ADatosMoneda, double Cantidad, double Importe,
    double PrecioUnitario, double CantidadBase, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn);

// A package line of the general sale Venta: the customer's flag and RFC come from its customer
// (IdClienteVenta), a quota is converted from ValorTipoCambioPrecio into the sale currency, and
// the broken-down taxes go to its tax breakdown (DesglosarImpuestos). Importe not above 0 sets
// its PrecioConImpuestosActual to 0 and returns 0. Throws on a database error of the customer
// read or a quota line with no quantity.
double CalcularImpuestosPaquete(TVentaEnCurso& Venta, const TPaquete& APaquete,
    const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn, double Cantidad,
    double Importe, double PrecioUnitario, double CantidadBase, double ValorTipoCambioPrecio);

}
