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
// that is not a database fails here with the engine's message. Prepared statements are kept per
// SQL text for the life of the driver.
std::unique_ptr<IControlador> AbrirSQLCipher(const TParametrosSQLite& parametros);
