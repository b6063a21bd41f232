#pragma once

#include <vector>

// Confirmed returns cancelled here before the central service acknowledged their header: the
// header may have reached it all the same (its reply lost, or the program stopped during the
// call), so the returns upload looks for a central copy and cancels it there. Marks in
// IdsControl; Anotar's errors reach the caller (the cancellation's transaction), the others are
// logged.
namespace DevolucionesPorCancelar {

void Anotar(int IdDevolucionLocal);

// The marked returns, in the order they were marked; none when they cannot be read.
std::vector<int> Pendientes();

void Quitar(int IdDevolucionLocal);

}
