#pragma once

#include "entities/EPedido.h"
#include "entities/EPedidoDetalle.h"

#include <QString>

#include <vector>

// The tax lines of a stored sale on its ticket: the rows stored with the sale, or, when none
// were stored (an agile sale), the taxes of its stored lines, computed without touching the sale
// being captured. Database errors reach the caller.
void AgregarImpuestosTicketVentaGuardada(const TPedido& Venta, const APedidoDetalle& Lineas);

// One tax of a breakdown: its key, its caption as the sale ticket prints it ("IVA 16% $") and
// its amount.
struct TImpuestoTicket {
    QString Clave;
    QString Titulo;
    double Importe = 0;
};

// The taxes of stored lines of `Venta`, one row per tax in the order each first appears,
// computed as the sale's tax panel did (none when every price carries its IVA). Database errors
// reach the caller.
std::vector<TImpuestoTicket> DesgloseImpuestosLineas(
    const TPedido& Venta, const APedidoDetalle& Lineas);
