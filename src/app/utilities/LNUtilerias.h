#pragma once

#include <QString>

// General utilities with their own logic (no data twin).
namespace LNUtilerias {

// Version text this program sends to the update check.
inline constexpr const char* VersionPrograma = "2.0.0.42";

// Asks the security service whether a newer program exists; when one does, keeps its download
// address and shows the update banner (on the main thread). Failures are logged, never shown.
void ValidarActualizacionDesconectado(const QString& Version);

}
