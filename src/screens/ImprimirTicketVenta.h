#pragma once

#include <functional>

// Where the print of a stored sale goes: the sale ticket (GenerarTicketVenta unless replaced) or
// the delivery note (the sale becomes the last sale, its note is drawn and its report window
// opens, unless replaced). An empty hook prints nothing. `DiasCredito` are the credit days the
// sale's credit check granted it, for the ticket's due date.
struct TGanchosImpresionVenta {
    std::function<void(int IdVenta, int DiasCredito)> GenerarTicketVenta;
    std::function<void(int IdVenta)> MostrarFormatoRemision;
};

TGanchosImpresionVenta& GanchosImpresionVenta();

// Prints the sale `IdVenta` as the user's printing methods say: the ticket when only the ticket
// is enabled, the delivery note when only the delivery note is; nothing with both or neither.
// Main thread.
void ImprimirTicketVenta(int IdVenta, int DiasCredito);
