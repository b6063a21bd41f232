#pragma once

#include "platform/net/ResolucionNombres.h"

#include <functional>

#include <QString>

// The internet check run before every online action.

using EscritorLog = std::function<void(const QString&)>;

// Writes "Se inició la verificación de internet" to the operation log, opens and closes one
// TCP connection to the check's host (2000 ms for name resolution and connection together, so
// a name server that does not answer costs no more), writes "No se cuenta con internet
// para realizar la operación" to the exception log when that fails, and ends with "Se terminó
// la verificación de internet" in the operation log. True when the connection opened. Each
// call uses its own connection, so checks may run on several threads at once.
bool CheckInternet();

// Where the check connects; "www.google.com" port 80 until set.
void EstablecerDestinoInternet(const QString& host, quint16 puerto);

// How the check's host name is resolved; the system's resolver until set, and again after
// nullptr.
void EstablecerResolutorInternet(ResolutorNombres resolutor);

// The operation and exception log writers the check uses (none until set).
void EstablecerLogsInternet(EscritorLog operaciones, EscritorLog excepciones);
