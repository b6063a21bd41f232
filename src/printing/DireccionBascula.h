#pragma once

#include "services/UServerClasses.h"

#include <QString>

#include <optional>

// The register's scale address, https://host:port, and the connection a reading makes to it.

struct TDireccionBascula {
    QString Host;
    QString Puerto; // as written; may not be a port number
};

// Valid when it holds "https://" and, without it, a ":". The port is everything after the
// first ":" (every ":" removed), the host everything before it.
std::optional<TDireccionBascula> SepararDireccionBascula(const QString& url);

// A port number from 1 to 65535.
std::optional<int> PuertoBascula(const QString& texto);

// The connection of one reading: https, host and port of a valid address with a usable port,
// 1500 ms to connect and 1500 ms more for the answer, the trusted certificate when one is named.
std::optional<ConexionRest> ConexionBascula(const QString& url, const QString& certificado);

// The "CertificadoBascula" key of the configuration file as a path (relative to the program's
// folder when not absolute); empty when the key is missing.
QString CertificadoBascula();
