/*
 * Loads what the session needs after a sign-in by calling the company, currency and register
 * loaders in a fixed order.
 */
#include "app/SesionUsuario.h"

#include "app/Sesion.h"
#include "app/login/CDConfiguracion.h"
#include "app/settings/ContextoVenta.h"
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
    // Goes first, because the next line reads the company id back from the session.
    ElegirEmpresa(ObtenerIdEmpresa(Usuario));
    LNEmpresas::MostrarLeyendaEmpresa(Sesion().IdEmpresaActual());
    LNMonedas::ObtenerDatosMonedaPorIdMoneda(Sesion().MonedaBase().IdMoneda);
}

void CargarCajaDelUsuario()
{
    // Both lookups filter by the session's company, so a company must be chosen before this runs.
    ObtenerSerieFolioVenta();
    ObtenerCajaDevolucion();
}

}
