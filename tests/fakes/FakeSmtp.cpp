/*
 * Accepts mail over a real loopback socket and keeps each accepted message for inspection. One
 * thread serves one client at a time: Servir accepts, Atender runs the SMTP dialogue, Autenticar
 * checks the login, and Datos stores the message with the envelope and login gathered so far.
 * Messages stay as raw MIME, which the CorreoRecibido accessors parse again on each call. A mutex
 * guards the messages and counters, and an atomic flag tells the thread to end.
 */
#include "FakeSmtp.h"

#include <QFile>
#include <QRegularExpression>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The longest a poll blocks before the stop flag is looked at again, and so roughly what an idle
// server adds to the destructor.
constexpr int EsperaMs = 100;

// Header block and body of a MIME entity, folded lines joined.
struct Entidad {
    QList<QByteArray> encabezados;
    QByteArray cuerpo;

    // Splits at the first blank line. Without one, the whole text counts as headers and the body
    // is empty.
    explicit Entidad(const QByteArray& texto)
    {
        qsizetype fin = texto.indexOf("\r\n\r\n");
        if (fin < 0)
            fin = texto.size();
        for (const QByteArray& linea : texto.left(fin).split('\n')) {
            const QByteArray limpia = linea.endsWith('\r') ? linea.chopped(1) : linea;
            // A line starting with a blank continues the previous header: "Subject: a" followed by
            // " b" becomes "Subject: a b".
            if ((limpia.startsWith(' ') || limpia.startsWith('\t')) && !encabezados.isEmpty())
                encabezados.last() += ' ' + limpia.trimmed();
            else if (!limpia.isEmpty())
                encabezados.append(limpia);
        }
        // Skips the four bytes of the blank line; when there was none the position lies past the
        // end and mid() gives an empty body.
        cuerpo = texto.mid(fin + 4);
    }

    // Names compare without regard to case and the first match wins. An absent header and a blank
    // one both give an empty value.
    QByteArray Valor(const QByteArray& nombre) const
    {
        for (const QByteArray& linea : encabezados) {
            const qsizetype dosPuntos = linea.indexOf(':');
            if (dosPuntos > 0 && linea.left(dosPuntos).trimmed().toLower() == nombre.toLower())
                return linea.mid(dosPuntos + 1).trimmed();
        }
        return {};
    }

    // Takes the value with or without quotes: filename="a.pdf" and filename=a.pdf both give a.pdf.
    // The name goes into the pattern unescaped, so it must hold no regular expression characters.
    static QByteArray Parametro(const QByteArray& valor, const QByteArray& nombre)
    {
        const QRegularExpression re(QStringLiteral("%1=\"?([^\";]*)\"?").arg(QString(nombre)),
            QRegularExpression::CaseInsensitiveOption);
        return re.match(QString::fromUtf8(valor)).captured(1).toUtf8();
    }

    QByteArray Decodificado() const
    {
        const QByteArray codificacion = Valor("Content-Transfer-Encoding").toLower();
        if (codificacion == "base64")
            return QByteArray::fromBase64(cuerpo);
        if (codificacion != "quoted-printable")
            return cuerpo;
        QByteArray texto = cuerpo;
        // Soft line breaks go first; what remains is percent encoding with '=' as its sign, so
        // "a=3Db" becomes "a=b".
        texto.replace("=\r\n", "");
        return QByteArray::fromPercentEncoding(texto, '=');
    }

    // Splits only the top level: a nested multipart comes back as a single part. Text before the
    // first delimiter and after the closing one is ignored.
    std::vector<Entidad> Partes() const
    {
        const QByteArray limite = "--" + Parametro(Valor("Content-Type"), "boundary");
        std::vector<Entidad> partes;
        // Just the two dashes means that no boundary was declared, so the message is not multipart
        // and has no parts.
        if (limite.size() <= 2)
            return partes;
        const QList<QByteArray> trozos = ("\r\n" + cuerpo).split('\n');
        QByteArray actual;
        bool dentro = false;
        for (const QByteArray& linea : trozos) {
            const QByteArray limpia = linea.endsWith('\r') ? linea.chopped(1) : linea;
            if (limpia.startsWith(limite)) {
                // The line break before a delimiter belongs to the delimiter, not to the part, so
                // its two bytes are dropped.
                if (dentro)
                    partes.emplace_back(actual.chopped(std::min<qsizetype>(2, actual.size())));
                actual.clear();
                // The closing delimiter carries two more dashes; after it nothing is collected.
                dentro = !limpia.startsWith(limite + "--");
                continue;
            }
            if (dentro)
                actual += limpia + "\r\n";
        }
        return partes;
    }
};

// Decodes only UTF-8 words in base64, such as =?UTF-8?B?SG9sYQ==?= for "Hola"; other encodings
// stay as sent.
QString DecodificarPalabras(const QByteArray& valor)
{
    static const QRegularExpression palabra(
        QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="), QRegularExpression::CaseInsensitiveOption);
    QString texto = QString::fromUtf8(valor);
    // Searches from the start after each replacement, because the decoded text has another length
    // and earlier offsets no longer hold.
    for (QRegularExpressionMatch m = palabra.match(texto); m.hasMatch(); m = palabra.match(texto))
        texto.replace(m.capturedStart(), m.capturedLength(),
            QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1())));
    return texto;
}

// Reads what stands between the angle brackets, leaving out parameters after them: "MAIL FROM:<x>
// SIZE=10" gives "x". The empty sender "<>" and a missing pair both give an empty string.
QString Direccion(const QByteArray& orden)
{
    const qsizetype abre = orden.indexOf('<');
    const qsizetype cierra = orden.indexOf('>');
    return abre >= 0 && cierra > abre ? QString::fromUtf8(orden.mid(abre + 1, cierra - abre - 1))
                                      : QString();
}

}

QString CorreoRecibido::Encabezado(const QByteArray& nombre) const
{
    return DecodificarPalabras(Entidad(datos).Valor(nombre));
}

// The text is the first part without a Content-Disposition. A message that is not multipart gives
// an empty string.
QString CorreoRecibido::Texto() const
{
    for (const Entidad& parte : Entidad(datos).Partes())
        if (parte.Valor("Content-Disposition").isEmpty())
            return QString::fromUtf8(parte.Decodificado());
    return QString();
}

// Every part with a Content-Disposition counts, inline ones included.
std::vector<AdjuntoRecibido> CorreoRecibido::Adjuntos() const
{
    std::vector<AdjuntoRecibido> adjuntos;
    for (const Entidad& parte : Entidad(datos).Partes()) {
        const QByteArray disposicion = parte.Valor("Content-Disposition");
        if (!disposicion.isEmpty())
            adjuntos.push_back({ QString::fromUtf8(Entidad::Parametro(disposicion, "filename")),
                parte.Decodificado() });
    }
    return adjuntos;
}

struct FakeSmtp::Estado {
    // The login, the TLS mode and the port are set before the thread starts and do not change
    // afterwards, so they are read without the mutex.
    QString usuario;
    QString clave;
    TTls tls = SinStartTls;
    int escucha = -1;
    int puerto = 0;
    // Atomic because the destructor sets it while the server thread polls it.
    std::atomic<bool> parar { false };
    mutable std::mutex cerrojo;
    std::vector<CorreoRecibido> correos;
    int conexiones = 0;
    int rechazos = 0;
    int autenticaciones = 0;
    std::thread hilo;

    // One client connection: buffered line reading with the stop flag in view, in clear or, after
    // STARTTLS, through `ssl`.
    struct Cliente {
        Estado& estado;
        int fd;
        // Bytes received after the last line returned; one read may bring several commands, or a
        // command and part of the next.
        QByteArray pendiente;
        SSL_CTX* contexto = nullptr;
        SSL* ssl = nullptr;

        // The session is ended while the socket is still open, since Servir closes it only after
        // Atender returns. SSL_CTX_free accepts null, so a clear connection needs no check.
        ~Cliente()
        {
            if (ssl) {
                SSL_shutdown(ssl);
                SSL_free(ssl);
            }
            SSL_CTX_free(contexto);
        }

        ssize_t Recibir(char* bufer, int tamano)
        {
            return ssl ? SSL_read(ssl, bufer, tamano) : ::recv(fd, bufer, size_t(tamano), 0);
        }

        // Returns false when the client leaves, the read fails or the fake is stopping, and
        // callers then end the dialogue. With "NOOP\r\nQU" pending it yields "NOOP" and keeps
        // "QU".
        bool Linea(QByteArray& linea)
        {
            for (;;) {
                const qsizetype fin = pendiente.indexOf("\r\n");
                if (fin >= 0) {
                    linea = pendiente.left(fin);
                    pendiente.remove(0, fin + 2);
                    return true;
                }
                pollfd p { fd, POLLIN, 0 };
                if (estado.parar)
                    return false;
                // OpenSSL may hold decrypted bytes that poll cannot see on the socket. Without the
                // SSL_pending check the loop would wait for data that has already arrived.
                if ((!ssl || SSL_pending(ssl) == 0) && ::poll(&p, 1, EsperaMs) <= 0)
                    continue;
                char bufer[4096];
                const ssize_t n = Recibir(bufer, sizeof bufer);
                if (n <= 0)
                    return false;
                pendiente.append(bufer, n);
            }
        }

        // MSG_NOSIGNAL keeps a client that has gone from ending the process with SIGPIPE.
        void Enviar(const QByteArray& texto)
        {
            if (ssl)
                SSL_write(ssl, texto.constData(), int(texto.size()));
            else
                ::send(fd, texto.constData(), size_t(texto.size()), MSG_NOSIGNAL);
        }

        // The TLS handshake on the connection, with the test certificate.
        bool IniciarTls()
        {
            const QByteArray certificado = QFile::encodeName(Certificado());
            const QByteArray llave = TOVANEL_DATOS_FAKES "/bascula.key";
            contexto = SSL_CTX_new(TLS_server_method());
            // On failure the context stays in the member, and the destructor releases it.
            if (!contexto
                || SSL_CTX_use_certificate_file(contexto, certificado.constData(), SSL_FILETYPE_PEM)
                    != 1
                || SSL_CTX_use_PrivateKey_file(contexto, llave.constData(), SSL_FILETYPE_PEM) != 1)
                return false;
            ssl = SSL_new(contexto);
            SSL_set_fd(ssl, fd);
            return SSL_accept(ssl) == 1;
        }
    };

    // Returns false only when the connection ends midway. Wrong credentials and unknown mechanisms
    // return true, so the dialogue continues and the client may try again.
    bool Autenticar(Cliente& c, const QByteArray& orden, CorreoRecibido& correo)
    {
        {
            // Counted on arrival, so attempts that are rejected, abandoned or use an unknown
            // mechanism are included.
            std::lock_guard guarda(cerrojo);
            ++autenticaciones;
        }
        const QList<QByteArray> partes = orden.split(' ');
        const QByteArray mecanismo = partes.value(1).toUpper();
        QByteArray usuario;
        QByteArray clave;
        QByteArray linea;
        if (mecanismo == "PLAIN") {
            // The client may put its response on the AUTH line or wait for a 334 prompt; value()
            // gives an empty string when it is missing.
            QByteArray inicial = partes.value(2);
            if (inicial.isEmpty()) {
                c.Enviar("334 \r\n");
                if (!c.Linea(inicial))
                    return false;
            }
            // PLAIN joins three fields with NUL bytes: authorization identity, user and password.
            // The first is ignored, and value() covers responses with fewer fields.
            const QList<QByteArray> campos = QByteArray::fromBase64(inicial).split('\0');
            usuario = campos.value(1);
            clave = campos.value(2);
        } else if (mecanismo == "LOGIN") {
            QByteArray inicial = partes.value(2);
            if (inicial.isEmpty()) {
                c.Enviar("334 VXNlcm5hbWU6\r\n");
                if (!c.Linea(inicial))
                    return false;
            }
            usuario = QByteArray::fromBase64(inicial);
            // The password always needs its own prompt, even when the user name came on the AUTH
            // line.
            c.Enviar("334 UGFzc3dvcmQ6\r\n");
            if (!c.Linea(linea))
                return false;
            clave = QByteArray::fromBase64(linea);
        } else {
            c.Enviar("504 5.5.4 mecanismo no admitido\r\n");
            return true;
        }
        if (QString::fromUtf8(usuario) == this->usuario
            && QString::fromUtf8(clave) == this->clave) {
            // Kept only on success, so a message sent without a valid login has both fields empty.
            correo.usuario = QString::fromUtf8(usuario);
            correo.clave = QString::fromUtf8(clave);
            c.Enviar("235 2.7.0 autenticado\r\n");
        } else {
            {
                std::lock_guard guarda(cerrojo);
                ++rechazos;
            }
            c.Enviar("535 5.7.8 credenciales rechazadas\r\n");
        }
        return true;
    }

    bool Datos(Cliente& c, CorreoRecibido& correo)
    {
        c.Enviar("354 termine con <CRLF>.<CRLF>\r\n");
        QByteArray linea;
        QByteArray datos;
        while (c.Linea(linea)) {
            // A line with a single dot ends the message.
            if (linea == ".") {
                correo.datos = datos;
                {
                    std::lock_guard guarda(cerrojo);
                    // Stored before the 250 goes out, so a client that has seen the acceptance
                    // finds its message in Correos.
                    correos.push_back(correo);
                }
                c.Enviar("250 2.0.0 aceptado\r\n");
                return true;
            }
            // Senders double a dot that starts a line, so one is removed here: "..x" is stored as
            // ".x".
            datos += (linea.startsWith('.') ? linea.mid(1) : linea) + "\r\n";
        }
        // The connection ended before the final dot, so the partial message is discarded.
        return false;
    }

    // One CorreoRecibido serves the whole connection: login and encryption carry over from message
    // to message, and MAIL renews the envelope.
    void Atender(int fd)
    {
        Cliente c { *this, fd, {} };
        CorreoRecibido correo;
        c.Enviar("220 fake ESMTP\r\n");
        QByteArray linea;
        while (c.Linea(linea)) {
            // Four letters tell the commands apart, which is why STARTTLS appears below as "STAR".
            const QByteArray orden = linea.left(4).toUpper();
            // STARTTLS is offered only while the connection is in clear, so it disappears from the
            // EHLO sent after the handshake.
            if (orden == "EHLO")
                c.Enviar(QByteArray("250-fake\r\n")
                    + (tls == ConStartTls && !c.ssl ? "250-STARTTLS\r\n" : "")
                    + "250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n");
            else if (orden == "STAR" && tls == ConStartTls && !c.ssl) {
                // This reply must leave in clear, since the client starts its handshake on
                // receiving it.
                c.Enviar("220 2.0.0 listo para TLS\r\n");
                if (!c.IniciarTls())
                    return;
                correo.cifrado = true;
            } else if (orden == "HELO" || orden == "NOOP" || orden == "RSET")
                c.Enviar("250 ok\r\n");
            else if (orden == "AUTH") {
                if (!Autenticar(c, linea, correo))
                    return;
            } else if (orden == "MAIL") {
                correo.remitente = Direccion(linea);
                // Without this, a second message on the connection would inherit the recipients of
                // the first.
                correo.destinatarios.clear();
                c.Enviar("250 ok\r\n");
            } else if (orden == "RCPT") {
                correo.destinatarios.append(Direccion(linea));
                c.Enviar("250 ok\r\n");
            } else if (orden == "DATA") {
                if (!Datos(c, correo))
                    return;
            } else if (orden == "QUIT") {
                c.Enviar("221 adiós\r\n");
                return;
            } else
                c.Enviar("502 5.5.2 orden desconocida\r\n");
        }
    }

    // A second client waits in the listen queue until the current dialogue ends. The poll timeout
    // brings the loop back to the stop flag.
    void Servir()
    {
        while (!parar) {
            pollfd p { escucha, POLLIN, 0 };
            if (::poll(&p, 1, EsperaMs) <= 0)
                continue;
            const int fd = ::accept(escucha, nullptr, nullptr);
            if (fd < 0)
                continue;
            {
                std::lock_guard guarda(cerrojo);
                ++conexiones;
            }
            Atender(fd);
            ::close(fd);
        }
    }
};

FakeSmtp::FakeSmtp(const QString& usuario, const QString& clave, TTls tls)
    : estado_(std::make_unique<Estado>())
{
    estado_->usuario = usuario;
    estado_->clave = clave;
    estado_->tls = tls;
    estado_->escucha = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port makes the system choose a free one, which getsockname then reports.
    sockaddr_in direccion {};
    direccion.sin_family = AF_INET;
    direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof direccion;
    if (estado_->escucha < 0
        || ::bind(estado_->escucha, reinterpret_cast<sockaddr*>(&direccion), largo) != 0
        || ::listen(estado_->escucha, 16) != 0
        || ::getsockname(estado_->escucha, reinterpret_cast<sockaddr*>(&direccion), &largo) != 0) {
        // The destructor does not run when the constructor throws, so the socket has to be closed
        // here.
        if (estado_->escucha >= 0)
            ::close(estado_->escucha);
        throw std::runtime_error("FakeSmtp: no se pudo escuchar en 127.0.0.1");
    }
    estado_->puerto = ntohs(direccion.sin_port);
    // Started last, when everything the thread reads is set. The raw pointer stays valid because
    // the destructor joins the thread before Estado goes.
    estado_->hilo = std::thread([e = estado_.get()] { e->Servir(); });
}

// The thread is joined before the listening socket closes, so it never polls a descriptor that is
// closed or reused.
FakeSmtp::~FakeSmtp()
{
    estado_->parar = true;
    estado_->hilo.join();
    ::close(estado_->escucha);
}

int FakeSmtp::Puerto() const
{
    return estado_->puerto;
}

// Returns a copy, as the server thread may be adding a message.
std::vector<CorreoRecibido> FakeSmtp::Correos() const
{
    std::lock_guard guarda(estado_->cerrojo);
    return estado_->correos;
}

int FakeSmtp::Conexiones() const
{
    std::lock_guard guarda(estado_->cerrojo);
    return estado_->conexiones;
}

// Counts only wrong credentials; an unknown mechanism adds to Autenticaciones but not here.
int FakeSmtp::Rechazos() const
{
    std::lock_guard guarda(estado_->cerrojo);
    return estado_->rechazos;
}

int FakeSmtp::Autenticaciones() const
{
    std::lock_guard guarda(estado_->cerrojo);
    return estado_->autenticaciones;
}

// Gives the path, not the contents, of the same file that IniciarTls serves, so a client can be
// told to trust it.
QString FakeSmtp::Certificado()
{
    return QStringLiteral(TOVANEL_DATOS_FAKES "/bascula.crt");
}
