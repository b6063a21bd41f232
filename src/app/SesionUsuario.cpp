#include "app/SesionUsuario.h"

#include "app/EstadoAplicacion.h"
#include "app/login/CDConfiguracion.h"
#include "app/settings/ContextoVenta.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNMonedas.h"

namespace CDConfiguracion {

void ElegirEmpresa(int IdEmpresa)
{
    IdEmpresaActual = IdEmpresa;
    LNEmpresas::ObtenerCantidadDecimales(IdEmpresaActual);
}

void CargarEmpresaDelUsuario(const QString& Usuario)
{
    ElegirEmpresa(ObtenerIdEmpresa(Usuario));
    LNEmpresas::MostrarLeyendaEmpresa(IdEmpresaActual);
    LNMonedas::ObtenerDatosMonedaPorIdMoneda(MonedaBase.IdMoneda);
}

void CargarCajaDelUsuario()
{
    ObtenerSerieFolioVenta();
    IdCajaActual = CajaVentaActual.IdCaja;
    IdAlmacenActual = CajaVentaActual.IdAlmacen;
}

}
