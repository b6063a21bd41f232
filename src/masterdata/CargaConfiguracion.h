#pragma once

namespace CDConfiguracion {

// Loads the settings of the signed-in user: the printer list, the company of his row as the
// current company with its display masks, type and base currency, and the service addresses.
// Callable from any thread; the work runs on the main thread. Errors are shown and logged.
void CargarConfiguracion();

}
