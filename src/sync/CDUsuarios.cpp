#include "sync/CDUsuarios.h"

#include "cashoffice/LNFormasPagoCaja.h"
#include "core/AvanceDescarga.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "core/login/CDConfiguracion.h"
#include "core/login/CDPermisos.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/registers/FilaCajaVendedor.h"
#include "core/settings/GanchosConfiguracion.h"
#include "masterdata/DescargaEmpresas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/TextoRed.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "services/wsComercial.h"
#include "services/wsEmpresas.h"

#include <optional>
#include <vector>

namespace {

using wsComercial::clCajaComercial;

using ACajaComercial = std::vector<clCajaComercial>;

// The user's registers of this point-of-sale system; nothing when the call fails or is refused.
std::optional<ACajaComercial> PedirCajas()
{
    try {
        const auto cajas = wsComercial::GetwsComercialSoap().ObtenerCajasPorIdUsuarioVendedor();
        if (!cajas.ConFilas())
            return std::nullopt;
        ACajaComercial desconectado;
        for (const clCajaComercial& caja : cajas.Filas())
            if (caja.TipoSistema == "Desconectado")
                desconectado.push_back(caja);
        return desconectado;
    } catch (const std::exception& e) {
        ShowMessage("Excepción: " + MensajeDe(e));
        EscribirLogExcepciones(
            NombreClase(e) + " Excepción obtener usuario nuevo: " + MensajeDe(e));
        return std::nullopt;
    }
}

void VincularVendedor(const QString& usuario, int idVendedor)
{
    TConsulta consulta(DatosBrivalaVR(),
        "UPDATE IdsConfiguracion SET IdVendedorAsociado = :IdVendedorAsociado WHERE Usuario = "
        ":Usuario");
    consulta.ParamByName("IdVendedorAsociado").SetAsInteger(idVendedor);
    consulta.ParamByName("Usuario").SetAsString(usuario);
    consulta.ExecSQL();
}

// The register's row (once per seller), its payment forms and its place in the branch combo.
void GuardarCaja(const QString& usuario, const clCajaComercial& caja)
{
    VincularVendedor(usuario, caja.IdVendedor);
    if (!ExisteCajaVendedor(caja.IdVendedor, caja.IdCaja))
        InsertarCajaVendedor(caja);
    EjecutarEnHiloPrincipal([&] { GanchosConfiguracion().AgregarSucursal(caja.Almacen); });
    LNFormasPagoCaja::InsertarDatosFormasPagoPorCaja(caja.IdCaja);
}

// A company that fails is reported and the others go on.
bool InformarEmpresa(const wsEmpresas::clEmpresa& empresa, const std::exception& e)
{
    const QString texto = "Error insertar empresa: " + QString::number(empresa.IdEmpresa) + " "
        + empresa.Nombre + ": " + MensajeDe(e);
    ShowMessage(texto);
    EscribirLogExcepciones(texto);
    MarcarErrorDescarga();
    return true;
}

// The companies of the register not yet stored. False when the service refuses them, which ends
// the set-up; a failed call only fails this register. `ultimoEstado` keeps the status text of
// the last answer for the messages.
bool GuardarEmpresas(const clCajaComercial& caja, QString& ultimoEstado)
{
    soap::RespuestaLista<wsEmpresas::clEmpresa> empresas;
    try {
        empresas = wsEmpresas::GetwsEmpresasSoap().ObtenerEmpresa(caja.IdEmpresa);
    } catch (const std::exception& e) {
        const QString estado
            = ultimoEstado.isEmpty() ? QString() : " - " + TextoRedParaLog(ultimoEstado);
        ShowMessage("Excepción: " + MensajeDe(e) + estado);
        EscribirLogExcepciones("Excepción agregar usuario nuevo: " + MensajeDe(e) + estado);
        MarcarErrorDescarga();
        return true;
    }
    ultimoEstado = empresas.Mensaje();
    if (!empresas.Correcta()) {
        ShowMessage(empresas.Mensaje());
        MarcarErrorDescarga();
        return false;
    }
    return GuardarEmpresasDescargadas(empresas.Filas(), false, InformarEmpresa);
}

// False when a refused company answer ends the set-up.
bool GuardarCajas(const QString& usuario, const ACajaComercial& cajas)
{
    EjecutarEnHiloPrincipal([] { GanchosConfiguracion().LimpiarSucursales(); });
    QString ultimoEstado;
    for (const clCajaComercial& caja : cajas) {
        try {
            GuardarCaja(usuario, caja);
        } catch (const std::exception& e) {
            ShowMessage("Excepción: " + MensajeDe(e) + " - " + caja.NombreCaja);
            EscribirLogExcepciones(
                "Excepción agregar caja de usuario nuevo " + caja.NombreCaja + ": " + MensajeDe(e));
            MarcarErrorDescarga();
            continue;
        }
        if (!GuardarEmpresas(caja, ultimoEstado))
            return false;
    }
    return true;
}

void DescargarPermisos()
{
    const std::optional<int> idUsuarioVendedor = CDPermisos::ObtenerIdUsuarioVendedor();
    if (!idUsuarioVendedor)
        return;
    const CDPermisos::TOpcionesDescarga opciones { .MostrarRechazo = true };
    if (CDPermisos::DescargarPermisos(
            CDPermisos::TTipoPermisos::Acceso, *idUsuarioVendedor, opciones))
        CDPermisos::DescargarPermisos(
            CDPermisos::TTipoPermisos::Operacion, *idUsuarioVendedor, opciones);
}

// A failed set-up takes the user's row away, link to his seller included: with it the next
// sign-in would take him for a known user and never set him up again.
void QuitarUsuario(const QString& usuario)
{
    try {
        CDConfiguracion::EliminarConfigUsuario(usuario);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al quitar usuario nuevo " + usuario + ": " + MensajeDe(e));
    }
}

void Preparar(const QString& usuario)
{
    const std::optional<ACajaComercial> cajas = PedirCajas();
    if (!cajas || cajas->empty()) {
        ShowMessage("El usuario no cuenta con caja asignada");
        MarcarErrorDescarga();
        return;
    }
    if (GuardarCajas(usuario, *cajas))
        DescargarPermisos();
}

}

namespace CDUsuarios {

void AgregaInformacionUsuarioNuevo()
{
    LimpiarErrorDescarga();
    const QString usuario = UsuarioActual();
    try {
        Preparar(usuario);
    } catch (const std::exception& e) {
        ShowMessage("Excepción: " + MensajeDe(e));
        EscribirLogExcepciones(
            NombreClase(e) + " Excepción agregar usuario nuevo: " + MensajeDe(e));
        MarcarErrorDescarga();
    }
    if (EstadoSincronizacion().ErrorDescarga())
        QuitarUsuario(usuario);
}

}
