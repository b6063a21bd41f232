#pragma once

#include "entities/EPedido.h"
#include "entities/EPedidoDetalle.h"

#include <QString>

#include <vector>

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
