#pragma once

#include <QString>

#include <functional>

// Only one copy of the program runs at a time: a lock file "Tovanel" in the runtime folder.
// A lock left by a process that no longer runs does not count.

// The folder of the lock file; empty restores the default (the user's runtime folder, else the
// temporary folder).
void EstablecerCarpetaInstancia(const QString& carpeta);

// True when this process holds the lock (taking it now or already holding it); false when
// another running process holds it. The lock is held until LiberarInstanciaUnica or the end
// of the process.
bool AdquirirInstanciaUnica();

void LiberarInstanciaUnica();

// The copy that holds the lock listens on a local socket of its user, named after the lock
// folder; each request runs `mostrar` on the main thread (the window to the front). Stops with
// LiberarInstanciaUnica.
void EscucharPeticionesVentana(std::function<void()> mostrar);

// Asks the copy that holds the lock to bring its window to the front; true when it answered
// within `milisegundos`.
bool PedirVentanaAlFrente(int milisegundos);
