#pragma once

#include <QString>

#include <functional>

// Only one copy of the program runs at a time: a lock file "Tovanel" in the user's runtime
// folder. A lock left by a process that no longer runs does not count: it is taken over.

// The folder of the lock file and the socket; empty restores the default (the user's runtime
// folder, else a folder "tovanel" of the user's cache, created 0700).
void EstablecerCarpetaInstancia(const QString& carpeta);

// True when this process holds the lock (taking it now or already holding it); false when
// another running process holds it. The lock is held until LiberarInstanciaUnica or the end
// of the process.
bool AdquirirInstanciaUnica();

void LiberarInstanciaUnica();

// The copy that holds the lock listens on the local socket "Tovanel.sock" beside the lock,
// replacing one left by a killed copy; each request runs `mostrar` on the main thread (the
// window to the front). Stops with LiberarInstanciaUnica.
void EscucharPeticionesVentana(std::function<void()> mostrar);

// Asks the copy that holds the lock to bring its window to the front; true when it answered
// within `milisegundos`.
bool PedirVentanaAlFrente(int milisegundos);
