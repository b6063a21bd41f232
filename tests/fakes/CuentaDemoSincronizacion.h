#pragma once

class FakeCentral;

namespace CuentaDemo {

// The rest of what the full synchronisation asks for: the promotions applied to the demo
// company's products and its (empty) scale settings.
void CargarSincronizacion(FakeCentral& central);

}
