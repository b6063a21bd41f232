#include "app/settings/ContextoVenta.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "app/database/BaseDatosSQLServer.h"
#include "app/login/UsuarioNormalizado.h"
#include "app/registers/CDCajas.h"
#include "masterdata/LNMonedas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

namespace {

// A column of the user's row of IdsConfiguracion; empty without a row.
QString ColumnaDelUsuario(const char* columna)
{
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("SELECT %1 FROM IdsConfiguracion WHERE Usuario = :Usuario")
            .arg(QLatin1String(columna)));
    consulta.ParamByName("Usuario").SetAsString(UsuarioActual());
    consulta.Open();
    return consulta.FieldByName(columna).AsString();
}

TConsulta RegistroCaja(const char* columnas, const QString& caja)
{
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("SELECT %1 FROM IdsInformacionVendedor WHERE Caja = :Caja")
            .arg(QLatin1String(columnas)));
    consulta.ParamByName("Caja").SetAsString(caja);
    consulta.Open();
    return consulta;
}

void Informar(const QString& texto)
{
    ShowMessage(texto);
    EscribirLogExcepciones(texto);
}

}

namespace CDConfiguracion {

void ObtenerSerieFolioVenta()
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT * FROM IdsInformacionVendedor WHERE Caja = :Caja AND IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("Caja").SetAsString(ColumnaDelUsuario("NumeroCaja"));
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresaActual);
        consulta.Open();
        CajaVentaActual = consulta.IsEmpty() ? TCaja() : CDCajas::LeerCaja(consulta);
    } catch (const std::exception& e) {
        Informar(NombreClase(e) + " Error Obtener Serie y Folio Venta : " + MensajeDe(e));
    }
}

bool ValidarUsaSerieFolio(int Tipo)
{
    const QString caja = ColumnaDelUsuario(Tipo == 1 ? "NumeroCaja" : "NumeroCajaDevolucion");
    return RegistroCaja("UsaSerieFolio", caja).FieldByName("UsaSerieFolio").AsString() != "0";
}

void ObtenerClienteDefaultParaVenta()
{
    try {
        const QString caja = ColumnaDelUsuario("NumeroCaja");
        const TConsulta registro = RegistroCaja("IdClienteDefault", caja);
        if (registro.IsEmpty())
            return;
        const int idCliente = registro.FieldByName("IdClienteDefault").AsInteger();
        if (idCliente <= 0) {
            IdClienteVenta = 0;
            return;
        }
        TConsulta cliente(DatosBrivalaVR(),
            "SELECT IdMoneda FROM IdsClientes WHERE CIDCliente = :CIDCliente AND IdEmpresa "
            "=:IdEmpresa");
        cliente.ParamByName("CIDCliente").SetAsInteger(idCliente);
        cliente.ParamByName("IdEmpresa").SetAsInteger(IdEmpresaActual);
        cliente.Open();
        if (cliente.IsEmpty())
            return;
        IdClienteVenta = idCliente;
        LNMonedas::ObtenerDatosMonedaCliente(cliente.FieldByName("IdMoneda").AsInteger());
    } catch (const std::exception& e) {
        Informar(NombreClase(e) + " Error Obtener Cliente Default : " + MensajeDe(e));
    }
}

void CargarComboVendedores()
{
    IdVendedorActual = 0;
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor(
            "Select IdVendedorAsociado from IdsConfiguracion where Usuario = :PUsuario COLLATE "
            "NOCASE",
            "Select IdVendedorAsociado from IdsConfiguracion where Usuario = :PUsuario"));
    consulta.ParamByName("PUsuario").SetAsString(UsuarioActual());
    consulta.Open();
    if (!consulta.IsEmpty())
        IdVendedorActual = consulta.FieldByName("IdVendedorAsociado").AsInteger();
}

void CargaMetodosDeImpresion()
{
    try {
        for (const QString& metodo : ColumnaDelUsuario("TipoImpresion").split(u',')) {
            if (metodo.contains(QStringLiteral("Remisión")))
                ImprimeRemision = true;
            else if (metodo.contains(QStringLiteral("Ticket")))
                ImprimeTicket = true;
        }
    } catch (const std::exception& e) {
        Informar(NombreClase(e) + " Error al obtener métodos de impresión : " + MensajeDe(e));
    }
}

}
