#pragma once

#include <QDateTime>

// What one cash cut covers: the sales of a register and warehouse not yet in a cut and stored up
// to the one instant the cashier accepted the cut. A sale enters the first cut made after it is
// stored and no longer open, so every completed or cancelled sale is counted in exactly one cut
// (a sale held at one cut and paid after it falls into the next). Every figure, the ticket and
// the save of a cut read the same window, so a sale stored while the cut is being made falls
// into the next cut instead of being marked without being counted. The last cut's date bounds
// only the skims of the cut and the open sales that may hold it back.
// Money that moves after a sale was cut moves in the cut of its own moment: a payment on a sale
// an earlier cut took (a credit sale paid later) falls into the cut whose span, from the last
// cut's date (excluded) to the cut instant, holds the payment's date, even when the sale is
// cancelled later. Confirmed cash refunds of the station's returns register enter the first cut
// made after them, which marks them; what the cashier hands back of a sale the central office
// cancelled after its cut enters the first cut made after the cancellation reached the till.
struct TVentanaCorte {
    int IdEmpresa = 0;
    int IdCaja = 0;
    int IdAlmacen = 0;
    QDateTime Desde; // the last cut's date (01/01/1900 for a register never cut)
    QDateTime Hasta; // the cut instant
    int IdCajaDevolucion = 0; // the station's returns register; 0: none
};

class TConsulta;

// The condition that keeps the window's uncut sales of `IdsPedidos` aliased as p (status left to
// the caller), and the binding of its parameters (:PIdCaja, :PIdAlmacen, :PFechaFin; the date as
// "YYYY-MM-DD hh:nn:ss", the stored form).
extern const QString CondicionVentanaCorte;
void EnlazarVentanaCorte(TConsulta& Consulta, const TVentanaCorte& Ventana);

// The condition that keeps the payment rows (`idsMovtosVentas` aliased as m, of the sale p) a cut
// counts: those of the window's completed sales, and those made within the cut's span on sales
// of the register and warehouse that an earlier cut took, cancelled since or not. Its binding adds
// :PFechaInicia (the last cut's date) to those of the window.
extern const QString CondicionPagosCorte;
void EnlazarPagosCorte(TConsulta& Consulta, const TVentanaCorte& Ventana);
