#pragma once

#include "entities/ERespuesta.h"

#include <QString>
#include <QStringList>

// Cancelling a sale never uploaded, from the row of the sales-history grid that holds it.
namespace CDPedidos {

// Why the row may not be cancelled, first reason wins; empty when it may. `Fila` is the selected
// row of the history grid, nullptr when none is selected.
QString ValidarCancelacionVenta(const QStringList* Fila);

// Why the sale may not be cancelled at the till alone: the office may hold some part of it (an
// order id kept, or a header call never answered); empty when it may.
QString ValidarVentaEnOficina(int IdPedido);

// True when a cash cut already includes the sale of the row (the cut column is not "0").
bool VentaConCorteCaja(const QStringList& Fila);

// Cancels the sale in one transaction: its record in idsPedidosCancelados, its cancellation time
// and "CANCELADO" status, and the countering movements of its payments. On any failure nothing
// is written and the answer is -1 with the failure (logged); 1 with the refusal of
// ValidarVentaEnOficina, checked again inside the transaction, when the office may hold part of
// it (nothing written); 0 on success.
TRespuesta CancelarVenta(int IdPedido, const QString& NumeroOrden);

// Counters the payments of the sale of that order number: one "CANCELACION" movement per payment
// form (and foreign currency) without one yet, for the sum of its payments and their change. A
// second run adds nothing. Inside the caller's transaction; database errors reach the caller.
void ContrarrestarPagosVenta(const QString& NumeroOrden);

// The same in a transaction of its own for the reconciliation with the web: a failure is logged,
// clears ContinuarSincronizacion and leaves nothing written.
void InsertarMovimientosCancelacion(const QString& NumeroOrden);

}
