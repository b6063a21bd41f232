#pragma once

struct TVentanaCorte;

namespace CDPedidosDetalle {

// Product summaries of the cash-cut ticket: every line still on the sales the cut covers (removed
// lines left out), two ticket lines each, added to the ticket buffer; the result is the sum of
// the listed amounts in the base currency. The window forms take the sales of a new cut's window
// (cashoffice/VentanaCorte.h); the closed forms the sales of that cut header. The cancelled
// forms list each line net of what its confirmed returns took back (a line returned whole is
// left out), so they add up to the cut's cancelled amount. Database errors reach the caller.
double AgregarProductosVendidosTicketCorte(const TVentanaCorte& Ventana);
double AgregarProductosCanceladosTicketCorte(const TVentanaCorte& Ventana);
double AgregarProductosVendidosTicketCorteCerrado(int IdEncabezadoCorte);
double AgregarProductosCanceladosTicketCorteCerrado(int IdEncabezadoCorte);

}
