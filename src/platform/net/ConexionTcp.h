#pragma once

#include "platform/net/ResolucionNombres.h"

#include <QString>

// True when a TCP connection to `host`:`puerto` opens within `milisegundosEspera`, name
// resolution by `resolutor` included (a name server that does not answer uses up the wait, no
// more); the connection is closed at once. Each address of the name is tried in turn while
// time remains. Blocks the calling thread for at most the wait.
bool ConexionTcpPosible(const QString& host, quint16 puerto, int milisegundosEspera,
    const ResolutorNombres& resolutor = ResolverConSistema);
