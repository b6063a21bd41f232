#pragma once

#include "entities/ECliente.h"
#include "entities/EImpuestoProducto.h"
#include "entities/EMoneda.h"
#include "entities/EPaquete.h"

#include <QString>

class TVentaEnCurso;

// Tax lines of the packages of a company (IdsPaquetesImpuestos).
namespace CDPaquetesImpuestos {

// Once the service answers, the tax lines of the company's stored packages are replaced by its
// list; a failed call or answer keeps them.
void ActualizarPaquetesImpuestos(int IdEmpresa);

// The lines of the package by the company's search mode; the ids stay 0. Failures are logged:
// empty result.
AProductoImpuesto ObtenerPaquetesImpuestos(
    int IdPaquete, int IdEmpresa, const QString& BuscarImpuestosEn);

// As ObtenerPaquetesImpuestos, with the withholding filter of the product lines.
AProductoImpuesto ObtenerPaquetesImpuestosGeneral(int IdPaquete, int IdEmpresa,
    const QString& ClaveRegimenFiscal, const QString& RFC, const QString& BuscarImpuestosEn);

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
