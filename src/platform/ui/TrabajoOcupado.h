#pragma once

#include <functional>

// The busy work of the workers (IniciarTrabajador, IniciarTrabajadorCancelable), for what must
// wait until it is over. Main thread only.

// True while a worker that shows the busy indicator runs.
bool HayTrabajoOcupado();

// Runs `accion` once no worker that shows the busy indicator runs: at once when none does, else
// when the last one ends.
void CuandoSinTrabajo(std::function<void()> accion);
