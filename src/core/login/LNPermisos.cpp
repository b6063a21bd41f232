/*
 * Wraps the sale-access check of CDPermisos so that the caller gets a plain yes or no, with a
 * message for a refusal and a log line for an error.
 */
#include "core/login/LNPermisos.h"

#include "core/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

namespace LNPermisos {

bool ValidarPermisoAccesoVentas()
{
    try {
        if (CDPermisos::ValidarPermisoAccesoVentas())
            return true;
        ShowMessage("El usuario no cuenta con permisos de venta. Favor de ponerse en contacto con "
                    "su administrador del sistema.");
    } catch (const std::exception& e) {
        // The exception skips the message above, so here the caller's false comes without the text
        // about missing permissions.
        EscribirLogExcepciones("Error al validar permiso acceso ventas "
                               "LNPermisos.ValidarPermisoAccesoVentas: "
            + MensajeDe(e));
    }
    return false;
}

}
