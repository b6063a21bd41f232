#pragma once

#include "masterdata/RedondeoEmpresa.h"

#include <QString>

// A cancelled sale counts in its cut net of what its confirmed returns already gave back, line by
// line, so that the header's cancelled amount and the ticket's list of cancelled lines are one
// figure.

// What the confirmed returns gave back of the sale line aliased as d, in the sale's currency.
inline const QString DevueltoLineaCorte = QStringLiteral(
    "(SELECT COALESCE(SUM(dd.Importe), 0) FROM IdsDevolucionesDetalle dd INNER JOIN "
    "IdsDevoluciones h ON h.IdDevolucionLocal = dd.IdDevolucion WHERE dd.IdDetallePedido = d.ID "
    "AND h.IdEstatusDevolucion = 2)");

// The units of the sale line aliased as d those returns took back.
inline const QString CantidadDevueltaLineaCorte = QStringLiteral(
    "(SELECT COALESCE(SUM(dd.Cantidad), 0) FROM IdsDevolucionesDetalle dd INNER JOIN "
    "IdsDevoluciones h ON h.IdDevolucionLocal = dd.IdDevolucion WHERE dd.IdDetallePedido = d.ID "
    "AND h.IdEstatusDevolucion = 2)");

// A line's amount in the base currency: its total less what was returned of it (0 for a line
// counted gross), each rounded to the company's decimals, times its sale's rounded rate.
inline double ImporteNetoLinea(double Total, double Devuelto, double TipoCambio)
{
    return (RedondearDecimalesEmpresa(Total) - RedondearDecimalesEmpresa(Devuelto))
        * RedondearDecimalesEmpresa(TipoCambio);
}
