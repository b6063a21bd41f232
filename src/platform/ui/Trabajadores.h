#pragma once

#include <functional>

#include <QString>

// Anonymous worker threads for the long operations.

// Starts `trabajo` on a new thread that ends by itself and returns at once. The busy indicator
// is switched on before the first running worker starts and off, on the main thread, when the
// last one ends. An exception escaping `trabajo` goes to the error handler; nothing escapes a
// worker.
void IniciarTrabajador(std::function<void()> trabajo);

// The same for a check that runs unseen: the busy indicator stays as it is, so that the screen
// keeps taking clicks while it runs. It counts in TrabajadoresEnCurso like any other.
void IniciarTrabajadorDeFondo(std::function<void()> trabajo);

// The same for a wait the user may give up: while it runs the busy overlay offers to cancel
// (the window then stops the service calls in progress, and the work ends with their error).
void IniciarTrabajadorCancelable(std::function<void()> trabajo);

// True while a cancellable worker runs (main thread).
bool HayTrabajoCancelable();

// Workers started and not yet ended (from any thread). The window refuses to close while > 0.
int TrabajadoresEnCurso();

// The busy overlay of the window, called on the main thread with true (on) or false (off);
// called again with true when a cancellable worker starts or ends while it is on.
void EstablecerIndicadorOcupado(std::function<void(bool)> indicador);

// Receives the message of every exception that escapes a worker, on the worker's thread.
// Without a handler the message goes to the Qt warning output.
void EstablecerManejadorErrorTrabajador(std::function<void(const QString&)> manejador);

// Processes events on the main thread until no worker runs or `milisegundos` pass; true when
// none runs.
bool EsperarTrabajadores(int milisegundos);
