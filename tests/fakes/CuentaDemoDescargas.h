#pragma once

class FakeCentral;

namespace CuentaDemo {

// The demo account's settings, small catalogues, sellers, customer categories, sale hours,
// and ticket configurations.
void CargarDescargas(FakeCentral& central);

}
