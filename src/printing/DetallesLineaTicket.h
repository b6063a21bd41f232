#pragma once

#include "entities/EPedidoDetalle.h"

#include <QString>
#include <QStringList>

// What the sale ticket prints about a stored line beyond its product: the layer the line was
// taken from (series, lot, customs paper and its customs office) and the variant, read by the
// server ids the line keeps; and the decimals its unit is counted in.
namespace DetallesLineaTicket {

// "Serie: s", "Lote: l", "Pedimento: p", "Aduana: a" and "Variante: a/b/c", each present part
// on its own entry; empty for a plain line.
QStringList Detalles(const TPedidoDetalle& Linea);

// The decimals a quantity of unit `ClaveUnidad` of company `IdEmpresa` prints with: the unit's,
// never fewer than `PorOmision` (a weighed 1.25 of a unit stored without decimals is not 1).
int DecimalesUnidad(const QString& ClaveUnidad, int IdEmpresa, int PorOmision);

}
