#pragma once

#include "platform/db/Controlador.h"

#include <QList>

#include <memory>
#include <utility>

// "Key=Value;" pairs of an ODBC connection string; a value that holds ";", braces or blanks is
// written between braces (a closing brace doubled), so no value can add a key of its own.
QString CadenaConexionODBC(const QList<std::pair<QString, QString>>& pares);

// Connects through the ODBC driver manager. Outer transactions switch auto-commit off; inner
// ones are savepoints in the server's dialect (SQL Server's SAVE TRANSACTION, else SAVEPOINT).
std::unique_ptr<IControlador> AbrirODBC(const QString& cadenaConexion);

// A connection's opener of ODBC connections with that string (one per thread).
TAbridorControlador AbridorODBC(const QString& cadenaConexion);
