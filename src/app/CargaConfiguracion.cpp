/*
 * Loads the printers, the user's company, the web service addresses and the settings page as one
 * sequence on the main thread.
 */
#include "app/CargaConfiguracion.h"

#include "app/Configuracion.h"
#include "app/Logs.h"
#include "app/SesionUsuario.h"
#include "app/login/CDConfiguracion.h"
#include "app/login/UsuarioNormalizado.h"
#include "app/settings/GanchosConfiguracion.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "printing/Impresoras.h"

namespace CDConfiguracion {

void CargarConfiguracion()
{
    EjecutarEnHiloPrincipal([] {
        // The first step that throws skips the remaining ones, and what earlier steps loaded
        // stays. The exception is shown and logged here and does not reach the caller.
        try {
            CargaImpresoras();
            SeleccionarImpresoraGuardada(UsuarioActual());
            CargarEmpresaDelUsuario(UsuarioActual());
            ObtenerUrlServiciosWeb();
            GanchosConfiguracion().CargarPagina();
        } catch (const std::exception& e) {
            const QString texto = NombreClase(e) + " Error Cargar Configuración : " + MensajeDe(e);
            ShowMessage(texto);
            EscribirLogExcepciones(texto);
        }
    });
}

}
