#pragma once

#include "entities/ECaja.h"

#include <QStringList>

// The sale context of the signed-in user, computed from the local tables: his sale register,
// default customer, seller and printing methods. "The user" is the one of the log-in page.

// The current sale register, loaded by ObtenerSerieFolioVenta.
inline TCaja CajaVentaActual;

// The automatic synchronisation interval, loaded by CargaMetodosDeImpresion.
inline qint64 IntervaloSincronizacionMs = 0;

class TVentaEnCurso;

namespace CDConfiguracion {

// The user's sale register (NumeroCaja of his row) in the current company becomes
// CajaVentaActual; the empty register without one. Errors are shown and logged.
void ObtenerSerieFolioVenta();
// The returns register of the user's row in the current company becomes CajaDevolucionActual
// (the empty register without one), so the returns upload finds its returns without a returns
// page being opened.
void ObtenerCajaDevolucion();

// Whether the user's sale register (Tipo 1) or return register (other) uses series and folios:
// true unless its UsaSerieFolio is "0" (also true without a register). Database errors reach the
// caller.
bool ValidarUsaSerieFolio(int Tipo);

// The default customer of the user's sale register becomes the customer of `Venta` (the general
// sale) with its currency, price list, name and discount in the sale page's customer box, and the
// focus goes to the scanner box; a register without one clears IdClienteVenta and focuses the
// customer box. A customer missing from the current company changes nothing. Errors are shown
// and logged.
void ObtenerClienteDefaultParaVenta(TVentaEnCurso& Venta);

// The cash in the current register's drawer (EfectivoEnCaja): today's paid sales of the register
// and warehouse not yet in a cut, cash received less change, plus the deposits and less the
// withdrawals of its open shift; CajaExcedida when over the company's positive limit
// (ImporteMaximoEnCaja). Database errors reach the caller.
void ValidarImporteMaximoATenerEnCaja();

// The seller of the user (IdVendedorActual), 0 without one; cbVendedor lists the company's
// sellers with the register's own selected. Database errors reach the caller.
void CargarComboVendedores();

// Sets ImprimeTicket or ImprimeRemision from the user's printing methods (never clears them);
// selects his ticket printer and cut-details choice on the settings page; with the delivery note,
// his non-empty heading lines (trimmed) and observations go to RemisionUsuario(); his logo
// becomes its logo; IntervaloSincronizacionMs becomes his TiempoSincronizacion, or the settings
// page's time when empty. Screen changes run on the main thread. Errors are shown and logged.
void CargaMetodosDeImpresion();

}
