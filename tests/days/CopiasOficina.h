#pragma once

#include "ModeloOficina.h"

// The first order of the office, live or cancelled, that holds more copies of a line or a
// payment than its sale has (the model's, `Ventas`), or an empty text: a retry never stores a
// part twice, whatever the office did with the order since.
QString DiferenciaCopias(
    const std::vector<PedidoModelo>& Ventas, const std::vector<PedidoCentral>& Oficina);
