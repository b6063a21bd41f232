#pragma once

#include "entities/ECodigoAlterno.h"
#include "entities/EConfiguracionBascula.h"

#include <QString>

// Scale-label configurations per warehouse: their download, their reading and the decoding of a
// scanned label with them.
namespace CDConfiguracionesBascula {

// Replaces the company's configurations with the service's, in one transaction once the answer
// is usable; a failed call or a refused answer keeps the stored rows.
void ActualizarConfiguracionesBasculas(int IdEmpresa);

// The warehouse's active configurations, in the database's order; empty on failure (logged).
AConfiguracionBascula IdsConfiguracionesBasculas(int IdAlmacen);

// Decodes a scanned code with the warehouse's configurations. The company, its fiscal regime
// key, the customer's RFC and where the company keeps its tax lines (BuscarImpuestosEn) go to
// the product and tax look-ups.
TCodigoAlterno DecodificarCodigoBascula(const QString& Codigo, int IdAlmacen, int IdEmpresa,
    const QString& ClaveRegimenFiscal, const QString& RFC, const QString& BuscarImpuestosEn);

// The same with configurations the caller already read.
TCodigoAlterno DecodificarCodigoBascula(const QString& Codigo,
    const AConfiguracionBascula& Configuraciones, int IdEmpresa, const QString& ClaveRegimenFiscal,
    const QString& RFC, const QString& BuscarImpuestosEn);

}
