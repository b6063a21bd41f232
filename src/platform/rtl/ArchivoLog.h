#pragma once

#include <QString>

// Appends DateTimeToTexto(now) + "-" + `mensaje` + CR LF to the text file `ruta`, creating it
// (readable by the program's user only) on the first write. Callable from any thread: one
// process-wide lock keeps lines whole and in call order; the caller's thread does the write,
// straight to the file (nothing is buffered).
// The last few files written stay open; whatever happened to the path in between (the file
// removed, replaced or renamed away, a folder above it renamed, a symbolic link on the way
// repointed), the line goes to the file the path names.
// Input/output errors drop the line silently: a line cut short (a full disk) is taken back, and
// a file left inside a line gets its next line on a line of its own.
void AgregarLineaLog(const QString& ruta, const QString& mensaje);
