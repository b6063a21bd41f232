#include "app/utilities/LNUtilerias.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/unidadTovanel.h"
#include "app/utilities/PanelActualizacion.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "services/wsSeguridad.h"

namespace {

const QString ErrorActualizacion = "Error al Validar actualización del Desconectado. "
                                   "LNUtilerias.ValidarActualizacionDesconectado: ";

}

void LNUtilerias::ValidarActualizacionDesconectado(const QString& Version)
{
    wsSeguridad::EActualizaDesconectado respuesta;
    try {
        respuesta = wsSeguridad::GetwsSeguridadSoap().ConsultarActualizacionDesconectado(Version);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(ErrorActualizacion + MensajeDe(e));
        return;
    }
    if (!respuesta.Actualizar) {
        EscribirLogExcepciones(ErrorActualizacion + respuesta.UrlDescarga);
        return;
    }
    if (respuesta.UrlDescarga.isEmpty())
        return;
    EjecutarEnHiloPrincipal([respuesta] {
        UrlDescargaActualizacion = respuesta.UrlDescarga;
        frmTovanel->MostrarBannerActualizacion(respuesta.ForzarActualizacion);
    });
}
