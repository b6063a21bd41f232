#pragma once

#include "entities/ECaja.h"

// The sale context of the signed-in user, computed from the local tables: his sale register,
// default customer, seller and printing methods. "The user" is the one of the log-in page.

// The current sale register, loaded by ObtenerSerieFolioVenta.
inline TCaja CajaVentaActual;

namespace CDConfiguracion {

// The user's sale register (NumeroCaja of his row) in the current company becomes
// CajaVentaActual; the empty register without one. Errors are shown and logged.
void ObtenerSerieFolioVenta();

// Whether the user's sale register (Tipo 1) or return register (other) uses series and folios:
// true unless its UsaSerieFolio is "0" (also true without a register). Database errors reach the
// caller.
bool ValidarUsaSerieFolio(int Tipo);

// The default customer of the user's sale register becomes the sale's customer (IdClienteVenta)
// with its currency; 0 when the register has none. A customer missing from the current company
// changes nothing. Errors are shown and logged.
void ObtenerClienteDefaultParaVenta();

// The cash in the current register's drawer (EfectivoEnCaja): today's paid sales of the register
// and warehouse not yet in a cut, cash received less change, plus the deposits and less the
// withdrawals of its open shift; CajaExcedida when over the company's positive limit
// (ImporteMaximoEnCaja). Database errors reach the caller.
void ValidarImporteMaximoATenerEnCaja();

// The seller of the user (IdVendedorActual), 0 without one. Database errors reach the caller.
void CargarComboVendedores();

// Sets ImprimeTicket or ImprimeRemision from the user's printing methods; never clears them.
// Errors are shown and logged.
void CargaMetodosDeImpresion();

}
