#pragma once

#include "core/database/BaseDatosLocal.h"
#include "core/login/CDConfiguracion.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/registers/CDCajas.h"
#include "core/settings/GuardadoConfiguracion.h"
#include "masterdata/SesionUsuario.h"
#include "platform/db/Consulta.h"
#include "services/Credenciales.h"

// The sale register of that name in that company as the settings page offers it; empty without
// one.
inline TCaja CajaPrueba(const QString& Caja, int IdEmpresa)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT * FROM IdsInformacionVendedor WHERE Caja = :Caja AND TipoCaja = 1 AND "
        "IdEmpresa = :IdEmpresa");
    consulta.ParamByName("Caja").SetAsString(Caja);
    consulta.ParamByName("IdEmpresa").SetAsInteger(IdEmpresa);
    consulta.Open();
    return consulta.IsEmpty() ? TCaja() : CDCajas::LeerCaja(consulta);
}

// The signed-in user's session as the station's own code leaves it: the first sign-in adds his
// configuration row (the user typed on the log-in page, "cajero" when none was), the settings
// page's branch choice of that company and its save of the page store the company and the sale
// register, and the start of the session loads them back: IdEmpresaActual with its masks, type
// and base currency, then the session's registers (CajaVenta, with IdCajaActual and
// IdAlmacenActual). Called again it is a later save of the page. The save replaces the station's
// payment-form catalogue with the page's MetodosPago: store other payment forms after this.
inline void IniciarSesionPrueba(int IdEmpresa, const TDatosConfiguracion& Pagina)
{
    if (UsuarioActual().isEmpty())
        EstablecerCredencialesServicio({ "cuenta", "cajero", "clave" });
    const CredencialesServicio credenciales = CredencialesServicioTalCual();
    if (CDConfiguracion::VerificarNoHayUsuario(UsuarioActual()))
        CDConfiguracion::AgregarConfigUsuario(UsuarioActual(),
            NormalizarPassword(credenciales.EditPass), credenciales.EditLicencia, 1, 0);
    CDConfiguracion::ElegirEmpresa(IdEmpresa);
    CDConfiguracion::GuardarConfiguracion(Pagina, CajaPrueba(Pagina.CajaVenta, IdEmpresa));
    CDConfiguracion::CargarEmpresaDelUsuario(UsuarioActual());
    CDConfiguracion::CargarCajaDelUsuario();
}

// The session of a page that chose those registers and left the rest as it comes.
inline void IniciarSesionPrueba(
    int IdEmpresa, const QString& CajaVenta = {}, const QString& CajaDevolucion = {})
{
    TDatosConfiguracion pagina;
    pagina.CajaVenta = CajaVenta;
    pagina.CajaDevolucion = CajaDevolucion;
    IniciarSesionPrueba(IdEmpresa, pagina);
}
