#pragma once

#include <QString>

// Appends DateTimeToTexto(now) + "-" + `mensaje` + CR LF to the text file `ruta`, creating it
// (readable by the program's user only) on the first write, and its folder (0700) whenever it is
// missing. Callable from any thread: one process-wide lock keeps lines whole and in call order;
// the caller's thread does the write, straight to the file (nothing is buffered).
// The last few files written stay open; whatever happened to the path in between (the file
// removed, replaced or renamed away, a folder above it renamed or removed, a symbolic link to a
// folder on the way repointed), the line goes to the file the path names.
// Only a regular file is written: a path that names anything else (a FIFO, a symbolic link, a
// folder, a device) is refused without waiting on it, its lines dropped and the refusal told
// once on the standard error, until the path names a regular file again.
// Input/output errors drop the line silently: a line cut short (a full disk) is taken back, and
// a file left inside a line gets its next line on a line of its own.
void AgregarLineaLog(const QString& ruta, const QString& mensaje);
