#pragma once

#include <stdexcept>

// The cashier's cancel of the download run in progress (ActualizaBaseCompleta). While a run
// lasts, a cancel asked for on the main thread ends the service calls in progress within about
// a second and refuses the new ones until the run ends; the run stops at its next step and rolls
// back all it stored.
namespace CancelacionDescarga {

// A run's life: the cancel may be asked for from its start to its end.
class TCorrida {
public:
    TCorrida();
    ~TCorrida();
    TCorrida(const TCorrida&) = delete;
    TCorrida& operator=(const TCorrida&) = delete;
};

// Asks the run in progress to stop; false when none runs or it was asked already.
bool Cancelar();
// Thrown by the run at its next step once asked to stop.
class ECancelada : public std::runtime_error {
public:
    ECancelada();
};
// Throws ECancelada when the run in progress was asked to stop.
void Revisar();

}
