/*
 * Sends one message over SMTP through libcurl's easy interface. EnviarCorreo fills a handle with
 * the account, envelope, headers and MIME body, then runs the whole exchange in one blocking call;
 * an error from that call becomes an ESmtpError worded by TextoFallo. The handle, lists and MIME
 * tree sit in Propio pointers, so they are also freed when an exception leaves the function. The
 * certificate path is the one setting kept between sends, behind a mutex.
 */
#include "platform/net/CorreoSmtp.h"

#include "platform/net/Curl.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <mutex>

namespace {

std::mutex candado;
QString certificadoCorreo;

QByteArray CertificadoCorreo()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    return QFile::encodeName(certificadoCorreo);
}

constexpr long SegundosConexion = 30;
// Bounds the whole transfer, connection time included, so a large attachment on a slow line has
// ten minutes in total.
constexpr long SegundosEnvio = 600;

// One deleter for the three libcurl types: the overload is picked by pointer type, and unique_ptr
// does not call it for null.
struct Liberar {
    void operator()(CURL* c) const { Curl().easy_cleanup(c); }
    void operator()(curl_mime* m) const { Curl().mime_free(m); }
    void operator()(curl_slist* l) const { Curl().slist_free_all(l); }
};

template <class T> using Propio = std::unique_ptr<T, Liberar>;

void Agregar(Propio<curl_slist>& lista, const QByteArray& linea)
{
    curl_slist* nueva = Curl().slist_append(lista.get(), linea.constData());
    // On failure the old list is untouched and still owned by `lista`, so the throw leaks nothing.
    if (!nueva)
        throw ESmtpError(QStringLiteral("Sin memoria para el correo"));
    // slist_append returns the list's head, which is the same pointer once the list has an
    // element; reset without release would free the list just extended.
    lista.release();
    lista.reset(nueva);
}

// A header value in RFC 2047 form when it is not plain ASCII.
QByteArray Encabezado(const QString& valor)
{
    const QByteArray utf8 = valor.toUtf8();
    // One byte above 0x7E encodes the whole value: "ñ" is C3 B1 in UTF-8 and gives
    // "=?UTF-8?B?w7E=?=".
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) > 0x7E)
            return "=?UTF-8?B?" + utf8.toBase64() + "?=";
    return utf8;
}

Propio<curl_mime> Contenido(CURL* curl, const TCorreo& correo)
{
    Propio<curl_mime> mime(Curl().mime_init(curl));
    curl_mimepart* texto = Curl().mime_addpart(mime.get());
    const QByteArray cuerpo = correo.Cuerpo.toUtf8();
    // mime_data copies the bytes, so `cuerpo` may go when this function returns.
    Curl().mime_data(texto, cuerpo.constData(), size_t(cuerpo.size()));
    Curl().mime_type(texto, "text/plain; charset=UTF-8");
    Curl().mime_encoder(texto, "quoted-printable");
    if (!correo.Adjunto.isEmpty()) {
        curl_mimepart* adjunto = Curl().mime_addpart(mime.get());
        if (Curl().mime_filedata(adjunto, QFile::encodeName(correo.Adjunto).constData())
            != CURLE_OK)
            throw ESmtpError(QStringLiteral("No se puede leer el adjunto ") + correo.Adjunto);
        // Replaces the name that mime_filedata took from the local path, giving the recipient the
        // bare file name in UTF-8.
        Curl().mime_filename(adjunto, QFileInfo(correo.Adjunto).fileName().toUtf8().constData());
        Curl().mime_type(adjunto, "application/octet-stream");
        Curl().mime_encoder(adjunto, "base64");
    }
    return mime;
}

QString TextoFallo(CURL* c, CURLcode rc, const char* detalle, const TCuentaSmtp& cuenta)
{
    if (rc == CURLE_USE_SSL_FAILED)
        return QStringLiteral("El servidor de correo %1 no ofrece conexión cifrada (STARTTLS); "
                              "el correo no se envió")
            .arg(cuenta.Servidor);
    long codigo = 0;
    // The code stays 0 when the server never answered; a refused log-in answered with 535 adds "
    // (535)" to the text.
    Curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &codigo);
    QString texto = QString::fromUtf8(*detalle ? detalle : Curl().easy_strerror(rc));
    if (codigo > 0)
        texto += QStringLiteral(" (%1)").arg(codigo);
    return texto;
}

}

void EstablecerCertificadoCorreo(const QString& archivoPem)
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    certificadoCorreo = archivoPem;
}

void EnviarCorreo(const TCuentaSmtp& cuenta, const TCorreo& correo)
{
    Propio<CURL> curl(Curl().easy_init());
    if (!curl)
        throw ESmtpError(QStringLiteral("No se pudo iniciar el cliente de correo"));
    CURL* c = curl.get();
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(cuenta.TlsExplicito ? "smtp" : "smtps", cuenta.Servidor)
                               .arg(cuenta.Puerto)
                               .toUtf8();
    const QByteArray usuario = cuenta.Usuario.toUtf8();
    const QByteArray clave = cuenta.Clave.toUtf8();
    const QByteArray remitente = '<' + correo.Remitente.toUtf8() + '>';
    Curl().easy_setopt(c, CURLOPT_URL, url.constData());
    // setopt is variadic and reads a long here, hence the cast; an int could be misread.
    Curl().easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    const QByteArray certificado = CertificadoCorreo();
    if (!certificado.isEmpty())
        Curl().easy_setopt(c, CURLOPT_CAINFO, certificado.constData());
    Curl().easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    Curl().easy_setopt(c, CURLOPT_PASSWORD, clave.constData());
    Curl().easy_setopt(c, CURLOPT_MAIL_FROM, remitente.constData());
    Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT, SegundosConexion);
    Curl().easy_setopt(c, CURLOPT_TIMEOUT, SegundosEnvio);
    // Keeps libcurl from using signals for its timeouts, which is needed when several threads run.
    Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

    // libcurl keeps only the pointer to this list, as it does for the headers and the MIME tree,
    // so all three must outlive easy_perform.
    Propio<curl_slist> destinatarios;
    Agregar(destinatarios, '<' + correo.Destinatario.toUtf8() + '>');
    Curl().easy_setopt(c, CURLOPT_MAIL_RCPT, destinatarios.get());

    Propio<curl_slist> encabezados;
    Agregar(encabezados, "From: " + remitente);
    Agregar(encabezados, "To: <" + correo.Destinatario.toUtf8() + '>');
    Agregar(encabezados, "Subject: " + Encabezado(correo.Asunto));
    Curl().easy_setopt(c, CURLOPT_HTTPHEADER, encabezados.get());

    const Propio<curl_mime> mime = Contenido(c, correo);
    Curl().easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    // Zeroed so that TextoFallo can tell an unwritten buffer and fall back to easy_strerror.
    char detalle[CURL_ERROR_SIZE] = {};
    Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, detalle);
    const CURLcode rc = Curl().easy_perform(c);
    if (rc != CURLE_OK)
        throw ESmtpError(TextoFallo(c, rc, detalle, cuenta));
}
