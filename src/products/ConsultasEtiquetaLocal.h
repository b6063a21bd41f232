#pragma once

#include "products/EtiquetaBascula.h"

// The decoder's look-ups on the local tables of one company: products of IdsArticulos by number
// or barcode, their tax lines where BuscarImpuestosEn says (the product's own or the company's)
// with the retention filter, units of IdsUnidadesMedida and the company's "all products carry
// IVA" setting.
TConsultasEtiqueta ConsultasEtiquetaLocal(int IdEmpresa, const QString& ClaveRegimenFiscal,
    const QString& RFC, const QString& BuscarImpuestosEn);
