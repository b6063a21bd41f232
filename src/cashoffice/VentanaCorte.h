#pragma once

#include <QDateTime>

#include <limits>

// What one cash cut covers. Its sales: those of a register and warehouse not yet in a cut and
// stored up to the one instant the cashier accepted the cut; a sale enters the first cut made
// after it is stored and no longer open, so every completed or cancelled sale is counted in
// exactly one cut (a sale held at one cut falls into a later one).
// Its money is a ledger: every movement of money (a payment at the sale or later, the refund of
// a sale cancelled after its cut, a confirmed return's cash, a cancelled return's cash coming
// back, a deposit or withdrawal) is taken by exactly one cut, the next cut of its register made
// after it was stored, whatever the clock says; that cut records itself on the movement in its
// own transaction (IdCorteCaja on idsMovtosVentas and IdsSkims, CorteCaja and IdCorteCaja,
// IdCorteCancelacion on IdsDevoluciones). A new cut counts the movements no cut took yet, up to
// the newest stored when it read its window (`IdMovtoHasta`, `IdSkimHasta`), and marks exactly
// those; a stored cut's reprint and office copy read the movements it took. Only the open sales
// that may hold a cut back are read by the last cut's date.
struct TVentanaCorte {
    int IdEmpresa = 0;
    int IdCaja = 0;
    int IdAlmacen = 0;
    QDateTime Desde; // the last cut's date (01/01/1900 for a register never cut)
    QDateTime Hasta; // the cut instant
    int IdCajaDevolucion = 0; // the station's returns register; 0: none
    // The newest idsMovtosVentas and IdsSkims rows the cut may take (any, unless read).
    int IdMovtoHasta = std::numeric_limits<int>::max();
    int IdSkimHasta = std::numeric_limits<int>::max();
};

class TConsulta;

// The condition that keeps the window's uncut sales of `IdsPedidos` aliased as p (status left to
// the caller), and the binding of its parameters (:PIdCaja, :PIdAlmacen, :PFechaFin; the date as
// "YYYY-MM-DD hh:nn:ss", the stored form).
extern const QString CondicionVentanaCorte;
void EnlazarVentanaCorte(TConsulta& Consulta, const TVentanaCorte& Ventana);

// The condition that keeps the payment rows (`idsMovtosVentas` aliased as m, of the sale p) a new
// cut counts: those no cut took yet, of the window's completed sales and of the register's and
// warehouse's sales an earlier cut took (a later payment, counted even when the sale was
// cancelled since). Its binding adds :PIdMovtoHasta to those of the window.
extern const QString CondicionPagosCorte;
void EnlazarPagosCorte(TConsulta& Consulta, const TVentanaCorte& Ventana);

// The same for stored cut :PIdCorte: the payments it took, less those of the sales it counted as
// cancelled.
extern const QString CondicionPagosCorteGuardado;
