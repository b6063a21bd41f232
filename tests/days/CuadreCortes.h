#pragma once

#include "CancelacionesPedidas.h"
#include "GeneradorDia.h"
#include "fakes/CortesCentrales.h"

#include <QString>

#include <vector>

// Each cut the till stored, held to the money that moved in it and to the office's copy, on the
// station's open database: the first difference, or an empty text.
// - Its cash to deliver is what moved in the drawer while it was open, worked from the day's book:
//   its shift's deposits less its withdrawals; the cash left by the sales it took as paid; the
//   later cash payments on credit sales, in the cut that took the sale when made before it, else
//   in the cut whose span, from the last cut's instant (excluded) to its own, holds them; less
//   the cash refunds of the returns it counted (none for a sale it counts as cancelled); less
//   what the cashier handed back in cash of a sale the office cancelled after an earlier cut took
//   it as paid (its cash kept less its returns' cash refunds), in the first cut made at or after
//   the moment the cancellation reached the till; plus the cash refund of a return cancelled
//   after a cut counted it (worked from what the return gave back as noted before the
//   cancellation was asked), in the first cut made at or after the cancellation.
// - The office's copy of a cut carries the sale figures the cut printed and stored: sales amount
//   and count, cancelled amount and count, whatever happened to its sales since.
// `Cuadrados` counts the cuts whose cash held a refund of such a sale's cancellation, `Devueltas`
// those whose cash held the money of such a return's.
QString DiferenciaCuadreCortes(const VentasDia& Dia, const std::vector<CorteCentral>& Oficina,
    const std::vector<ReembolsoAnotado>& Anotados, int& Cuadrados, int& Devueltas);
