#include "platform/net/CorreoSmtp.h"

#include <QFile>
#include <QFileInfo>

#include <curl/curl.h>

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
constexpr long SegundosEnvio = 600;

struct Liberar {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

template <class T> using Propio = std::unique_ptr<T, Liberar>;

void Agregar(Propio<curl_slist>& lista, const QByteArray& linea)
{
    curl_slist* nueva = curl_slist_append(lista.get(), linea.constData());
    if (!nueva)
        throw ESmtpError(QStringLiteral("Sin memoria para el correo"));
    lista.release();
    lista.reset(nueva);
}

// A header value in RFC 2047 form when it is not plain ASCII.
QByteArray Encabezado(const QString& valor)
{
    const QByteArray utf8 = valor.toUtf8();
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) > 0x7E)
            return "=?UTF-8?B?" + utf8.toBase64() + "?=";
    return utf8;
}

Propio<curl_mime> Contenido(CURL* curl, const TCorreo& correo)
{
    Propio<curl_mime> mime(curl_mime_init(curl));
    curl_mimepart* texto = curl_mime_addpart(mime.get());
    const QByteArray cuerpo = correo.Cuerpo.toUtf8();
    curl_mime_data(texto, cuerpo.constData(), size_t(cuerpo.size()));
    curl_mime_type(texto, "text/plain; charset=UTF-8");
    curl_mime_encoder(texto, "quoted-printable");
    if (!correo.Adjunto.isEmpty()) {
        curl_mimepart* adjunto = curl_mime_addpart(mime.get());
        if (curl_mime_filedata(adjunto, QFile::encodeName(correo.Adjunto).constData()) != CURLE_OK)
            throw ESmtpError(QStringLiteral("No se puede leer el adjunto ") + correo.Adjunto);
        curl_mime_filename(adjunto, QFileInfo(correo.Adjunto).fileName().toUtf8().constData());
        curl_mime_type(adjunto, "application/octet-stream");
        curl_mime_encoder(adjunto, "base64");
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
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &codigo);
    QString texto = QString::fromUtf8(*detalle ? detalle : curl_easy_strerror(rc));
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
    Propio<CURL> curl(curl_easy_init());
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
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    const QByteArray certificado = CertificadoCorreo();
    if (!certificado.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, certificado.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, clave.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, remitente.constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, SegundosConexion);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, SegundosEnvio);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);

    Propio<curl_slist> destinatarios;
    Agregar(destinatarios, '<' + correo.Destinatario.toUtf8() + '>');
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatarios.get());

    Propio<curl_slist> encabezados;
    Agregar(encabezados, "From: " + remitente);
    Agregar(encabezados, "To: <" + correo.Destinatario.toUtf8() + '>');
    Agregar(encabezados, "Subject: " + Encabezado(correo.Asunto));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, encabezados.get());

    const Propio<curl_mime> mime = Contenido(c, correo);
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    char detalle[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalle);
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK)
        throw ESmtpError(TextoFallo(c, rc, detalle, cuenta));
}
