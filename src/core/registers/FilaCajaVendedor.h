#pragma once

namespace wsComercial {
struct clCajaComercial;
}

// A seller's register rows of idsInformacionVendedor, from the commercial service's registers.

// True when the seller's register is stored. Errors reach the caller.
bool ExisteCajaVendedor(int IdVendedor, int IdCaja);

// Adds the register's row with every value bound, the register and warehouse names without
// single quotes and the other texts as received. The service reports
// the last folio of each series; the row keeps the next one. Errors reach the caller.
void InsertarCajaVendedor(const wsComercial::clCajaComercial& Caja);

struct TCaja;

// True when a row has that register id. Errors reach the caller.
bool CajaGuardada(int IdCaja);

// Replaces the register's row, found by its id, with the service's values (all but Usuario),
// taking the series and next folios from `SeriesFolios`. Errors reach the caller.
void ActualizarCajaVendedor(const wsComercial::clCajaComercial& Caja, const TCaja& SeriesFolios);
