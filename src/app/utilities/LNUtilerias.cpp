/*
 * Asks the security service for a newer program and decides whether a download address is
 * acceptable. ValidarActualizacionDesconectado turns the service's answer into a log entry or a
 * banner, and DireccionDescargaPermitida compares an address with the hosts that HostsDescarga
 * gathers afresh on each call.
 */
#include "app/utilities/LNUtilerias.h"

#include "app/Configuracion.h"
#include "app/EstadoAplicacion.h"
#include "app/GanchosVentana.h"
#include "app/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/soap/Ajustes.h"
#include "platform/ui/HiloPrincipal.h"
#include "services/wsSeguridad.h"

#include <QUrl>

namespace {

const QString ErrorActualizacion = "Error al Validar actualización del Desconectado. "
                                   "LNUtilerias.ValidarActualizacionDesconectado: ";

// The central services' host and the hosts the configuration names, lower-cased.
QStringList HostsDescarga()
{
    QStringList hosts;
    // The host the service calls go to.
    const QString servicios = QUrl(soap::DireccionBase(soap::Base::WSDL)).host().toLower();
    // An address without a host gives empty text, which must not become an allowed entry.
    if (!servicios.isEmpty())
        hosts.append(servicios);
    // For example, "Alfa, ,BETA" gives "alfa" and "beta": the blank middle part gets past
    // SkipEmptyParts and is dropped by the trimmed test.
    for (const QString& host : LeerValorConfiguracion(LNUtilerias::ClaveHostsActualizacion)
                                   .split(u',', Qt::SkipEmptyParts))
        if (!host.trimmed().isEmpty())
            hosts.append(host.trimmed().toLower());
    return hosts;
}

}

bool LNUtilerias::DireccionDescargaPermitida(const QString& Direccion)
{
    const QUrl url(Direccion, QUrl::StrictMode);
    // The host must equal a listed one in full, so a subdomain needs its own entry; both sides are
    // lower-cased to make case irrelevant.
    const bool permitida = url.isValid() && url.scheme().toLower() == QLatin1String("https")
        && HostsDescarga().contains(url.host().toLower());
    // Percent-encoded, a hostile address cannot add lines of its own to the log.
    if (!permitida)
        EscribirLogExcepciones(
            QStringLiteral("Se rechazó la dirección de descarga de la actualización: ")
            + QString::fromLatin1(Direccion.toUtf8().toPercentEncoding(":/?#[]@!$&'()*+,;=%")));
    return permitida;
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
    // Without an update, the text in UrlDescarga goes to the log as the message.
    if (!respuesta.Actualizar) {
        EscribirLogExcepciones(ErrorActualizacion + respuesta.UrlDescarga);
        return;
    }
    if (respuesta.UrlDescarga.isEmpty())
        return;
    // `respuesta` is captured by value, so the closure does not depend on this function's locals.
    // The address is stored before the banner appears.
    EjecutarEnHiloPrincipal([respuesta] {
        UrlDescargaActualizacion = respuesta.UrlDescarga;
        GanchosVentana().MostrarBannerActualizacion(respuesta.ForzarActualizacion);
    });
}
