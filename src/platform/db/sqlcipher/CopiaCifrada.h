#pragma once

#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include <QString>

// Writes to `destino` a consistent copy of the database file that `origen` opens, encrypted with
// the same algorithm and password (plain when `origen` has none). The copy is read through the
// engine inside one read transaction, so it holds every committed row (those still in the
// write-ahead log too) and none of a write in progress. Throws EDatabaseError when `destino`
// exists or the copy fails; a failed copy leaves no file behind.
void CopiarBaseDatos(const TParametrosSQLite& origen, const QString& destino);
