#pragma once

#include "platform/db/Consulta.h"

// The promotions that may apply to a product of the current company, substitutive ones first,
// then by kind and threshold (open).
TConsulta CandidatosPromocion(int IdProducto, int IdCategoria);

// The promotion is valid now, active and admitted for the sale customer and the product.
// `Promocion` is left on its IdsPromociones row.
bool PromocionAdmitida(int IdPromocion, int IdProducto, TConsulta& Promocion);
