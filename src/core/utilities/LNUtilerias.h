#pragma once

#include "entities/ERespuesta.h"

#include <QString>

// General utilities with their own logic (no data twin).
namespace LNUtilerias {

// Version text this program sends to the update check.
inline constexpr const char* VersionPrograma = "2.0.0.42";

// Asks the security service whether a newer program exists; when one does, keeps its download
// address and shows the update banner (on the main thread). Failures are logged, never shown.
// A download address that is refused is logged and told in a message once per start.
void ValidarActualizacionDesconectado(const QString& Version);

// Whether the update's download address may be opened: only an https:// address without user
// or password, on the host and port of the central services (key WSDL; port 443 when it names
// none) or on a host named in the configuration key HostsActualizacion ("host" for port 443 or
// "host:port", separated by commas). Anything else is refused.
bool DireccionDescargaPermitida(const QString& Direccion);

// The configuration key of the further hosts an update may be downloaded from.
inline constexpr const char* ClaveHostsActualizacion = "HostsActualizacion";

// Health check of the local file: its integrity check must answer exactly "ok" and every row of
// every local table must read. IdRespuesta 0 / "True", or -1 / "False" with the engine's text
// (errors are logged too).
TRespuesta VAlidarEstutsBD();

// The person type of an RFC, trimmed and upper-cased: IdRespuesta 0 with "FÍSICA" for 13
// characters and "MORAL" for 12; -1 with the format message for any other length or an RFC that
// begins with a word of the forbidden list. An empty RFC gives the empty result.
TRespuesta ValidarRFC(const QString& RFC);
inline const QString TextoFormatoRFC
    = QStringLiteral("El RFC no coincide con el formato general.\r\n");

// The digits and the decimal point of `Texto`, in order, with at most `Decimales` digits after
// the point; with no decimals, the whole part only. A text with more than one point gives an
// empty text.
QString FiltrarNumeroDecimal(const QString& Texto, int Decimales);

}
