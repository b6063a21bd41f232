#pragma once

#include "entities/EPedido.h"

// The invoiced mark of uploaded sales and the look-up of a sale by its web id.
namespace CDPedidos {

// Sets status 4 (invoiced) on every local sale with that web id; none when it was never
// uploaded. A failure is logged, nothing is shown.
void MarcarPedidoComoFacturado(int IdPedidoWeb);

// The local sale uploaded with that web id; IdPedido 0 when there is none or it does not read.
TPedido ObtenerPedidoPorIdPedidoWeb(int IdPedidoWeb);

}
