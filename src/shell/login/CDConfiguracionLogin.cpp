#include "shell/login/CDConfiguracionLogin.h"

#include "core/login/CDConfiguracion.h"

#include "cashoffice/PuertaSkims.h"
#include "core/Configuracion.h"
#include "core/GanchosVentana.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/database/TransaccionBD.h"
#include "core/login/LNPermisos.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/registers/CajaAsignada.h"
#include "core/registers/LNCajas.h"
#include "core/settings/ContextoVenta.h"
#include "core/settings/GanchosConfiguracion.h"
#include "masterdata/CargaConfiguracion.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/LNVendedores.h"
#include "masterdata/SesionUsuario.h"
#include "masterdata/VendedoresUsuario.h"
#include "platform/db/Consulta.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "printing/MetodosImpresionUsuario.h"
#include "services/Credenciales.h"
#include "services/wsSeguridad.h"

namespace {

// Once on the settings page: a user with no sale register of his own learns why it offers him
// nothing to choose.
void AvisarSinCaja()
{
    if (const QString aviso = AvisoSinCajaAsignada(UsuarioActual()); !aviso.isEmpty())
        ShowMessage(aviso);
}

// The settings page, freshly loaded, without the toolbar.
void IrAConfiguracion()
{
    CDConfiguracion::CargarConfiguracion();
    EjecutarEnHiloPrincipal([] {
        GanchosVentana().MostrarConfiguracion();
        GanchosVentana().OcultarBarraHerramientas();
    });
    AvisarSinCaja();
}

// A user's first sign-in on the station: the settings page, freshly loaded, with the toolbar and
// the menu of his permissions (its entries wait for the register's series and folio).
void IrAConfiguracionPrimeraVez()
{
    CDConfiguracion::CargarConfiguracion();
    EjecutarEnHiloPrincipal([] {
        GanchosVentana().MostrarConfiguracion();
        GanchosVentana().HabilitarMenu();
    });
    AvisarSinCaja();
}

bool HayPermisosAcceso()
{
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor(
            "SELECT * FROM IdsPermisosAcceso LIMIT 5  ", "SELECT TOP 5 * FROM IdsPermisosAcceso"));
    consulta.Open();
    return !consulta.IsEmpty();
}

// With no access permission stored, fetches them (online) and rebuilds the menu; false, after
// telling the user, when there are still none.
bool ValidarPermisosAcceso()
{
    if (HayPermisosAcceso())
        return true;
    if (CheckInternet()) {
        CDConfiguracion::ObtenerPermisosAccessoYOperacionEnWeb();
        EjecutarEnHiloPrincipal([] { CDConfiguracion::ObtenerGenerarBotonesMenu(); });
    }
    if (HayPermisosAcceso())
        return true;
    ShowMessage(QStringLiteral("El usuario no cuenta con permisos de acceso al sistema"));
    EjecutarEnHiloPrincipal([] { GanchosVentana().HabilitarCredenciales(); });
    return false;
}

// The seller shown on the sale page: the signed-in user, or his seller's name when he has one.
QString NombreVendedorVenta()
{
    const QString vendedor = Sesion().IdVendedorActual() > 0
        ? LNVendedores::ObtenerNombreVendedorePorIdVendedor(Sesion().IdVendedorActual())
        : QString();
    return vendedor.isEmpty() ? CredencialesServicioTalCual().EditUsuario : vendedor;
}

void PrepararPantallaVenta()
{
    // A sale left on screen belongs to no one now: the new user starts his own.
    EjecutarEnHiloPrincipal([] { GanchosVentana().NuevaVenta(); });
    CDConfiguracion::CargarComboVendedores();
    const QString vendedor = NombreVendedorVenta();
    EjecutarEnHiloPrincipal([vendedor] {
        GanchosVentana().MostrarVendedor(vendedor);
        GanchosVentana().MostrarVentas();
    });
    EjecutarEnHiloPrincipal([] { RevisarCajaAntesDeVender(); });
}

// The sale page when the user's sale register is ready to sell, the settings page otherwise.
void ElegirPantallaPorCaja(const QString& numeroCaja)
{
    if (numeroCaja.isEmpty())
        return;
    if (!CDConfiguracion::ValidarUsaSerieFolio(1)) {
        EjecutarEnHiloPrincipal([] { GanchosVentana().MostrarConfiguracion(); });
        ShowMessage(
            QStringLiteral("El usuario no cuenta con serie y folios asignados para ventas"));
        return;
    }
    CDConfiguracion::CargarCajaDelUsuario();
    const bool facturacionGlobal
        = LNEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual()).FacturacionGlobal;
    if (LNCajas::ValidarSerieyFolio(Sesion().CajaVenta(), 2, facturacionGlobal)) {
        PrepararPantallaVenta();
        return;
    }
    EjecutarEnHiloPrincipal([] {
        GanchosConfiguracion().RevisarDatos();
        GanchosVentana().MostrarConfiguracion();
    });
}

// The stored automatic-synchronisation switch and service address onto the settings page.
void MostrarSincronizacionYServicio(const TConsulta& fila)
{
    if (fila.IsEmpty())
        return;
    const bool activa = fila.FieldByName("ActivaSincAut").AsString() == "Si";
    const QString url = fila.FieldByName("URLWebService").AsString();
    EjecutarEnHiloPrincipal([activa, url] {
        GanchosConfiguracion().MostrarSincronizacionAutomatica(activa);
        if (!url.isEmpty())
            GanchosConfiguracion().MostrarUrlServicio(url);
    });
}

TConsulta FilaUsuario(const char* columnas)
{
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("SELECT %1 FROM IdsConfiguracion WHERE Usuario = :Usuario")
            .arg(QLatin1String(columnas)));
    consulta.ParamByName("Usuario").SetAsString(UsuarioActual());
    consulta.Open();
    return consulta;
}

}

namespace CDConfiguracion {

TValidacionIngreso ValidarAccesoUsuario()
{
    if (Sesion().LoginSinConexion())
        return { true, {} };
    try {
        const respuesta r = wsSeguridad::GetwsSeguridadSoap().ValidaCredencialesUsuario();
        if (r.idRespuesta == 0 && ValorComoBooleano(r))
            return { true, {} };
        return { false, r.mensajeRespuesta };
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            NombreClase(e) + " No fue posible conectarse a los servicios web : " + MensajeDe(e));
        return { false,
            QStringLiteral(
                "No fue posible conectarse a los servicios web. Favor de intentarlo más tarde") };
    }
}

void ValidaConfiguracion()
{
    const TConsulta fila = FilaUsuario("NumeroSucursal, IdVendedorAsociado");
    if (fila.IsEmpty() || fila.FieldByName("NumeroSucursal").AsString().isEmpty()) {
        IrAConfiguracionPrimeraVez();
        return;
    }
    try {
        CargarConfiguracion();
        TConsulta caja(DatosBrivalaVR(),
            "SELECT Caja FROM idsInformacionVendedor WHERE IdInfoVendedor = :PIdInfoVendedor");
        caja.ParamByName("PIdInfoVendedor")
            .SetAsInteger(fila.FieldByName("IdVendedorAsociado").AsInteger());
        caja.Open();
        if (caja.IsEmpty() || !LNPermisos::ValidarPermisoAccesoVentas()) {
            IrAConfiguracion();
            return;
        }
        MostrarSincronizacionYServicio(FilaUsuario("ActivaSincAut, URLWebService"));
        ObtenerUrlServiciosWeb();
        CargaMetodosDeImpresion();
        if (!ValidarPermisosAcceso())
            return;
        ElegirPantallaPorCaja(FilaUsuario("NumeroCaja").FieldByName("NumeroCaja").AsString());
        EjecutarEnHiloPrincipal([] { GanchosVentana().HabilitarMenu(); });
    } catch (const std::exception& e) {
        const QString texto
            = NombreClase(e) + " Error al iniciar la configuración del usuario : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
    }
}

}
