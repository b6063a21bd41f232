#pragma once

#include "entities/ECliente.h"
#include "entities/EImpuestoProducto.h"
#include "entities/EMoneda.h"
#include "entities/EPaquete.h"

#include <QString>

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

// The package twin of the product line's tax computation (PorcentajeDescuento in place of the
// product discount); Importe not above 0 returns 0 leaving PrecioConImpuestosActual as it was.
double CalcularImpuestosPaqueteCliente(const TPaquete& APaquete, const TCliente& ACliente,
    const TDatosMoneda& ADatosMoneda, double Cantidad, double Importe, double PrecioUnitario,
    double CantidadBase, const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn);

// The package line of the sale screen: the customer's flag and RFC come from the sale customer
// (IdClienteVenta), a quota is converted from ValorTipoCambioPrecio into the sale currency, and
// the broken-down taxes go to the sale's tax breakdown (DesglosarImpuestos). Importe not above 0
// sets PrecioConImpuestosActual to 0 and returns 0. Throws on a database error of the customer
// read or a quota line with no quantity.
double CalcularImpuestosPaquete(const TPaquete& APaquete, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn, double Cantidad, double Importe, double PrecioUnitario,
    double CantidadBase, double ValorTipoCambioPrecio);

}
