#include "core/utilities/LNUtilerias.h"

#include "core/Configuracion.h"
#include "core/ConfiguracionEstacion.h"
#include "core/GanchosVentana.h"
#include "core/Logs.h"
#include "core/LogsRed.h"
#include "platform/rtl/Errores.h"
#include "platform/soap/Ajustes.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "services/wsSeguridad.h"

#include <QUrl>

namespace {

const QString ErrorActualizacion = "Error al Validar actualización del Desconectado. "
                                   "LNUtilerias.ValidarActualizacionDesconectado: ";

const QString AvisoDireccionRechazada
    = "Hay disponible una nueva versión de Tovanel Desconectado, pero su dirección de descarga no "
      "está permitida en esta estación y no se abrirá. Avise a su administrador.";

// Where an update may come from: a host, lower-cased, and its https port.
struct TOrigenDescarga {
    QString host;
    int puerto;
    bool operator==(const TOrigenDescarga&) const = default;
};

constexpr int PuertoHttps = 443;

// The central services' host on their port (443 when their address names none), and the
// "host" or "host:port" entries of the configuration (443 when an entry names no port).
QList<TOrigenDescarga> OrigenesDescarga()
{
    QList<TOrigenDescarga> origenes;
    const QUrl servicios(soap::DireccionBase(soap::Base::WSDL));
    if (!servicios.host().isEmpty())
        origenes.append({ servicios.host().toLower(), servicios.port(PuertoHttps) });
    for (const QString& entrada : LeerValorConfiguracion(LNUtilerias::ClaveHostsActualizacion)
                                      .split(u',', Qt::SkipEmptyParts)) {
        const QUrl origen(QStringLiteral("https://") + entrada.trimmed(), QUrl::StrictMode);
        if (origen.isValid() && !origen.host().isEmpty() && origen.userInfo().isEmpty()
            && origen.path().isEmpty() && !origen.hasQuery() && !origen.hasFragment())
            origenes.append({ origen.host().toLower(), origen.port(PuertoHttps) });
    }
    return origenes;
}

// The refusal's exception-log line and message. Percent-encoded, a hostile address cannot add
// lines of its own to the log.
void AvisarDescargaRechazada(const QString& Direccion)
{
    EscribirLogExcepciones(
        QStringLiteral("Se rechazó la dirección de descarga de la actualización: ")
        + QString::fromLatin1(Direccion.toUtf8().toPercentEncoding(":/?#[]@!$&'()*+,;=%")));
    ShowMessage(AvisoDireccionRechazada);
}

}

bool LNUtilerias::DireccionDescargaPermitida(const QString& Direccion)
{
    const QUrl url(Direccion, QUrl::StrictMode);
    return url.isValid() && url.scheme().toLower() == QLatin1String("https")
        && url.userInfo().isEmpty()
        && OrigenesDescarga().contains({ url.host().toLower(), url.port(PuertoHttps) });
}

void LNUtilerias::ValidarActualizacionDesconectado(const QString& Version)
{
    wsSeguridad::EActualizaDesconectado respuesta;
    try {
        respuesta = wsSeguridad::GetwsSeguridadSoap().ConsultarActualizacionDesconectado(Version);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(ErrorActualizacion + TextoRedParaLog(MensajeDe(e)));
        return;
    }
    if (!respuesta.Actualizar) {
        EscribirLogExcepciones(ErrorActualizacion + TextoRedParaLog(respuesta.UrlDescarga));
        return;
    }
    if (respuesta.UrlDescarga.isEmpty())
        return;
    // A refused address is said in words, once per start, and the station goes on: a forced
    // banner that can only close the program would keep it from signing in at every start.
    if (!DireccionDescargaPermitida(respuesta.UrlDescarga)) {
        EjecutarEnHiloPrincipal([url = respuesta.UrlDescarga] {
            if (CambiarEstacion().DescargaRechazadaPorAvisar(url))
                AvisarDescargaRechazada(url);
        });
        return;
    }
    EjecutarEnHiloPrincipal([respuesta] {
        CambiarEstacion().ActualizacionOfrecida(respuesta.UrlDescarga);
        GanchosVentana().MostrarBannerActualizacion(respuesta.ForzarActualizacion);
    });
}
