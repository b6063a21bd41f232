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

}
