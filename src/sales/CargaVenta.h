#pragma once

#include <QString>

// A stored sale put back on the general sale screen from the register's sales list. Main thread.

// The sales list's accept: IdVenta is the picked row's sale id (0 when no row is picked) and
// Estatus its status text. "ABIERTO" reloads the held sale to go on with it (CargarVentaPorId);
// any other status shows the sale read-only (VentaConsultada). Failures are shown and logged.
void CargarVentaSeleccionada(int IdVenta, const QString& Estatus);

// The open sale IdVenta becomes the held sale (IdVentaEnEspera) with its seller, customer,
// currency, lines and totals, ready for more lines and for confirming. On failure the screen is
// reset for a new sale with the register's default customer.
void CargarVentaPorId(int IdVenta);
