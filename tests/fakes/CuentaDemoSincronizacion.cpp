/*
 * Registers an empty list of scale configurations, so a client asking for them gets a reply
 * without any scale.
 */
#include "CuentaDemoSincronizacion.h"

#include "CuentaDemo.h"
#include "FakeCentral.h"
#include "services/wsConfiguracionesBasculas.h"

#include <vector>

void CuentaDemo::CargarSincronizacion(FakeCentral& central)
{
    Lista(central, "wsConfiguracionesBasculas.asmx", "ObtenerConfiguracionesBasculasPorIdEmpresa",
        std::vector<wsConfiguracionesBasculas::EWConfiguracionBascula> {});
}
