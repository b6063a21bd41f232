#pragma once

#include "entities/EPedido.h"

#include <QString>

// Why the sale `Pedido` (a local record) cannot be invoiced, empty when nothing stops it. A sale
// already invoiced is refused, whatever the office says of it now: one sale, one invoice. The
// stamping request names the sale by its web id alone and the office stamps every line it holds,
// so a sale whose goods partly came back would be billed for them: it is refused, naming its
// returns; when the returns cannot be read it is refused too (logged).
QString MotivoNoFacturable(const TPedido& Pedido);
