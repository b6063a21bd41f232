#include "platform/soap/Transporte.h"

#include "platform/net/Curl.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/VigilanciaLlamada.h"

#include <atomic>
#include <memory>

namespace soap {

namespace {

    std::atomic<int> detenciones { 0 };

    // The watch of a transfer and why the callbacks broke it off.
    struct Transferencia {
        TVigilanciaLlamada vigilancia;
        Corte corte = Corte::Ninguno;
    };

    int AlAvanzar(
        void* datos, curl_off_t, curl_off_t recibido, curl_off_t porEnviar, curl_off_t enviado)
    {
        auto* t = static_cast<Transferencia*>(datos);
        if (t->corte == Corte::Ninguno)
            t->corte = detenciones.load() > 0 ? Corte::Detenida
                                              : t->vigilancia.Revisar(recibido, porEnviar, enviado);
        return t->corte == Corte::Ninguno ? 0 : 1;
    }

    // The reply body, reserved once by its Content-Length so that a large body is not moved
    // again and again as it grows; never allowed past the limit.
    struct Recepcion {
        CURL* curl;
        QByteArray& cuerpo;
        qint64 limite;
        Transferencia& transferencia;
        TDestinoCuerpo* destino;
        qint64 recibidos = 0;
        bool reservado = false;
    };

    // False when the announced length is beyond the limit.
    bool Reservar(Recepcion& r)
    {
        r.reservado = true;
        curl_off_t longitud = -1;
        if (Curl().easy_getinfo(r.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &longitud) != CURLE_OK
            || longitud <= 0)
            return true;
        if (longitud > r.limite)
            return false;
        if (!r.destino)
            r.cuerpo.reserve(qsizetype(longitud));
        return true;
    }

    std::size_t AlRecibir(char* datos, std::size_t tamano, std::size_t cantidad, void* destino)
    {
        auto* r = static_cast<Recepcion*>(destino);
        const std::size_t bytes = tamano * cantidad;
        Transferencia& t = r->transferencia;
        t.vigilancia.Llego();
        if ((!r->reservado && !Reservar(*r)) || r->recibidos + qint64(bytes) > r->limite) {
            t.corte = Corte::Excesiva;
            return 0;
        }
        // The reader's calls may have spent the deadline since the last piece.
        t.corte = t.vigilancia.RevisarPlazos();
        if (t.corte != Corte::Ninguno)
            return 0;
        r->recibidos += qint64(bytes);
        if (!r->destino) {
            r->cuerpo.append(datos, qsizetype(bytes));
            return bytes;
        }
        const auto inicio = TVigilanciaLlamada::Reloj::now();
        const bool aceptados = r->destino->Agregar(datos, qsizetype(bytes));
        t.vigilancia.Leido(TVigilanciaLlamada::Reloj::now() - inicio);
        if (!aceptados) {
            t.corte = Corte::Rechazada;
            return 0;
        }
        return bytes;
    }

    [[noreturn]] void Cortada(
        Corte corte, const QString& direccion, const TVigilanciaLlamada& vigilancia, qint64 limite)
    {
        const double limiteS = vigilancia.LimiteAgotadoMs() / 1000.0;
        switch (corte) {
        case Corte::Excesiva:
            throw ERespuestaExcesiva(
                QStringLiteral("La respuesta del servicio %1 excede el límite de %2 MB")
                    .arg(direccion)
                    .arg(double(limite) / (1024 * 1024), 0, 'f', 1));
        case Corte::Detenida:
            throw ELlamadaDetenida(
                QStringLiteral("Se detuvo la llamada al servicio %1 al cerrar el programa")
                    .arg(direccion));
        case Corte::Plazo:
            throw ETiempoAgotado(
                QStringLiteral("Se agotó el plazo total de %1 s de la llamada al servicio %2")
                    .arg(limiteS)
                    .arg(direccion));
        case Corte::Techo:
            throw ETiempoAgotado(
                QStringLiteral("Se agotó el plazo máximo de %1 s de la llamada al servicio %2")
                    .arg(limiteS)
                    .arg(direccion));
        case Corte::Lenta:
            throw ETiempoAgotado(
                QStringLiteral("La respuesta del servicio %1 llegó a menos de %2 bytes por "
                               "segundo durante %3 s")
                    .arg(direccion)
                    .arg(vigilancia.Tiempos().pisoBytesPorSegundo)
                    .arg(vigilancia.Tiempos().recibirMs / 1000.0));
        default:
            throw ETiempoAgotado(
                QStringLiteral("Se agotó el tiempo de espera del servicio %1").arg(direccion));
        }
    }

    bool EsHttp(const QString& direccion)
    {
        return direccion.startsWith(u"http://", Qt::CaseInsensitive)
            || direccion.startsWith(u"https://", Qt::CaseInsensitive);
    }

    struct LiberarCurl {
        void operator()(CURL* c) const { Curl().easy_cleanup(c); }
        void operator()(curl_slist* l) const { Curl().slist_free_all(l); }
    };

}

TDetencionLlamadas::TDetencionLlamadas()
{
    ++detenciones;
}

TDetencionLlamadas::~TDetencionLlamadas()
{
    --detenciones;
}

RespuestaHttp EnviarPeticion(const QString& direccion, const QByteArray& accionSoap,
    const QByteArray& cuerpo, const TiemposEspera& tiempos, qint64 limiteRespuesta,
    TDestinoCuerpo* destino)
{
    Transferencia t { TVigilanciaLlamada(tiempos) };
    if (detenciones.load() > 0)
        Cortada(Corte::Detenida, direccion, t.vigilancia, limiteRespuesta);
    // A call made while another is open may find the deadline already spent.
    if (const Corte corte = t.vigilancia.RevisarPlazos(); corte != Corte::Ninguno)
        Cortada(corte, direccion, t.vigilancia, limiteRespuesta);
    if (!EsHttp(direccion))
        throw ETransporte(
            QStringLiteral("La dirección del servicio no es válida: '%1'").arg(direccion));
    const std::unique_ptr<CURL, LiberarCurl> curl(Curl().easy_init());
    if (!curl)
        throw ETransporte(QStringLiteral("No fue posible preparar la conexión HTTP"));
    std::unique_ptr<curl_slist, LiberarCurl> encabezados;
    for (const QByteArray& linea : { QByteArray("Content-Type: text/xml; charset=utf-8"),
             "SOAPAction: \"" + accionSoap + '"', QByteArray("Expect:") })
        encabezados.reset(Curl().slist_append(encabezados.release(), linea.constData()));

    const QByteArray url = direccion.toUtf8();
    RespuestaHttp respuesta;
    char error[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    Recepcion recepcion { c, respuesta.cuerpo, limiteRespuesta, t, destino };
    Curl().easy_setopt(c, CURLOPT_URL, url.constData());
    Curl().easy_setopt(c, CURLOPT_HTTPHEADER, encabezados.get());
    Curl().easy_setopt(c, CURLOPT_POST, 1L);
    Curl().easy_setopt(c, CURLOPT_POSTFIELDS, cuerpo.constData());
    Curl().easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(cuerpo.size()));
    Curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, AlRecibir);
    Curl().easy_setopt(c, CURLOPT_WRITEDATA, &recepcion);
    // An announced length beyond the limit is refused with the headers, before any body.
    Curl().easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limiteRespuesta));
    // Every encoding the library decodes; the body is counted and limited as it comes out
    // decoded, so a small reply that inflates past the limit is refused while it inflates.
    Curl().easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(tiempos.conectarMs));
    Curl().easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    Curl().easy_setopt(c, CURLOPT_XFERINFOFUNCTION, AlAvanzar);
    Curl().easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    const CURLcode codigo = Curl().easy_perform(c);
    // The reader's calls on the last pieces may have spent the deadline after the last check.
    if (codigo == CURLE_OK && t.corte == Corte::Ninguno)
        t.corte = t.vigilancia.RevisarPlazos();
    if (t.corte != Corte::Ninguno && t.corte != Corte::Rechazada)
        Cortada(t.corte, direccion, t.vigilancia, limiteRespuesta);
    if (codigo == CURLE_FILESIZE_EXCEEDED)
        Cortada(Corte::Excesiva, direccion, t.vigilancia, limiteRespuesta);
    if (codigo == CURLE_OPERATION_TIMEDOUT)
        Cortada(Corte::SinAvance, direccion, t.vigilancia, limiteRespuesta);
    if (codigo != CURLE_OK && t.corte != Corte::Rechazada)
        throw ETransporte(
            QStringLiteral("No fue posible comunicarse con el servicio %1: %2")
                .arg(direccion, QString::fromUtf8(*error ? error : Curl().easy_strerror(codigo))));
    long estado = 0;
    Curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &estado);
    respuesta.estado = int(estado);
    return respuesta;
}

}
