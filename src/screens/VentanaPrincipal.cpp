/*
 * Holds the global pointer to the main window, null until other code sets it, and the window's
 * out-of-line destructor.
 */
#include "screens/VentanaPrincipal.h"

TVentanaPrincipal* frmTovanel = nullptr;

TVentanaPrincipal::~TVentanaPrincipal() = default;
