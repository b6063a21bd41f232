#include "platform/rtl/ArchivoLog.h"

#include "platform/rtl/Fechas.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// The last few log files stay open for appending; each write first checks that the path still
// names the open file, so a log removed or replaced in between is created again.
constexpr std::size_t ArchivosAbiertos = 4;

struct TArchivoAbierto {
    QString Ruta;
    QByteArray Nombre; // Ruta as the system names it
    int Descriptor = -1;
    dev_t Dispositivo = 0; // of the open file
    ino_t Nodo = 0;
};

QMutex mutexLog;
std::vector<TArchivoAbierto> abiertos;

// The path still names the open file.
bool MismoArchivo(const TArchivoAbierto& archivo)
{
    struct stat enRuta { };
    return ::stat(archivo.Nombre.constData(), &enRuta) == 0 && enRuta.st_dev == archivo.Dispositivo
        && enRuta.st_ino == archivo.Nodo;
}

void Cerrar(std::vector<TArchivoAbierto>::iterator it)
{
    ::close(it->Descriptor);
    abiertos.erase(it);
}

// The open descriptor of `ruta`, opened (and created) when needed; -1 when it cannot be.
int Descriptor(const QString& ruta)
{
    for (auto it = abiertos.begin(); it != abiertos.end(); ++it) {
        if (it->Ruta != ruta)
            continue;
        if (MismoArchivo(*it))
            return it->Descriptor;
        Cerrar(it);
        break;
    }
    TArchivoAbierto archivo { ruta, QFile::encodeName(ruta) };
    archivo.Descriptor
        = ::open(archivo.Nombre.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (archivo.Descriptor < 0)
        return -1;
    struct stat abierto { };
    if (::fstat(archivo.Descriptor, &abierto) == 0) {
        archivo.Dispositivo = abierto.st_dev;
        archivo.Nodo = abierto.st_ino;
    }
    if (abiertos.size() >= ArchivosAbiertos)
        Cerrar(abiertos.begin());
    abiertos.push_back(archivo);
    return archivo.Descriptor;
}

void Escribir(int descriptor, const QByteArray& datos)
{
    const char* resto = datos.constData();
    qsizetype pendiente = datos.size();
    while (pendiente > 0) {
        const ssize_t escritos = ::write(descriptor, resto, std::size_t(pendiente));
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos <= 0)
            return;
        resto += escritos;
        pendiente -= escritos;
    }
}

// The stamp of the current second, formatted once per second.
const QString& Sello()
{
    static qint64 segundo = -1;
    static QString sello;
    const qint64 ahora = QDateTime::currentSecsSinceEpoch();
    if (ahora != segundo) {
        sello = DateTimeToTexto(QDateTime::fromSecsSinceEpoch(ahora));
        segundo = ahora;
    }
    return sello;
}

}

void AgregarLineaLog(const QString& ruta, const QString& mensaje)
{
    QMutexLocker bloqueo(&mutexLog);
    const QString linea = Sello() + u'-' + mensaje + QStringLiteral("\r\n");
    const int descriptor = Descriptor(ruta);
    if (descriptor >= 0)
        Escribir(descriptor, linea.toUtf8());
}
