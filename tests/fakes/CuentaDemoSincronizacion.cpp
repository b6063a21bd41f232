#include "CuentaDemoSincronizacion.h"

#include "CuentaDemo.h"
#include "FakeCentral.h"
#include "services/wsConfiguracionesBasculas.h"
#include "services/wsPromocionesAplica.h"

#include <vector>

void CuentaDemo::CargarSincronizacion(FakeCentral& central)
{
    wsPromocionesAplica::clPromocionesAplica promocion;
    promocion.IdPromocionAplica = 1;
    promocion.IdPromocion = 1;
    promocion.IdProducto = 1;
    Lista(central, "wsPromocionesAplica.asmx", "ObtenerPromocionesAplicaPorEmpresa",
        std::vector { promocion });
    Lista(central, "wsConfiguracionesBasculas.asmx", "ObtenerConfiguracionesBasculasPorIdEmpresa",
        std::vector<wsConfiguracionesBasculas::EWConfiguracionBascula> {});
}
