#pragma once

#include <QString>

namespace CDGenerales {

// The 40-column ticket of the stored sale `IdPedido`, built from the stored sale, its lines, its
// payments and its tax rows under the company's sale-ticket configuration, then printed. The
// amounts in words and conversions use the sale's own currency, the customer block the sale's own
// customer; no state of the sale being captured is read or changed. `Reimpresion` adds the
// reprint header. The due date (when the configuration asks for it) counts the credit days
// stored with the sale; `DiasCredito` stands in for a sale stored without them. Without a
// configuration a message is shown and nothing is printed. The two texts are the callers' series
// and order number and are not read. Main thread.
void GenerarTicketVenta(int IdPedido, bool Reimpresion, const QString& Serie, const QString& Orden,
    int DiasCredito = 0);

}
