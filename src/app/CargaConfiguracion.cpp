#include "app/CargaConfiguracion.h"

#include "app/Configuracion.h"
#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/login/CDConfiguracion.h"
#include "app/login/UsuarioNormalizado.h"
#include "app/settings/GanchosConfiguracion.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNMonedas.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "printing/Impresoras.h"

namespace CDConfiguracion {

void CargarConfiguracion()
{
    EjecutarEnHiloPrincipal([] {
        try {
            CargaImpresoras();
            SeleccionarImpresoraGuardada(UsuarioActual());
            IdEmpresaActual = ObtenerIdEmpresa(UsuarioActual());
            LNEmpresas::ObtenerCantidadDecimales(IdEmpresaActual);
            LNEmpresas::MostrarLeyendaEmpresa(IdEmpresaActual);
            LNMonedas::ObtenerDatosMonedaPorIdMoneda(MonedaBase.IdMoneda);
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
