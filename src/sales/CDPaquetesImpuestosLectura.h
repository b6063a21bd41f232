#pragma once

#include "entities/EImpuestoProducto.h"

#include <QString>

// The stored tax lines of a package, as a sale line reads them.
namespace CDPaquetesImpuestos {

// The lines of the package by the company's search mode; the ids stay 0. Failures are logged:
// empty result.
AProductoImpuesto ObtenerPaquetesImpuestos(
    int IdPaquete, int IdEmpresa, const QString& BuscarImpuestosEn);

// As ObtenerPaquetesImpuestos, with the withholding filter of the product lines.
AProductoImpuesto ObtenerPaquetesImpuestosGeneral(int IdPaquete, int IdEmpresa,
    const QString& ClaveRegimenFiscal, const QString& RFC, const QString& BuscarImpuestosEn);

}
