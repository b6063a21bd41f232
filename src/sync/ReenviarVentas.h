#pragma once

#include <QString>
#include <QStringList>

// Sending an uploaded sale again as a new web sale, or having the web recompute its lines. The
// actions run on any thread and answer the message to show; nothing escapes them.
namespace ReenviarVentas {

// Why the sales-history row (nullptr: none selected) may not be resent or recalculated, first
// reason wins; empty when it may.
QString ValidarVentaParaReenvio(const QStringList* Fila);

// Cancels the web sale and, once the web accepted, takes the local sent marks off and uploads the
// sale again.
QString ReenviarVenta(int IdPedidoLocal, int IdPedidoWeb);

// Asks the web to recompute each line whose product still exists locally. A -7 reply stops with
// its text; -6 lines (unknown on the web) are counted; other refusals are reported as failed.
QString RecalcularVentaWeb(int IdPedidoLocal, int IdPedidoWeb);

}
