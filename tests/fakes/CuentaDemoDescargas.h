#pragma once

class FakeCentral;

namespace CuentaDemo {

// The demo account's settings, small catalogues, sellers, customer categories, sale hours,
// ticket configurations, a package with its components and taxes, and variants with stock.
void CargarDescargas(FakeCentral& central);

}
