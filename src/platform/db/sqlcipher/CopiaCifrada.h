#pragma once

#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include <QList>
#include <QString>

// A column whose values a copy must not carry.
struct TColumnaVaciada {
    QString Tabla;
    QString Columna;
};

// Writes to `destino` a consistent copy of the database file that `origen` opens, encrypted with
// the same algorithm and password (plain when `origen` has none). The copy is read through the
// engine inside one read transaction, so it holds every committed row (those still in the
// write-ahead log too) and none of a write in progress. Every column of `vaciar` that exists is
// emptied (NULL) in the copy alone, in the same transaction, and its former values are
// overwritten in the copy's pages, not merely unlinked. Throws EDatabaseError when `destino`
// exists or the copy fails; a failed copy leaves no file behind.
void CopiarBaseDatos(const TParametrosSQLite& origen, const QString& destino,
    const QList<TColumnaVaciada>& vaciar = {});
