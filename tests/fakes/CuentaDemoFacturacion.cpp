/*
 * Installs the demo's invoicing on the fake central, moving the shared sales in.
 */
#include "CuentaDemo.h"

#include "FacturacionCentral.h"

std::shared_ptr<FacturacionCentral> CuentaDemo::CargarFacturacion(
    FakeCentral& central, std::shared_ptr<VentasCentrales> Ventas)
{
    return FacturacionCentral::Instalar(central, std::move(Ventas));
}
