#pragma once

class FakeCentral;
struct PeticionRecibida;

namespace CuentaDemo {

// Today's dollar rate of the demo (pesos per dollar).
inline constexpr double TasaDolarDemo = 17.25;

// The demo company's price-list currencies and taxes, pesos and dollars, and today's dollar
// rate; answered only to the demo credentials (`Validas`).
void CargarEmpresaMonedas(FakeCentral& central, bool (*Validas)(const PeticionRecibida&));

}
