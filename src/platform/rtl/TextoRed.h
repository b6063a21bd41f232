#pragma once

#include <QString>

// Text that came from the network as a log line or an error message shows it: on one line, cut
// to `Maximo` characters (never inside a surrogate pair) and then marked with its whole length.
// Backslashes and every character that could break or disguise the line are escaped: "\\",
// "\r", "\n", "\t", the other C0 and C1 controls and DEL as "\xNN", and the line and paragraph
// separators, the bidirectional controls and every other format character, and a lone surrogate
// as "\uNNNN".
QString TextoRedParaLog(const QString& Texto, int Maximo = 300);
