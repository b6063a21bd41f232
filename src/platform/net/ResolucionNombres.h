#pragma once

#include <functional>

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QList>
#include <QString>

// Host name resolution with a bound on the wait.

// Turns a host name into its addresses, blocking for as long as the name servers take; an
// empty list when the name does not resolve. Never throws.
using ResolutorNombres = std::function<QList<QHostAddress>(const QString& host)>;

// The system's resolver (hosts file, DNS ... as the system is configured).
QList<QHostAddress> ResolverConSistema(const QString& host);

// The addresses of `host`: a literal address at once, a name through `resolutor` run on a
// thread of its own. When the look-up has not ended at `limite` the result is an empty list
// and the look-up is left to end by itself, so the caller never waits past the limit.
QList<QHostAddress> ResolverConLimite(
    const QString& host, const ResolutorNombres& resolutor, QDeadlineTimer limite);
