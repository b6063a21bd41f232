#pragma once

#include <QStringList>

// The confirmed returns that took back goods of the local sale `IdPedido`, as their series and
// folio ("D-10"), in the order they were made. An open return has taken nothing back yet, and a
// cancelled one gave its goods back to the sale. Database errors reach the caller.
QStringList DevolucionesDeVenta(int IdPedido);
