#pragma once

#include <QString>

// True when a TCP connection to `host`:`puerto` opens within `milisegundosEspera` (name
// resolution included); the connection is closed at once. Runs on the calling thread.
bool ConexionTcpPosible(const QString& host, quint16 puerto, int milisegundosEspera);
