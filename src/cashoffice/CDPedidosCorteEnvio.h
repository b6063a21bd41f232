#pragma once

#include <QString>

namespace CDPedidos {

// Cash-cut upload, on the synchronisation worker. A cut goes up by the register it was made on
// (its IdCaja and that register's warehouse and seller user). Once the central service accepts
// a header its id is kept on the cut's shift and in an IdsControl row of the local cut, so a
// later run never sends the header again. A sale of the cut is sent as its payment-form totals
// (its rows then carry Enviado 2) and its detail (Enviado 1); a later run sends only what a row
// still lacks, and of a sale whose totals were partly refused only the totals not yet accepted.
// A cut goes up as it was printed and handed in: its stored figures, each sale with the status
// the cut stored (a sale the cut counted as cancelled stays unsent) and the payment-form totals
// of the movements it took, later payments on earlier cuts' sales included (those sales send no
// detail: their own cut lists them); what changed after the cut reaches the office through the
// cut that took it. A cut without sales that moved money (a refund, a returned cash, a fund)
// sends its header and shift once; one that moved nothing is not sent.

// Marks as cut the current company's sales that a saved cut holds. An exception is logged and
// clears ContinuarSincronizacion.
void ActualizarCorteCajaPedidos();

// Uploads every cut with sales not all sent, and every cut without sales that moved money and
// whose header has not gone: the header (the sale figures the cut stored), the
// shift and its skims without a central id, and each sale's totals and detail. A refused header
// is shown and leaves the cut for the next run. An exception is logged, clears
// ContinuarSincronizacion and ends the upload.
void AgregarCorteCajaRetornaDatoAutomatico();

// Sends the detail of the order's cut sale of that register, with the status its cut stored
// (its own when the cut stored none), to the central cut of that id. True
// when a sale with a central id was found and every detail was accepted (EnvioCorteCorrecto
// follows it); a refusal is shown with the service's text. An exception is logged and clears
// ContinuarSincronizacion.
bool AgregarDetalleEnCorteConPedidosAutomatico(
    const QString& IdCorteCajaServidor, const QString& NumeroOrden, int IdCaja);

}
