#pragma once

class FakeCentral;

namespace CuentaDemo {

// The rest of what the full synchronisation asks for: the demo company's (empty) scale settings,
// replaced by those of CargarBascula.
void CargarSincronizacion(FakeCentral& central);

}
