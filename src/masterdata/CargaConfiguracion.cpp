/*
 * Loads the signed-in user's settings in a fixed order on the main thread.
 */
#include "masterdata/CargaConfiguracion.h"

#include "core/Configuracion.h"
#include "core/Logs.h"
#include "core/login/CDConfiguracion.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/settings/GanchosConfiguracion.h"
#include "masterdata/SesionUsuario.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "printing/Impresoras.h"

namespace CDConfiguracion {

void CargarConfiguracion()
{
    EjecutarEnHiloPrincipal([] {
        // The catch sits inside the task so that errors are handled where the work runs. A failing
        // step skips the ones after it.
        try {
            // The printer list must be loaded before the saved printer can be selected in it.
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
