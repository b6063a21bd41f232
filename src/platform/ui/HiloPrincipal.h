#pragma once

#include <functional>

// True on the main (GUI) thread, and when there is no application object.
bool EsHiloPrincipal();

// Runs `procedimiento` on the main thread and returns after it has run: a direct call on the
// main thread, otherwise a blocking hand-off to the main thread's event loop. An exception
// thrown by `procedimiento` is rethrown in the calling thread. The main thread must therefore
// never block waiting for a thread that calls this.
void EjecutarEnHiloPrincipal(const std::function<void()>& procedimiento);

// Queues `procedimiento` on the main thread's event loop and returns at once (a direct call on
// the main thread). For screen updates that a worker does not need to wait for.
void PublicarEnHiloPrincipal(std::function<void()> procedimiento);
