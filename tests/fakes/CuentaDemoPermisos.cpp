/*
 * Serves the permissions of the demo sellers: the screens they may open and the operations they
 * may carry out. The screens depend on who asks, so they are answered by a handler that checks the
 * credentials and picks the seller's rows on each request. The operations are one fixed list. Rows
 * form a two-level tree in which IdPermisoBase holds the parent's id, or 0 for a top entry.
 */
#include "CuentaDemo.h"

#include "FakeCentral.h"
#include "ListaDemo.h"
#include "services/wsUsuarios.h"

#include <vector>

namespace {

// Works for both screen and operation permissions because the two types have the same field names.
// Each row starts as granted and visible; a caller that wants less must change the row afterwards.
template <class T>
T Permiso(int id, const QString& nombre, const QString& descripcion, int base, int orden,
    const QString& referencia)
{
    T permiso;
    permiso.IdPermiso = id;
    permiso.Nombre = nombre;
    permiso.Permiso = nombre;
    permiso.Descripcion = descripcion;
    permiso.IdPermisoBase = base;
    permiso.Orden = orden;
    permiso.Referencia = referencia;
    permiso.TienePermiso = 1;
    permiso.Visible = true;
    return permiso;
}

// Every screen of the program for the first seller. "Clientes" never shows as an entry, so the
// customer screens hang from "Catálogos".
std::vector<wsUsuarios::clPermiso> PermisosAcceso()
{
    using P = wsUsuarios::clPermiso;
    // Orden counts within one parent, so it starts again at 1 under each top entry: row 9 is third
    // under Ventas, whatever its id. Ids need not follow the order, but a child's base must be the
    // id of a top entry.
    return { Permiso<P>(1, "Ventas", "Ventas", 0, 1, "tbitemMainPos"),
        Permiso<P>(2, "Ventas", "Nueva Venta", 1, 1, "tbitemMainPos"),
        Permiso<P>(3, "Ventas", "Venta Ágil", 1, 2, "tbiVentaAgil"),
        Permiso<P>(9, "Ventas", "Historial de Ventas", 1, 3, "tbitemBusquedaArticulos"),
        Permiso<P>(4, "Caja", "Caja", 0, 2, "tbItemCorteCaja"),
        Permiso<P>(5, "Caja", "Corte de Caja", 4, 1, "tbItemCorteCaja"),
        Permiso<P>(6, "Sistema", "Sistema", 0, 3, "tbitemConfPrincipal"),
        Permiso<P>(7, "Sistema", "Configuración", 6, 1, "tbitemConfPrincipal"),
        Permiso<P>(14, "Sistema", "Utilerías", 6, 2, "tbItemUtilerias"),
        Permiso<P>(15, "Sistema", "Diferencias Local vs Web", 6, 3, "tbitemConfPrincipal"),
        Permiso<P>(8, "Sistema", "Cerrar Sesión", 6, 4, "tbiLogin2"),
        Permiso<P>(10, "Devoluciones", "Devoluciones", 0, 4, "tbDevoluciones"),
        Permiso<P>(11, "Devoluciones", "Nueva Devolución", 10, 1, "tbDevoluciones"),
        Permiso<P>(
            12, "Devoluciones", "Historial de Devoluciones", 10, 2, "tbHistorialDevoluciones"),
        Permiso<P>(16, "Catálogos", "Catálogos", 0, 5, "tbItemAltaClientes"),
        Permiso<P>(17, "Catálogos", "Nuevo Cliente", 16, 1, "tbItemAgregarCliente"),
        Permiso<P>(18, "Catálogos", "Catálogo de Clientes", 16, 2, "tbItemAltaClientes") };
}

// The second seller sells and signs out; the other entries are not granted to him.
std::vector<wsUsuarios::clPermiso> PermisosAccesoVendedor()
{
    using P = wsUsuarios::clPermiso;
    // Derived from the first seller's list, so a screen added there reaches this seller as well
    // unless it is excluded here.
    std::vector<P> permisos;
    for (P permiso : PermisosAcceso()) {
        // Top entries stay in the list with the grant cleared, as for Caja. Their children are not
        // touched and keep TienePermiso at 1.
        if (permiso.IdPermisoBase == 0)
            permiso.TienePermiso = permiso.Nombre == "Ventas" || permiso.Nombre == "Sistema";
        // These three are left out altogether, since their parents Ventas and Sistema remain
        // granted. Of the 17 rows, 14 are left.
        const QString& d = permiso.Descripcion;
        if (d == "Historial de Ventas" || d == "Utilerías" || d == "Diferencias Local vs Web")
            continue;
        permisos.push_back(permiso);
    }
    return permisos;
}

// Named as the operation checks look them up; the cash cut goes by its reference.
std::vector<wsUsuarios::clPermisoOperacion> PermisosOperacion()
{
    using P = wsUsuarios::clPermisoOperacion;
    const QString global = QStringLiteral("Aplicar Descuento Global");
    return { Permiso<P>(101, "Cambiar Precio Producto", "Cambiar Precio Producto", 0, 1,
                 "edtPrecioManual"),
        Permiso<P>(102, global, global, 0, 2, "edtDescGlobal"),
        Permiso<P>(103, "Aplicar Descuento Producto", "Aplicar Descuento Producto", 0, 3,
            "strgrdDatosVenta"),
        Permiso<P>(104, "Capturar productos con Unidad de Venta",
            "Capturar productos con Unidad de Venta", 0, 4, "tbitemMainPos"),
        Permiso<P>(105, "Corte de Caja", "Confirmar Corte de Caja", 0, 5, "tbItemCorteCaja") };
}

}

void CuentaDemo::CargarPermisos(FakeCentral& central)
{
    central.Manejar("wsUsuarios.asmx", "ObtenerPermisosDeAccesoApp", [](const PeticionRecibida& p) {
        const bool valida = CredencialesValidas(p);
        wsUsuarios::clPermiso estado;
        // The first row carries the status, 0 for accepted and 1 for rejected. A rejected request
        // gets this row alone, with no permissions after it.
        estado.IdRespuesta = valida ? 0 : 1;
        estado.MensajeRespuesta = valida ? Exito : Rechazo;
        std::vector<wsUsuarios::clPermiso> lista { estado };
        if (valida) {
            const auto filas = DelSegundoVendedor(p) ? PermisosAccesoVendedor() : PermisosAcceso();
            lista.insert(lista.end(), filas.begin(), filas.end());
        }
        return RespuestaFake::Con(QStringLiteral("ObtenerPermisosDeAccesoApp"), lista);
    });
    // The same operations are registered for both sellers; the difference between them lies in the
    // screens.
    Lista(central, "wsUsuarios.asmx", "ObtenerPermisosOperacionApp", PermisosOperacion());
}
