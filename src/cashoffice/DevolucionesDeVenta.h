#pragma once

#include <QString>
#include <QStringList>

// The confirmed returns that took back goods of the local sale `IdPedido`, as their series and
// folio ("D-10"), in the order they were made. An open return has taken nothing back yet, and a
// cancelled one gave its goods back to the sale. Database errors reach the caller.
QStringList DevolucionesDeVenta(int IdPedido);

// The confirmed returns of the local sale `IdPedido` the central office acknowledged, as
// DevolucionesDeVenta names them: their lines there are tied to the sale's current office lines.
QStringList DevolucionesDeVentaEnOficina(int IdPedido);

// Why the local sale `IdPedido` may not be cancelled at the till: its confirmed returns already
// gave part of it back, and a cancellation would give all of it back again. Empty when it has
// none.
QString ValidarVentaSinDevoluciones(int IdPedido);
