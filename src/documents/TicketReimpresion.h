#pragma once

#include "services/wsComercial.h"

#include <vector>

namespace CDConfiguracionTicket {

// The reprint ticket of the web sale `Lista[Indice]` as the web look-up received it (element 0
// is the service's status, so grid row r is element r + 1), under the company's sale-ticket
// configuration, then printed. Dates in local time; the sale's currency and customer are passed
// on, not stored. An index outside the list or an element without its sale prints nothing.
// Without a configuration a message is shown and nothing is printed. Main thread.
void GenerarTicketReimpresion(
    const std::vector<wsComercial::clPedidoReimpresion>& Lista, int Indice);

}
