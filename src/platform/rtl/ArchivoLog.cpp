#include "platform/rtl/ArchivoLog.h"

#include "platform/rtl/Fechas.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

// The last few log files stay open for appending. Each open file's inode is watched for being
// moved, removed, or losing a link; a write after such news first checks that the path still
// names the open file, so a log removed, replaced or renamed away is created again. Without a
// watch the check is made at every write.
constexpr std::size_t ArchivosAbiertos = 4;
constexpr uint32_t Cambios = IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;

struct TArchivoAbierto {
    QString Ruta;
    QByteArray Nombre; // Ruta as the system names it
    int Descriptor = -1;
    dev_t Dispositivo = 0; // of the open file
    ino_t Nodo = 0;
    int Vigilancia = -1; // the inotify watch on the open file, or -1
    bool Revisar = true; // the path must be checked before the next write
};

QMutex mutexLog;
std::vector<TArchivoAbierto> abiertos;

// The inotify instance of the open files (non-blocking), or -1 when the system gives none.
int Avisos()
{
    static const int avisos = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    return avisos;
}

// Reads the pending news: any of it sends every open file to a check; a watch that ended
// (IN_IGNORED) leaves its file checked at every write.
void LeerAvisos()
{
    if (Avisos() < 0)
        return;
    alignas(inotify_event) char datos[4096];
    ssize_t leidos;
    while ((leidos = ::read(Avisos(), datos, sizeof datos)) > 0) {
        for (TArchivoAbierto& archivo : abiertos)
            archivo.Revisar = true;
        for (ssize_t i = 0; i < leidos;) {
            const auto* aviso = reinterpret_cast<const inotify_event*>(datos + i);
            i += ssize_t(sizeof(inotify_event) + aviso->len);
            if (!(aviso->mask & IN_IGNORED))
                continue;
            for (TArchivoAbierto& archivo : abiertos)
                if (archivo.Vigilancia == aviso->wd)
                    archivo.Vigilancia = -1;
        }
    }
}

// The path still names the open file.
bool MismoArchivo(const TArchivoAbierto& archivo)
{
    struct stat enRuta { };
    return ::stat(archivo.Nombre.constData(), &enRuta) == 0 && enRuta.st_dev == archivo.Dispositivo
        && enRuta.st_ino == archivo.Nodo;
}

bool Vigente(TArchivoAbierto& archivo)
{
    if (!archivo.Revisar && archivo.Vigilancia >= 0)
        return true;
    archivo.Revisar = false;
    return MismoArchivo(archivo);
}

void Cerrar(std::vector<TArchivoAbierto>::iterator it)
{
    const int vigilancia = it->Vigilancia;
    ::close(it->Descriptor);
    abiertos.erase(it);
    // One inode open under two paths shares its watch.
    if (vigilancia >= 0
        && std::none_of(abiertos.begin(), abiertos.end(),
            [vigilancia](const TArchivoAbierto& a) { return a.Vigilancia == vigilancia; }))
        ::inotify_rm_watch(Avisos(), vigilancia);
}

// Watches the open file itself, whatever its path names by now; the first write checks the path.
void Vigilar(TArchivoAbierto& archivo)
{
    if (Avisos() < 0)
        return;
    const QByteArray abierto = "/proc/self/fd/" + QByteArray::number(archivo.Descriptor);
    archivo.Vigilancia = ::inotify_add_watch(Avisos(), abierto.constData(), Cambios);
}

// The open descriptor of `ruta`, opened (and created) when needed; -1 when it cannot be.
int Descriptor(const QString& ruta)
{
    LeerAvisos();
    for (auto it = abiertos.begin(); it != abiertos.end(); ++it) {
        if (it->Ruta != ruta)
            continue;
        if (Vigente(*it))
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
    Vigilar(archivo);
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
