#pragma once

#include <QString>

// The outcome and progress of a download on the main window's synchronisation panel. Callable
// from any thread: the window and the application state change on the main thread.

// ErrorDescarga: cleared when a run starts, set by any failure of the run.
void LimpiarErrorDescarga();
void MarcarErrorDescarga();
// A row that could not be stored for its own data: ErrorDescarga, but not counted below.
void MarcarFilaFallida();

// How many failures MarcarErrorDescarga has recorded since the program started (failed calls,
// unusable answers; not rows of their own); a caller compares two readings to learn whether the
// work between them failed.
int FallasDescarga();

// lblMensajeSinc shows `Mensaje`; ProgressBar1 goes from 0 to `Maximo`.
void IniciarAvanceDescarga(const QString& Mensaje, int Maximo);

void MoverAvanceDescarga(int Valor);

// Row `Indice` of `Total` of the table labelled `Tabla` is done: ProgressBar1 takes `Indice` and
// the counter shows "Sincronizando Indice/Total Tabla" (CDGenerales::MostrarAvanceSincronizacion).
// Never waits for the main thread: updates that come faster than it takes them merge into the
// newest one. The first count after IniciarAvanceDescarga is shown at once, a later one only when
// a tenth of a second has passed since the last shown; the final count of a table is given after
// IniciarAvanceDescarga again.
void AvisarAvanceDescarga(int Indice, const QString& Tabla, int Total);
