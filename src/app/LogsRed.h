#pragma once

#include <QString>

// Text that came from the network as a log line shows it: on one line, with backslashes and
// control characters escaped ("\\", "\r", "\n", "\t", "\xNN"), cut to `Maximo` characters and
// then marked with its whole length.
QString TextoRedParaLog(const QString& Texto, int Maximo = 300);
