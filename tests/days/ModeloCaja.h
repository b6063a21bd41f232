#pragma once

#include "GeneradorDia.h"
#include "fakes/CortesCentrales.h"
#include "fakes/DevolucionesCentral.h"
#include "fakes/TurnosCentrales.h"

#include <QList>
#include <QSet>
#include <QString>

#include <vector>

// What the office must hold of the till's other records after a quiet point, worked from the
// day's book and what the cashier stored on the station (its open database): no upload or
// reconciliation of the program is asked.
struct OficinaCaja {
    std::vector<DevolucionesCentral::Devolucion> Devoluciones;
    std::vector<TurnosCentrales::Skim> Skims;
    std::vector<CorteCentral> Cortes;
};

// A line the returns page takes back one unit of as it stands: counted in units, of no package
// and no layer; -1 none.
int LineaDevolvible(const VentaLibro& Venta);

// The first difference, or an empty text:
// - every return confirmed here is at the office once, live, of the line and unit the cashier
//   returned and the amount the till gave back, naming the office's id of its sale's line (a
//   return of a sale the office cancelled may also be absent, when it had not gone up before the
//   cancellation); every return cancelled here has no live copy
//   there; a return whose cancellation the cashier asked for and has not seen done
//   (`CancelacionesPedidas`, local ids) may have been cancelled there already; no live return of
//   the register is left over;
// - every cut holding a sale's payments is there once, with the skims of its shift, each once
//   (a cut of none is never sent: the upload sends the cuts with sales to send);
// - a cut's payment-form totals are its sales' payments, each once; a sale the office cancelled
//   counts once or not at all, as its totals may have gone up before the cancellation or not,
//   and so does a later payment on a credit sale of the cut. `Cortes` counts the cuts compared
//   exactly, holding no such sale or payment.
// `Canceladas`: "register|series|folio" of the sales whose current order the office cancelled.
QString DiferenciaCaja(const VentasDia& Dia, const QSet<QString>& Canceladas,
    const QList<int>& CancelacionesPedidas, const OficinaCaja& Oficina, int& Cortes);
