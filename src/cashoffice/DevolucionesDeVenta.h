#pragma once

#include <QStringList>

// The confirmed returns that took back goods of the local sale `IdPedido`, as their series and
// folio ("D-10"), in the order they were made. An open return has taken nothing back yet, and a
// cancelled one gave its goods back to the sale. Database errors reach the caller.
QStringList DevolucionesDeVenta(int IdPedido);

// The confirmed returns of the local sale `IdPedido` the central office acknowledged, as
// DevolucionesDeVenta names them: their lines there are tied to the sale's current office lines.
QStringList DevolucionesDeVentaEnOficina(int IdPedido);
