#pragma once

#include "LibroDia.h"

#include <QString>

// The rules a generated day is held to, read from the stored database file and the printed
// tickets and worked to the cent with the day's own arithmetic (LibroDia.h). Each answers the
// first rule it finds broken, with the figures, or an empty text.
namespace ReglasDia {

// Each line is quantity x price - discount + its IVA; the sale's tax rows add up to the lines'
// IVA; the sale total is the sum of its lines; the payments less the change (in pesos at the
// sale's rate) are the total, and the change is what the cashier handed back.
QString Venta(const VentaLibro& Venta);

// The return refunds at most what was paid for its units, with their share of discount and IVA.
QString Devolucion(const LibroDia& Libro, const DevolucionLibro& Devolucion);

// Cut `Corte` (0 the first) stores and prints the drawer's cash: the shift's deposits less its
// withdrawals, plus the cash taken less the change given, less the cash refunds, and prints what
// its credit sales owe; the sales list on its ticket adds up to its "Total Ventas"; its reprint
// equals it but for the reprint's banner and date.
QString Corte(const LibroDia& Libro, int Corte);

// Every lot and series holds the stock it opened the day with, less the units sold, plus those
// that came back.
QString Existencias(const LibroDia& Libro);

}
