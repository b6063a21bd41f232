#pragma once

#include <QString>

// The outcome and progress of a download on the main window's synchronisation panel. Callable
// from any thread: the window and the application state change on the main thread.

// Sets ErrorDescarga; only the start of a run clears it again.
void MarcarErrorDescarga();

// lblMensajeSinc shows `Mensaje`; ProgressBar1 goes from 0 to `Maximo`.
void IniciarAvanceDescarga(const QString& Mensaje, int Maximo);

void MoverAvanceDescarga(int Valor);
