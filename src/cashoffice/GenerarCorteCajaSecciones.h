#pragma once

#include "cashoffice/PagosCorte.h"
#include "cashoffice/VentanaCorte.h"
#include "entities/ETurno.h"

// The sections of the cash-cut ticket, each appended to MemoFormato. A cut id of 0 reads the
// window of a new cut (the payments it counts, CondicionPagosCorte; the window's company names
// the currencies and sellers); any other id reads the sales stored for that cut. The payment
// sections share the cut's payments (TPagosCorte), read once per ticket. Each writer logs its own
// error and leaves the lines already written; the ticket goes on.
namespace CDCorteCaja {

// Cash to deliver per currency: the cash received in each currency, the change it took out of
// the base currency and the cut's cash refunds, plus the deposits and less the withdrawals the
// cut took, in each currency. `Turno` is the open shift of a new cut; a stored cut reads the
// skims it took.
void ObtenerTotalAEntregarPorMoneda(TPagosCorte& Pagos, const TTurno& Turno);

// Per seller, the payments of each form in the base currency net of change, and the change.
void ObtenerFormasdePagoPorVendedor(TPagosCorte& Pagos);

// When the cash to deliver differs from what the ticket's sections add up to (the deposits, less
// the withdrawals, plus the cash form net of change, less the cash refunds), the line
// "Diferencia por tipo de cambio" with that difference: foreign cash that covered a sale is worth
// a fraction of a cent more than the sale, which the forms count as the sale's amount and the
// drawer holds.
void EscribirDiferenciaTipoCambio(
    TPagosCorte& Pagos, double EfectivoAEntregar, double Depositos, double Retiros);

// Cash sales per currency and rate, in the base currency and in their own.
void ObtenerTotalVentasEfectivo(TPagosCorte& Pagos);

// The same per seller, under a heading printed even without cash sales.
void ObtenerTotalVentasEfectivoPorVendedor(TPagosCorte& Pagos);

// Every completed sale of the cut by series and folio ("A-15", as the sale lists show it) with the
// total of its lines; a reprint lists the same sales as the original.
void ObtenerVentasParaCorteCaja(int IdCorte, const TVentanaCorte& Ventana);

}

// Deposits, then withdrawals, the cut takes (for a new cut, those of `TurnoAbierto` no cut took)
// grouped by concept, currency and rate. Errors leave the section as far as it got, silently.
void ObtenerSkimsparaCorte(int IdCorte, const TTurno& TurnoAbierto, const TVentanaCorte& Ventana);

// The refunds of a new cut's window (IdCorte 0) or of stored cut IdCorte, when it has any: under
// each payment form its returns' parts, then their total.
void EscribirDevolucionesCorte(int IdCorte, const TVentanaCorte& Ventana);

// The money brought back for returns cancelled after an earlier cut counted their refund, that
// this cut counts, in the same form.
void EscribirDevolucionesCanceladasCorte(int IdCorte, const TVentanaCorte& Ventana);
