#pragma once

#include "CancelacionesPedidas.h"
#include "GeneradorDia.h"
#include "fakes/CortesCentrales.h"

#include <QString>

#include <vector>

// The cuts held to the record at a quiet point.
struct CuadreResumen {
    int Exactos = 0; // whose cash and pending credit were worked exactly
    int Reembolsos = 0; // of them, holding the refund of a sale the office cancelled after its cut
    int Devueltas = 0; // of them, holding the money of a return cancelled after its cut
};

// Each cut the till stored, held to the money that moved in it, to its first print, its reprints
// and the office's copy, on the station's open database and the cashier's notes in `Carpeta`
// (CortesAnotados): the first difference, or an empty text.
// - No reprint differed from the cut's first print (but for its banner and dates).
// - A cut took every record stored after the last cut's note and up to its own, whatever the
//   till's clock said. Where both notes were taken as the cuts were made, its cash to deliver,
//   stored and printed, is what moved in the drawer, worked from the day's book: the deposits
//   (the shift's fund first) less the withdrawals it took; the cash left by the sales it took as
//   paid; the later cash payments on credit sales it took, once their sale is in a cut that
//   took it as paid; less the cash refunds of the returns it took (none for a sale it took as
//   cancelled); less what the cashier handed back in cash of a sale the office cancelled after
//   an earlier cut took it as paid (its cash kept less its returns' cash refunds), in the cut
//   that took the cancellation; plus the cash refund of a return cancelled after another cut
//   took it (worked from what the return gave back as noted before the cancellation was asked),
//   in the cut that took the cancellation. Its printed pending credit is what its credit sales
//   still owed then: each total less the payments and the confirmed returns taken so far, never
//   below 0.
// - The header it stored and the office's copy carry the figures its ticket printed: sales
//   amount and count, cancelled amount and count, whatever happened to its sales since.
QString DiferenciaCuadreCortes(const VentasDia& Dia, const std::vector<CorteCentral>& Oficina,
    const std::vector<ReembolsoAnotado>& Anotados, const QString& Carpeta, CuadreResumen& Resumen);
