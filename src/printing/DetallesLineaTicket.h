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

// The decimals of unit `ClaveUnidad` of company `IdEmpresa`; `PorOmision` when the unit is not
// known.
int DecimalesUnidad(const QString& ClaveUnidad, int IdEmpresa, int PorOmision);

}
