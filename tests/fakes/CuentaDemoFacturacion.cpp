#include "CuentaDemo.h"

#include "FacturacionCentral.h"

void CuentaDemo::CargarFacturacion(FakeCentral& central)
{
    FacturacionCentral::Instalar(central);
}
