#pragma once

#include "entities/EPedido.h"

#include <QString>

// The sale headers (IdsPedidos): the readers of pending, unsent and single sales and the sent
// marks.
namespace CDPedidos {

// The current company's sales left for a later upload (Pendiente 1). A row that cannot be read
// (an empty completion time) is left out and logged; empty when the query fails.
APedido ObtenerPedidosPendientesDeSincronizar();

// The current company's paid sales neither pending nor sent.
APedido ObtenerPedidosNoSincronizados();

// The sale of that local id; IdPedido 0 when missing or not readable (logged).
TPedido ObtenerPedidoPorIdPedidoLocal(int IdPedido);

// True when the sale exists and is cancelled (status 3); false on error (logged).
bool ObtenerVentasEnviadas(int IdPedido);

// Marks the sale sent with its web id and the current time. The sale number and caller texts
// only go into the log line of a failure.
void MarcarPedidoComoEnviado(
    int IdPedidoWeb, int IdPedido, const QString& NumeroOrden, const QString& Origen);

// Takes the web's status, cut flag, amounts and warehouse for the sent (not pending) sale of that
// web id, only when the status, an amount or the cut flag differs from the local sale's.
void MarcarPedidoComoEnviadoDatosWeb(int IdEstatus, int CorteCaja, int IdPedidoWeb,
    double ImporteTotal, double Saldo, double ImportePagado, int IdAlmacen, int IdPedido);

// Whether sales of the current company other than IdVentaActual wait to be uploaded: finished
// ones pending or unsent. Database errors reach the caller.
bool ValidarVentasPendientesEnviar();

}
