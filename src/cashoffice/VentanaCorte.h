#pragma once

#include <QDateTime>

// What one cash cut covers: the sales of a register and warehouse not yet in a cut and stored up
// to the one instant the cashier accepted the cut. A sale enters the first cut made after it is
// stored and no longer open, so every completed or cancelled sale is counted in exactly one cut
// (a sale held at one cut and paid after it falls into the next). Every figure, the ticket and
// the save of a cut read the same window, so a sale stored while the cut is being made falls
// into the next cut instead of being marked without being counted. The last cut's date bounds
// only the skims of the cut and the open sales that may hold it back.
struct TVentanaCorte {
    int IdEmpresa = 0;
    int IdCaja = 0;
    int IdAlmacen = 0;
    QDateTime Desde; // the last cut's date (01/01/1900 for a register never cut)
    QDateTime Hasta; // the cut instant
};

class TConsulta;

// The condition that keeps the window's uncut sales of `IdsPedidos` aliased as p (status left to
// the caller), and the binding of its parameters (:PIdCaja, :PIdAlmacen, :PFechaFin; the date as
// "YYYY-MM-DD hh:nn:ss", the stored form).
extern const QString CondicionVentanaCorte;
void EnlazarVentanaCorte(TConsulta& Consulta, const TVentanaCorte& Ventana);
