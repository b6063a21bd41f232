/*
 * Moves what the station stores for the user into the session: company, display masks and
 * registers. The company must be chosen first, since its legend is looked up with the id read back
 * from the session.
 */
#include "masterdata/SesionUsuario.h"

#include "core/Sesion.h"
#include "core/login/CDConfiguracion.h"
#include "core/settings/ContextoVenta.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNMonedas.h"

namespace CDConfiguracion {

void ElegirEmpresa(int IdEmpresa)
{
    CambiarSesion().ElegirEmpresa(IdEmpresa);
    LNEmpresas::ObtenerCantidadDecimales(IdEmpresa);
}

void CargarEmpresaDelUsuario(const QString& Usuario)
{
    ElegirEmpresa(ObtenerIdEmpresa(Usuario));
    LNEmpresas::MostrarLeyendaEmpresa(Sesion().IdEmpresaActual());
    LNMonedas::ObtenerDatosMonedaPorIdMoneda(Sesion().MonedaBase().IdMoneda);
}

void CargarCajaDelUsuario()
{
    ObtenerSerieFolioVenta();
    ObtenerCajaDevolucion();
}

}
