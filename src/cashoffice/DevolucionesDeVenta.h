#pragma once

#include <QStringList>

// The returns, open or confirmed, that take back goods of the local sale `IdPedido`, as their
// series and folio ("D-10"), in the order they were made. Database errors reach the caller.
QStringList DevolucionesDeVenta(int IdPedido);
