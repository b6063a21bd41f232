#include "app/utilities/LNUtilerias.h"

#include "app/EstadoAplicacion.h"
#include "app/GanchosVentana.h"
#include "app/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "services/wsSeguridad.h"

#include <QUrl>

namespace {

const QString ErrorActualizacion = "Error al Validar actualización del Desconectado. "
                                   "LNUtilerias.ValidarActualizacionDesconectado: ";

}

bool LNUtilerias::DireccionDescargaPermitida(const QString& Direccion)
{
    const QUrl url(Direccion, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    const bool web = url.isValid() && !url.host().isEmpty()
        && (esquema == QLatin1String("https") || esquema == QLatin1String("http"));
    // Percent-encoded, a hostile address cannot add lines of its own to the log.
    const QString texto = QString::fromLatin1(Direccion.toUtf8().toPercentEncoding(
        ":/?#[]@!$&'()*+,;=%"));
    if (!web)
        EscribirLogExcepciones(
            QStringLiteral("Se rechazó la dirección de descarga de la actualización: ") + texto);
    else if (esquema == QLatin1String("http"))
        EscribirLogOperaciones(
            QStringLiteral("La actualización se descarga de una dirección sin cifrar: ") + texto);
    return web;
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
        GanchosVentana().MostrarBannerActualizacion(respuesta.ForzarActualizacion);
    });
}
