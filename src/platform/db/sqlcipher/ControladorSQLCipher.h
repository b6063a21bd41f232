#pragma once

#include "platform/db/Controlador.h"

#include <memory>

// Where and how to open a local database file. Without `Encrypt` the file is read as plain
// SQLite; with it (`"aes-128"` or `"aes-256"`) it is decrypted with `Password`.
struct TParametrosSQLite {
    QString Database;
    QString Encrypt;
    QString Password;
};

// Opens (creating when missing) the file and reads its schema once, so that a wrong key or a file
// that is not a database fails here with the engine's message. The file is switched to WAL mode
// and a statement waits up to a minute for another connection's write. Outer transactions take
// the write lock when they start. Prepared statements are kept per SQL text for the life of the
// driver.
std::unique_ptr<IControlador> AbrirSQLCipher(const TParametrosSQLite& parametros);

// A connection's opener of engines on that file, each keyed with the same parameters.
TAbridorControlador AbridorSQLCipher(const TParametrosSQLite& parametros);
