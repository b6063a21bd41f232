/*
 * Accepts connections one after another on a background thread, reads one request from each and
 * lets the script answer it with raw bytes. The accept loop, the request reader and the sender all
 * poll in short slices and look at the shared stop flag between them, which is how the destructor
 * ends the thread. The request count goes up before the script runs, the byte count is published
 * after it returns.
 */
#include "ServidorCrudo.h"

#include <QList>
#include <QString>

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int EsperaMs = 50;

// The Content-Length of a header block, 0 without one.
qsizetype Longitud(const QByteArray& encabezados)
{
    // Splitting on '\n' leaves a '\r' at the end of each line, which trimmed() drops:
    // "Content-Length: 5\r" has its colon at 14 and gives 5. The request line has no name
    // matching, so it is passed over.
    for (const QByteArray& linea : encabezados.split('\n')) {
        const qsizetype dosPuntos = linea.indexOf(':');
        if (dosPuntos > 0 && linea.left(dosPuntos).trimmed().toLower() == "content-length")
            return linea.mid(dosPuntos + 1).trimmed().toLongLong();
    }
    return 0;
}

}

bool ServidorCrudo::Conexion::Enviar(const QByteArray& bytes)
{
    qsizetype hecho = 0;
    while (hecho < bytes.size()) {
        if (parar_)
            return false;
        // A client that reads slowly fills the socket buffer; waiting in slices instead of
        // blocking in send lets a stop get through.
        pollfd p { fd_, POLLOUT, 0 };
        if (::poll(&p, 1, EsperaMs) <= 0)
            continue;
        const ssize_t n = ::send(
            fd_, bytes.constData() + hecho, std::size_t(bytes.size() - hecho), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        hecho += n;
        enviados_ += n;
    }
    return true;
}

bool ServidorCrudo::Conexion::Activa() const
{
    if (parar_)
        return false;
    // MSG_PEEK leaves the byte in the socket, so asking does not consume anything the client sent.
    pollfd p { fd_, POLLIN, 0 };
    char c;
    // A readable socket with nothing to read is one the client closed.
    return ::poll(&p, 1, 0) <= 0 || ::recv(fd_, &c, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

ServidorCrudo::ServidorCrudo(std::function<void(Conexion&)> guion)
    : guion_(std::move(guion))
{
    escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in direccion {};
    direccion.sin_family = AF_INET;
    direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof direccion;
    if (escucha_ < 0 || ::bind(escucha_, reinterpret_cast<sockaddr*>(&direccion), largo) != 0
        || ::listen(escucha_, 16) != 0
        || ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&direccion), &largo) != 0) {
        if (escucha_ >= 0)
            ::close(escucha_);
        throw std::runtime_error("ServidorCrudo: no se pudo escuchar en 127.0.0.1");
    }
    puerto_ = ntohs(direccion.sin_port);
    // The thread starts last, since Servir uses the listening socket at once.
    hilo_ = std::thread([this] { Servir(); });
}

ServidorCrudo::~ServidorCrudo()
{
    // The flag goes up before the join, or the loops would not end; the socket is closed after it,
    // as Servir polls it until then.
    parar_ = true;
    hilo_.join();
    ::close(escucha_);
}

QString ServidorCrudo::Direccion(const QString& ruta) const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(puerto_) + ruta;
}

bool ServidorCrudo::LeerPeticion(int fd)
{
    QByteArray leido;
    qsizetype fin = -1;
    // Until the blank line is found `fin` is -1 and reading goes on. With 60 bytes of headers and
    // Content-Length 5 it then stops at 60 + 4 + 5 = 69 bytes.
    while (!parar_ && (fin < 0 || leido.size() < fin + 4 + Longitud(leido.left(fin)))) {
        pollfd p { fd, POLLIN, 0 };
        if (::poll(&p, 1, EsperaMs) <= 0)
            continue;
        char bufer[4096];
        const ssize_t n = ::recv(fd, bufer, sizeof bufer, 0);
        if (n <= 0)
            return false;
        leido.append(bufer, n);
        fin = leido.indexOf("\r\n\r\n");
    }
    return !parar_;
}

void ServidorCrudo::Servir()
{
    while (!parar_) {
        pollfd p { escucha_, POLLIN, 0 };
        if (::poll(&p, 1, EsperaMs) <= 0)
            continue;
        const int fd = ::accept(escucha_, nullptr, nullptr);
        if (fd < 0)
            continue;
        if (LeerPeticion(fd)) {
            ++peticiones_;
            Conexion conexion(fd, parar_);
            guion_(conexion);
            enviados_ = conexion.Enviados();
        }
        ::close(fd);
    }
}
