/*
 * Sends one SOAP request through libcurl and keeps its reply within limits of time, size and
 * coding. EnviarPeticion sets up the handle and blocks in easy_perform, while the header, body and
 * progress callbacks share one Transferencia. A callback that wants to stop writes its cause in
 * `corte` and returns a value that makes libcurl abort; once easy_perform is back, that cause is
 * looked at before libcurl's own code and Cortada turns it into an exception. A body refused by
 * its destination is the exception: the call then returns normally with the HTTP status.
 */
#include "platform/soap/Transporte.h"

#include "platform/net/Curl.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/VigilanciaLlamada.h"

#include <QByteArrayList>

#include <atomic>
#include <memory>

namespace soap {

namespace {

    // A count rather than a flag, so that stops can overlap: with two alive, destroying one leaves
    // 1 and calls are still refused. It is atomic because the stop may come from a thread other
    // than the one blocked in the call.
    std::atomic<int> detenciones { 0 };

    // The watch of a transfer and why the callbacks broke it off.
    struct Transferencia {
        explicit Transferencia(const TiemposEspera& tiempos)
            : vigilancia(tiempos)
        {
        }
        TVigilanciaLlamada vigilancia;
        Corte corte = Corte::Ninguno;
        // The codings the reply announced (Content-Encoding), and a refused one as it came.
        int codificaciones = 0;
        QByteArray codificacionRechazada;
    };

    // What the call asks for; a reply in any other coding, or coded more than once, is refused
    // with its headers, before the library builds a decoder for it.
    constexpr char CodificacionesPedidas[] = "gzip, deflate";
    // What the one decoder takes besides what it decodes (zlib's state and its 32 KiB window),
    // counted against the reply's limit.
    constexpr qint64 MemoriaDecodificador = 48 * 1024;

    bool CodificacionPedida(const QByteArray& nombre)
    {
        return nombre == "gzip" || nombre == "x-gzip" || nombre == "deflate";
    }

    // One header line: false when it announces a coding that is not asked for.
    bool RevisarEncabezado(Transferencia& t, QByteArray linea)
    {
        // Without the reset, a coding announced by an earlier response would add to the count of
        // the final one.
        if (linea.startsWith("HTTP/")) { // a new response (after an interim one)
            t.codificaciones = 0;
            return true;
        }
        const qsizetype dosPuntos = linea.indexOf(':');
        // The blank line that ends the headers has no colon either, and passes here.
        if (dosPuntos < 0)
            return true;
        const QByteArray nombre = linea.first(dosPuntos).trimmed().toLower();
        const bool contenido = nombre == "content-encoding";
        if (!contenido && nombre != "transfer-encoding")
            return true;
        // The counter runs across header lines, so "gzip, deflate" is refused at its second name
        // whether it comes on one line or on two. In Transfer-Encoding only "chunked" and
        // "identity" pass, and any other name is refused without being counted.
        for (const QByteArray& parte : linea.sliced(dosPuntos + 1).split(',')) {
            const QByteArray valor = parte.trimmed().toLower();
            if (valor.isEmpty() || valor == "identity" || (!contenido && valor == "chunked"))
                continue;
            if (!contenido || !CodificacionPedida(valor) || ++t.codificaciones > 1) {
                t.codificacionRechazada = linea.sliced(dosPuntos + 1).trimmed();
                return false;
            }
        }
        return true;
    }

    // libcurl takes a return other than the number of bytes offered as an error, so 0 ends the
    // transfer at this header.
    std::size_t AlRecibirEncabezado(
        char* datos, std::size_t tamano, std::size_t cantidad, void* destino)
    {
        auto* t = static_cast<Transferencia*>(destino);
        const std::size_t bytes = tamano * cantidad;
        if (RevisarEncabezado(*t, QByteArray(datos, qsizetype(bytes))))
            return bytes;
        t->corte = Corte::Codificacion;
        return 0;
    }

    // libcurl calls this regularly, about once a second even when no data moves, which is how a
    // stop or an expired limit reaches a call that is only waiting. A nonzero answer aborts the
    // transfer.
    int AlAvanzar(
        void* datos, curl_off_t, curl_off_t recibido, curl_off_t porEnviar, curl_off_t enviado)
    {
        auto* t = static_cast<Transferencia*>(datos);
        // A cause already written by another callback is kept, so the first reason is the one
        // reported.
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
        // Bytes accepted so far, after decoding. The count is needed because `cuerpo` stays empty
        // when a destination takes the body.
        qint64 recibidos = 0;
        bool reservado = false;
    };

    // The limit less the decoder's own memory when the reply is coded.
    qint64 Disponible(const Recepcion& r)
    {
        // With a limit of 1048576 bytes, a coded reply may bring 1048576 - 49152 = 999424.
        return r.transferencia.codificaciones > 0 ? r.limite - MemoriaDecodificador : r.limite;
    }

    // False when the announced length is beyond the limit.
    bool Reservar(Recepcion& r)
    {
        // Marked before the checks, so the announced length is examined just once, with the first
        // piece of body.
        r.reservado = true;
        curl_off_t longitud = -1;
        // An unknown length (-1) or a zero one is not an error: nothing is reserved and the
        // running count in AlRecibir keeps the limit.
        if (Curl().easy_getinfo(r.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &longitud) != CURLE_OK
            || longitud <= 0)
            return true;
        if (longitud > Disponible(r))
            return false;
        // For a coded reply the announced length is that of the packed bytes, so the array may
        // still have to grow while it fills.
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
        // The headers have arrived by now, so Disponible knows whether the reply is coded. A piece
        // that would cross the limit is refused whole, before any of it is stored or handed on.
        if ((!r->reservado && !Reservar(*r)) || r->recibidos + qint64(bytes) > Disponible(*r)) {
            t.corte = Corte::Excesiva;
            return 0;
        }
        r->recibidos += qint64(bytes);
        if (!r->destino) {
            r->cuerpo.append(datos, qsizetype(bytes));
            return bytes;
        }
        // The time spent inside the destination is measured and given to the watch on its own,
        // since it is work of this program and not a wait for the network.
        const auto inicio = TVigilanciaLlamada::Reloj::now();
        const bool aceptados = r->destino->Agregar(datos, qsizetype(bytes));
        t.vigilancia.Leido(TVigilanciaLlamada::Reloj::now() - inicio);
        if (!aceptados) {
            t.corte = Corte::Rechazada;
            return 0;
        }
        return bytes;
    }

    // Turns the cause of a cut into its exception and never returns. The watch counts in
    // milliseconds and the messages speak of seconds, so 1500 is shown as 1.5.
    [[noreturn]] void Cortada(
        Corte corte, const QString& direccion, const Transferencia& t, qint64 limite)
    {
        const TVigilanciaLlamada& vigilancia = t.vigilancia;
        const double limiteS = vigilancia.LimiteAgotadoMs() / 1000.0;
        switch (corte) {
        case Corte::Codificacion:
            throw ETransporte(
                QStringLiteral("La respuesta del servicio %1 viene codificada como "
                               "'%2'; solo se acepta %3, una sola vez")
                    .arg(direccion,
                        TextoRecibido(std::string_view(t.codificacionRechazada.constData(),
                            std::size_t(t.codificacionRechazada.size()))),
                        QString::fromLatin1(CodificacionesPedidas)));
        case Corte::Excesiva:
            throw ERespuestaExcesiva(
                QStringLiteral("La respuesta del servicio %1 excede el límite de %2 MB")
                    .arg(direccion)
                    .arg(double(limite) / (1024 * 1024), 0, 'f', 1));
        case Corte::Detenida:
            throw ELlamadaDetenida(
                QStringLiteral("Se detuvo la llamada al servicio %1: se canceló la espera o se "
                               "cerró el programa")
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
        case Corte::Goteo:
            throw ETiempoAgotado(
                QStringLiteral("La respuesta del servicio %1 llegó a menos de %2 bytes por "
                               "segundo en promedio pasados %3 s")
                    .arg(direccion)
                    .arg(vigilancia.Tiempos().ritmoMedioBytesPorSegundo)
                    .arg(vigilancia.Tiempos().graciaRitmoMs / 1000.0));
        // Takes SinAvance and any other cause without a case of its own.
        default:
            throw ETiempoAgotado(
                QStringLiteral("Se agotó el tiempo de espera del servicio %1").arg(direccion));
        }
    }

    bool EsHttp(const QString& direccion)
    {
        // libcurl also understands other schemes, such as ftp and file; this test keeps them out.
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
    Transferencia t(tiempos);
    // Checked before anything is prepared, so a call made during a stop opens no connection.
    if (detenciones.load() > 0)
        Cortada(Corte::Detenida, direccion, t, limiteRespuesta);
    if (!EsHttp(direccion))
        throw ETransporte(
            QStringLiteral("La dirección del servicio no es válida: '%1'").arg(direccion));
    const std::unique_ptr<CURL, LiberarCurl> curl(Curl().easy_init());
    if (!curl)
        throw ETransporte(QStringLiteral("No fue posible preparar la conexión HTTP"));
    std::unique_ptr<curl_slist, LiberarCurl> encabezados;
    // slist_append returns the head of the grown list, so ownership is released to it and taken
    // back on each turn. The empty "Expect:" removes the header libcurl may add to larger bodies,
    // and with it the wait for a "100 Continue".
    for (const QByteArray& linea : { QByteArray("Content-Type: text/xml; charset=utf-8"),
             "SOAPAction: \"" + accionSoap + '"', QByteArray("Expect:") })
        encabezados.reset(Curl().slist_append(encabezados.release(), linea.constData()));

    const QByteArray url = direccion.toUtf8();
    RespuestaHttp respuesta;
    // Starts empty, so that if libcurl writes no detail the message falls back to easy_strerror.
    char error[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    Recepcion recepcion { c, respuesta.cuerpo, limiteRespuesta, t, destino };
    Curl().easy_setopt(c, CURLOPT_URL, url.constData());
    Curl().easy_setopt(c, CURLOPT_HTTPHEADER, encabezados.get());
    Curl().easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the data, so `cuerpo` must stay unchanged until
    // easy_perform returns. The explicit size below spares it from looking for a terminating zero.
    Curl().easy_setopt(c, CURLOPT_POSTFIELDS, cuerpo.constData());
    Curl().easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(cuerpo.size()));
    Curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, AlRecibir);
    Curl().easy_setopt(c, CURLOPT_WRITEDATA, &recepcion);
    // An announced length beyond the limit is refused with the headers, before any body.
    Curl().easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limiteRespuesta));
    // The body is counted and limited as it comes out decoded, so a small reply that inflates
    // past the limit is refused while it inflates.
    Curl().easy_setopt(c, CURLOPT_ACCEPT_ENCODING, CodificacionesPedidas);
    Curl().easy_setopt(c, CURLOPT_HEADERFUNCTION, AlRecibirEncabezado);
    Curl().easy_setopt(c, CURLOPT_HEADERDATA, &t);
    // The only time-out left to libcurl is that of connecting; the others are judged by the watch
    // in AlAvanzar.
    Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(tiempos.conectarMs));
    // Progress is off by default in libcurl, and AlAvanzar would not be called without this.
    Curl().easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    Curl().easy_setopt(c, CURLOPT_XFERINFOFUNCTION, AlAvanzar);
    Curl().easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    // Keeps libcurl from using signals for its time-outs, which does not suit a program that makes
    // calls from several threads.
    Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    const CURLcode codigo = Curl().easy_perform(c);
    // Goes first because libcurl reports an abort by a callback with a general code that does not
    // tell the cause.
    if (t.corte != Corte::Ninguno && t.corte != Corte::Rechazada)
        Cortada(t.corte, direccion, t, limiteRespuesta);
    // Comes from libcurl's own check of the announced length, where no callback has set a cause.
    if (codigo == CURLE_FILESIZE_EXCEEDED)
        Cortada(Corte::Excesiva, direccion, t, limiteRespuesta);
    if (codigo == CURLE_OPERATION_TIMEDOUT)
        Cortada(Corte::SinAvance, direccion, t, limiteRespuesta);
    if (codigo != CURLE_OK && t.corte != Corte::Rechazada)
        throw ETransporte(
            QStringLiteral("No fue posible comunicarse con el servicio %1: %2")
                .arg(direccion, QString::fromUtf8(*error ? error : Curl().easy_strerror(codigo))));
    // The headers came before the body, so the status is available even when the destination
    // refused the rest.
    long estado = 0;
    Curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &estado);
    respuesta.estado = int(estado);
    return respuesta;
}

}
