#pragma once

#include "platform/db/Consulta.h"

#include <vector>

// A row of CandidatosPromocion: what the promotion engine reads of each candidate.
struct TCandidatoPromocion {
    int IdPromocion = 0;
    double Cantidad1 = 0;
};
using ACandidatoPromocion = std::vector<TCandidatoPromocion>;

// The promotions that may apply to a product of the current company, substitutive ones first,
// then by kind and threshold (open).
TConsulta CandidatosPromocion(int IdProducto, int IdCategoria);

// CandidatosPromocion for a product and category that no row of IdsPromocionesAplica names:
// the promotions for all customers or all products alone, in the same order.
TConsulta CandidatosPromocionGenerales();

// The product and category of each row of IdsPromocionesAplica that CandidatosPromocion may join.
TConsulta AplicacionesPromocionActivas();

// The promotion is valid now, active and admitted for the sale's customer (IdCliente) and the
// product. `Promocion` is left on its IdsPromociones row.
bool PromocionAdmitida(int IdPromocion, int IdCliente, int IdProducto, TConsulta& Promocion);

// The candidates of CandidatosPromocion as rows. On the main thread the day's candidates are
// kept until InvalidarCacheCaptura (a download may change them) or the day changes: the general
// ones once, and those of a product or category that IdsPromocionesAplica names once per pair.
ACandidatoPromocion CandidatosPromocionGuardados(int IdProducto, int IdCategoria);
