#pragma once

#include "cashoffice/GanchosCorteCaja.h"
#include "cashoffice/GuardadoCorteCaja.h"
#include "cashoffice/VentanaCorte.h"
#include "entities/ETurno.h"

// The names a cut prints and stores.
struct TNombresCaja {
    QString Caja;
    QString Almacen;
};

// The cash-cut ticket. Main thread: it fills the one ticket buffer MemoFormato.
namespace CDCorteCaja {

// The page cache a new cut reads its window with (TCacheLecturaAmplia): a shift of 100,000
// sales is a file of about 60 MB, and the cut reads its sales, lines and payments several times.
constexpr int CacheCorteMiB = 128;

// The values of a new cut over its window: the sale figures, the deposits, withdrawals and cash
// to deliver that CalcularEfectivoEnCaja left in the application state, and the cash handed in.
// Database errors reach the caller.
TValoresCorte ValoresCorteNuevo(const TVentanaCorte& Ventana, double EfectivoEntregado);

// The values stored for cut `IdCorte` (all 0 and no date when there is none); the deposits,
// withdrawals and cash to deliver of the application state take the stored ones. Database
// errors reach the caller.
TValoresCorte ValoresCorteGuardado(int IdCorte);

// The register's and its warehouse's names, "" each when the register is unknown.
TNombresCaja ObtenerNombresCaja(int IdCaja);

// Writes the whole ticket of a new cut (`IdCorte` 0: its window and `TurnoAbierto`) or of a
// stored one into MemoFormato, cut flag on and drawer flag off; `Detalle` adds the product lines
// of its sales.
void EscribirTicketCorte(int IdCorte, const TValoresCorte& Valores, const TNombresCaja& Nombres,
    const TVentanaCorte& Ventana, const TTurno& TurnoAbierto, bool Detalle);

// A new cut (`IdCorte` 0) of `Ventana` with the cash handed in: in one transaction its cash to
// deliver (CalcularEfectivoEnCaja), figures and ticket, then its header, payment snapshots,
// sales and the closing of the open shift, so the stored figures are those of the sales it
// marks even when a sale was stored since the screen counted them; only after the commit it
// prints and says "Corte realizado correctamente.". A failed save writes nothing, prints nothing,
// leaves the shift open and says "Ocurrio un error al guardar el corte de caja". Any other id
// reprints that stored cut. True when the flow ended (made, reprinted or a failed save
// reported), with the stored cut's shortfall; false when the ticket could not be built
// (reported).
TFinCorte GenerarCorteCaja(int IdCorte, const TVentanaCorte& Ventana, double EfectivoEntregado);

// What the ticket says of the cash handed in against the cash to deliver, `Faltante` the second
// less the first: "Faltante: $ 16.82", "Faltante: $ 0.00" when they agree, "Sobrante: $ 399.42"
// when more was handed in.
QString LineaDiferenciaCorte(double Faltante);

}
