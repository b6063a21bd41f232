#pragma once

#include "LibroDia.h"

#include <QString>

// The rules a generated day is held to, read from the stored database file and the printed
// tickets and worked to the cent with the day's own arithmetic (LibroDia.h). Each answers the
// first rule it finds broken, with the figures, or an empty text.
namespace ReglasDia {

// Each line is quantity x price - discount + its IVA; the sale's tax rows add up to the lines'
// IVA; the sale total is the sum of its lines; the payments less the change (in pesos at the
// sale's rate) are the total, and the change is what the cashier handed back; the header holds
// the total, what was paid and the balance in pesos (a credit sale: paid 0, owing the total).
QString Venta(const VentaLibro& Venta);

// The return takes back the product and quantity the cashier returned, at least what its units
// paid less a cent, stamped with the moment it was confirmed and holding its units' IVA; the
// line's returns together never give back more than their units' share of its charge, and the
// return of its last unit gives back exactly the rest.
QString Devolucion(const LibroDia& Libro, const DevolucionLibro& Devolucion);

// Every sale's header still holds its own money (ReglasDia::Venta): nothing done later, a
// return or a cut, writes over it.
QString Ventas(const LibroDia& Libro);

// Cut `Corte` (0 the first) stores and prints the drawer's cash: the shift's deposits less its
// withdrawals, plus the cash taken less the change given, less the cash refunds, and prints what
// its credit sales owe; the sales list on its ticket adds up to its "Total Ventas"; its reprint
// equals it but for the reprint's banner and date.
QString Corte(const LibroDia& Libro, int Corte);

// A later reprint of cut `Corte` equals it as first printed but for the reprint's banner and date.
QString Reimpresion(const LibroDia& Libro, int Corte, const QStringList& Reimpresion);

// The invoice asked for a sale with returns is refused on the page with the message that names
// them, the sale stays paid (2) and nothing is stamped; a sale without returns is stamped once
// and marked invoiced (4). Either way the sale's stored money is as it was paid.
QString Factura(const LibroDia& Libro, const FacturaLibro& Factura);

// Every lot and series holds the stock it opened the day with, less the units sold, plus those
// that came back.
QString Existencias(const LibroDia& Libro);

}
