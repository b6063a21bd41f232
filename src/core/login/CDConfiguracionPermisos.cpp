/*
 * Draws the side menu from the locally stored access rows and, separately, refreshes the stored
 * permissions from the web service, both for the first seller user found. The menu path never
 * contacts the service, so newly granted rights appear only after a download followed by another
 * menu build.
 */
#include "core/login/CDConfiguracion.h"

#include "core/GanchosVentana.h"
#include "core/Logs.h"
#include "core/login/CDPermisos.h"
#include "core/login/EntradasMenu.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"

namespace CDConfiguracion {

void ObtenerGenerarBotonesMenu()
{
    // Emptied first, so that a user without a seller user, or a read that fails, is not left with
    // the entries of an earlier menu.
    EjecutarEnHiloPrincipal([] { GanchosVentana().MostrarMenu({}); });
    try {
        const std::optional<int> idUsuarioVendedor = CDPermisos::ObtenerIdUsuarioVendedor();
        if (!idUsuarioVendedor)
            return;
        const AEntradaMenu entradas = ObtenerEntradasMenu(*idUsuarioVendedor);
        // The lambda holds entradas by reference, so it has to run before this block ends.
        EjecutarEnHiloPrincipal([&] { GanchosVentana().MostrarMenu(entradas); });
    } catch (const std::exception& e) {
        ShowMessage(NombreClase(e) + " Error generar menú : " + MensajeDe(e));
        EscribirLogExcepciones(NombreClase(e)
            + " Error generar menú CDConfiguracion.ObtenerGenerarBotonesMenu: " + MensajeDe(e));
    }
}

void ObtenerPermisosAccessoYOperacionEnWeb()
{
    const std::optional<int> idUsuarioVendedor = CDPermisos::ObtenerIdUsuarioVendedor();
    if (!idUsuarioVendedor)
        return;
    const CDPermisos::TOpcionesDescarga opciones;
    // The operation list is requested only after a usable access list; a refusal of the first
    // leaves both stored lists as they were. Exceptions are not caught here, unlike in the menu
    // builder.
    if (CDPermisos::DescargarPermisos(
            CDPermisos::TTipoPermisos::Acceso, *idUsuarioVendedor, opciones))
        CDPermisos::DescargarPermisos(
            CDPermisos::TTipoPermisos::Operacion, *idUsuarioVendedor, opciones);
}

}
