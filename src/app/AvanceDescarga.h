#pragma once

#include <QString>

// The outcome and progress of a download on the main window's synchronisation panel. Callable
// from any thread: the window and the application state change on the main thread.

// ErrorDescarga: cleared when a run starts, set by any failure of the run.
void LimpiarErrorDescarga();
void MarcarErrorDescarga();

// lblMensajeSinc shows `Mensaje`; ProgressBar1 goes from 0 to `Maximo`.
void IniciarAvanceDescarga(const QString& Mensaje, int Maximo);

void MoverAvanceDescarga(int Valor);
