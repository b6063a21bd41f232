/*
 * Answers whether a seller user may do one action by reading the locally stored operation
 * permissions. The product and discount checks get the user id from the caller, find the row by
 * its name and share Concedido. The cash-cut check works out the user itself, from configuration
 * row to register number to seller user, searches by Referencia and also updates the screen. Each
 * check queries the database again, so a new download counts from the next check on.
 */
#include "core/login/CDPermisosOperacion.h"

#include "core/GanchosVentana.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"

#include <optional>

namespace {

// Expects a query that is not yet open and has its parameters bound. Only the first row is read,
// and both 1 and -1 grant; no row refuses.
bool Concedido(TConsulta& consulta)
{
    consulta.Open();
    return !consulta.IsEmpty() && consulta.FieldByName("TienePermiso").AsInteger() != 0;
}

// The name is the look-up key, so it must equal the Nombre stored by the download; a different
// spelling finds no row and refuses.
bool PermisoPorNombre(int idUsuario, const QString& nombre)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select * From IdsPermisosOperacion Where Nombre = :PNombre and IdUsuario = :PIdUsuario");
    consulta.ParamByName("PNombre").SetAsString(nombre);
    consulta.ParamByName("PIdUsuario").SetAsInteger(idUsuario);
    return Concedido(consulta);
}

// A one-column look-up bound to one text; the column's empty value without a row.
TValor Buscar(const QString& sql, const QString& parametro, const QString& valor)
{
    TConsulta consulta(DatosBrivalaVR(), sql);
    consulta.ParamByName(parametro).SetAsString(valor);
    consulta.Open();
    return consulta.Fields(0);
}

// Nothing when the seller user has no cash-cut row.
std::optional<bool> PermisoCorteCaja()
{
    const QString caja = Buscar("SELECT NumeroCaja FROM IdsConfiguracion WHERE Usuario = :Usuario",
        "Usuario", UsuarioActual())
                             .AsString();
    // A missing row does not stop the chain: the empty value of one look-up is bound into the next
    // query, and the result then depends on whether that query finds a row.
    const int idUsuario = Buscar(
        "SELECT IdUsuarioVendedor FROM IdsInformacionVendedor WHERE Caja = :Caja", "Caja", caja)
                              .AsInteger();
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT TienePermiso FROM IdsPermisosOperacion WHERE IdUsuario = :IdUsuario AND "
        "Referencia = :Referencia");
    consulta.ParamByName("IdUsuario").SetAsInteger(idUsuario);
    consulta.ParamByName("Referencia").SetAsString("tbItemCorteCaja");
    consulta.Open();
    // Left unset when the loop finds no row, which lets the caller tell "no row" from "refused"
    // and leave the button alone.
    std::optional<bool> permiso;
    // Compared as text and stricter than Concedido: " 1 " grants, while -1 or 2 refuses. Each row
    // overwrites the one before, so 1 followed by 0 refuses.
    for (; !consulta.Eof(); consulta.Next())
        permiso = Trim(consulta.FieldByName("TienePermiso").AsString()) == "1";
    return permiso;
}

}

namespace CDPermisosOperacion {

bool ValidarPermisoCapturarUnidadVenta(int IdUsuario)
{
    return PermisoPorNombre(IdUsuario, "Capturar productos con Unidad de Venta");
}

bool ValidarPermisoCambiarPrecioProducto(int IdUsuario)
{
    return PermisoPorNombre(IdUsuario, "Cambiar Precio Producto");
}

bool ValidarPermisoDescuentoGlobal(int IdUsuario)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select * From IdsPermisosOperacion Where Nombre = :PNombre and Descripcion = "
        ":PDescripcion and IdUsuario = :PIdUsuario");
    consulta.ParamByName("PNombre").SetAsString("Aplicar Descuento Global");
    consulta.ParamByName("PDescripcion").SetAsString("Aplicar Descuento Global");
    consulta.ParamByName("PIdUsuario").SetAsInteger(IdUsuario);
    return Concedido(consulta);
}

bool ValidarPermisoDescuentoProducto(int IdUsuario)
{
    return PermisoPorNombre(IdUsuario, "Aplicar Descuento Producto");
}

bool ValidarPermisoCorteCaja()
{
    try {
        const std::optional<bool> permiso = PermisoCorteCaja();
        // Runs for a refusal too, since the test is whether a row was found and not what it says;
        // false is passed on to the button.
        if (permiso)
            EjecutarEnHiloPrincipal([&] { GanchosVentana().MostrarConfirmarCorteCaja(*permiso); });
        return permiso.value_or(false);
    } catch (const std::exception& e) {
        const QString texto
            = NombreClase(e) + " Error al obtener permiso corte caja : " + MensajeDe(e);
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
        return false;
    }
}

}
