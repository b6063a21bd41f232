#include "platform/rtl/ArchivoLog.h"

#include "platform/rtl/ArchivosPrivados.h"
#include "platform/rtl/Fechas.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <fcntl.h>
#include <limits.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The last few log files stay open for appending. Each open file is watched by inotify: its inode
// for being moved, removed or losing a link, every folder of its path for being moved or removed,
// and the folder of each symbolic link on the path for the link being made, removed or renamed
// (`ln -sfn` renames a new link over the old one). A write after such news first checks that
// the path still names the open file, so the next line goes where the path names. Nothing else
// in those folders sends news (the database's journal beside the logs comes and goes at every
// transaction). The path is also checked once a second whatever the news, for the changes no
// watch sees (a folder above a symbolic link's target renamed, a network share changed by
// another machine); without every watch set, it is checked at every write.
constexpr std::size_t ArchivosAbiertos = 4;
constexpr uint32_t CambiosArchivo = IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;
// A folder of the path: moved or removed.
constexpr uint32_t CambiosCarpeta = IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR;
// The folder of a symbolic link on the path: the link made, removed or renamed (repointed).
constexpr uint32_t CambiosEntrada
    = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;
constexpr qint64 RevisionPeriodicaMs = 1000;

// One inotify watch of an open file: on the file itself or a folder of its path (no name), or on
// the folder of a symbolic link of the path, where only the entry `Nombre` (the link) matters.
struct TVigilancia {
    int Descriptor = -1; // -1 once the watch has ended
    QByteArray Nombre;
};

struct TArchivoAbierto {
    QString Ruta;
    QByteArray Nombre; // Ruta as the system names it
    int Descriptor = -1;
    dev_t Dispositivo = 0; // of the open file
    ino_t Nodo = 0;
    std::vector<TVigilancia> Vigilancias;
    bool Vigilado = false; // every watch is set and lives
    bool Revisar = true; // the path must be checked before the next write
    qint64 Revisado = 0; // when the path was last checked, in monotonic milliseconds
    bool Cortado = false; // the file ends inside a line: the next one starts on a line of its own
};

QMutex mutexLog;
std::vector<TArchivoAbierto> abiertos;
// Paths refused for not naming a regular file, told once until they name one again.
QSet<QString> rechazadas;

// The inotify instance of the open files (non-blocking), or -1 when the system gives none.
int Avisos()
{
    static const int avisos = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    return avisos;
}

qint64 MilisegundosMonotonos()
{
    timespec ahora {};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &ahora);
    return qint64(ahora.tv_sec) * 1000 + ahora.tv_nsec / 1'000'000;
}

// One piece of news for the open files that it concerns; a lost queue concerns them all.
void Avisar(const inotify_event& aviso)
{
    for (TArchivoAbierto& archivo : abiertos) {
        if (aviso.mask & IN_Q_OVERFLOW) {
            archivo.Revisar = true;
            continue;
        }
        for (TVigilancia& v : archivo.Vigilancias) {
            if (v.Descriptor != aviso.wd
                || (aviso.len > 0 && std::strcmp(aviso.name, v.Nombre.constData()) != 0))
                continue;
            archivo.Revisar = true;
            if (aviso.mask & IN_IGNORED) {
                v.Descriptor = -1;
                archivo.Vigilado = false;
            }
        }
    }
}

// Reads the pending news. A read that left room for one more piece of news took all there was:
// the next line reads what comes later, without a second call now.
void LeerAvisos()
{
    if (Avisos() < 0)
        return;
    constexpr ssize_t MayorAviso = sizeof(inotify_event) + NAME_MAX + 1;
    alignas(inotify_event) char datos[4096];
    ssize_t leidos;
    do {
        leidos = ::read(Avisos(), datos, sizeof datos);
        for (ssize_t i = 0; i < leidos;) {
            const auto* aviso = reinterpret_cast<const inotify_event*>(datos + i);
            i += ssize_t(sizeof(inotify_event) + aviso->len);
            Avisar(*aviso);
        }
    } while (leidos > ssize_t(sizeof datos) - MayorAviso);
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
    const qint64 ahora = MilisegundosMonotonos();
    if (!archivo.Revisar && archivo.Vigilado && ahora - archivo.Revisado < RevisionPeriodicaMs)
        return true;
    archivo.Revisar = false;
    archivo.Revisado = ahora;
    return MismoArchivo(archivo);
}

bool EnUso(int vigilancia)
{
    return std::any_of(abiertos.begin(), abiertos.end(), [vigilancia](const TArchivoAbierto& a) {
        return std::any_of(a.Vigilancias.begin(), a.Vigilancias.end(),
            [vigilancia](const TVigilancia& v) { return v.Descriptor == vigilancia; });
    });
}

void Cerrar(std::vector<TArchivoAbierto>::iterator it)
{
    const std::vector<TVigilancia> vigilancias = std::move(it->Vigilancias);
    ::close(it->Descriptor);
    abiertos.erase(it);
    // A folder shared by two paths, or one inode open under two paths, shares its watch.
    for (const TVigilancia& v : vigilancias)
        if (v.Descriptor >= 0 && !EnUso(v.Descriptor))
            ::inotify_rm_watch(Avisos(), v.Descriptor);
}

// Watches the open file itself, whatever its path names by now, each folder of its path as named
// and, for each symbolic link on the way, the entry of the link in its folder; the first write
// checks the path. A folder shared with another log keeps what both ask.
void Vigilar(TArchivoAbierto& archivo)
{
    if (Avisos() < 0)
        return;
    const auto vigilar = [&archivo](const QByteArray& ruta, uint32_t cambios, QByteArray nombre) {
        archivo.Vigilancias.push_back(
            { ::inotify_add_watch(Avisos(), ruta.constData(), cambios | IN_MASK_ADD),
                std::move(nombre) });
    };
    vigilar("/proc/self/fd/" + QByteArray::number(archivo.Descriptor), CambiosArchivo, {});
    const QByteArray completo = QFile::encodeName(QFileInfo(archivo.Ruta).absoluteFilePath());
    QByteArray carpeta = "/";
    for (const QByteArray& paso : completo.split('/')) {
        if (paso.isEmpty())
            continue;
        const QByteArray ruta = (carpeta.endsWith('/') ? carpeta : carpeta + '/') + paso;
        struct stat enlace { };
        if (::lstat(ruta.constData(), &enlace) == 0 && S_ISLNK(enlace.st_mode))
            vigilar(carpeta, CambiosEntrada, paso);
        if (ruta != completo)
            vigilar(ruta, CambiosCarpeta, {});
        carpeta = ruta;
    }
    archivo.Vigilado = std::all_of(archivo.Vigilancias.begin(), archivo.Vigilancias.end(),
        [](const TVigilancia& v) { return v.Descriptor >= 0; });
}

// The file ends inside a line (a crash while a line was written). The log is open for writing
// only: its last byte is read through a second descriptor of the same file, reached through the
// first one (never through the path, which may name something else by now); an unreadable file
// counts as whole.
bool TerminaCortado(int descriptor, off_t tamano)
{
    if (tamano <= 0)
        return false;
    const QByteArray propio = "/proc/self/fd/" + QByteArray::number(descriptor);
    const int lectura = ::open(propio.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (lectura < 0)
        return false;
    char ultimo = '\n';
    const bool cortado = ::pread(lectura, &ultimo, 1, tamano - 1) == 1 && ultimo != '\n';
    ::close(lectura);
    return cortado;
}

// Opens the log for appending, creating it readable by its user only, and its folder as well
// when that is missing (made again if it went). Nothing waits: a FIFO is not waited for, a
// symbolic link at the path is not followed, and only a regular file is kept. The descriptor,
// or -1 when there is none; `rechazado` then tells that the path names something other than a
// regular file.
int AbrirLog(const QString& ruta, const QByteArray& nombre, struct stat& datos, bool& rechazado)
{
    constexpr int Modo = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;
    int descriptor = ::open(nombre.constData(), Modo, S_IRUSR | S_IWUSR);
    if (descriptor < 0 && errno == ENOENT && CrearCarpetaPrivada(QFileInfo(ruta).absolutePath()))
        descriptor = ::open(nombre.constData(), Modo, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        // A link at the path, a FIFO nobody reads, a folder.
        rechazado = errno == ELOOP || errno == ENXIO || errno == EISDIR;
        return -1;
    }
    if (::fstat(descriptor, &datos) != 0 || !S_ISREG(datos.st_mode)) {
        ::close(descriptor);
        rechazado = true;
        return -1;
    }
    return descriptor;
}

// Tells on the standard error, without waiting for it, that the log `ruta` is refused. The
// standard error is opened anew, non-blocking, so that a full pipe or a stalled terminal drops
// the notice instead of holding the line.
void AvisarRechazo(const QString& ruta)
{
    const int error = ::open("/proc/self/fd/2", O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (error < 0)
        return;
    const QByteArray aviso = "Tovanel: no se escribe en el log " + QFile::encodeName(ruta)
        + ": no es un archivo regular\n";
    [[maybe_unused]] const ssize_t escritos = ::write(error, aviso.constData(), aviso.size());
    ::close(error);
}

// The open file of `ruta`, opened (and created) when needed; nullptr when it cannot be.
TArchivoAbierto* Abierto(const QString& ruta)
{
    LeerAvisos();
    for (auto it = abiertos.begin(); it != abiertos.end(); ++it) {
        if (it->Ruta != ruta)
            continue;
        if (Vigente(*it))
            return &*it;
        Cerrar(it);
        break;
    }
    TArchivoAbierto archivo;
    archivo.Ruta = ruta;
    archivo.Nombre = QFile::encodeName(ruta);
    struct stat abierto { };
    bool rechazado = false;
    archivo.Descriptor = AbrirLog(ruta, archivo.Nombre, abierto, rechazado);
    if (archivo.Descriptor < 0) {
        if (rechazado && !rechazadas.contains(ruta)) {
            rechazadas.insert(ruta);
            AvisarRechazo(ruta);
        }
        return nullptr;
    }
    rechazadas.remove(ruta);
    archivo.Dispositivo = abierto.st_dev;
    archivo.Nodo = abierto.st_ino;
    archivo.Cortado = TerminaCortado(archivo.Descriptor, abierto.st_size);
    Vigilar(archivo);
    if (abiertos.size() >= ArchivosAbiertos)
        Cerrar(abiertos.begin());
    abiertos.push_back(std::move(archivo));
    return &abiertos.back();
}

// Writes `datos`; the bytes written, all of them unless a write fails (a full disk).
qsizetype Escribir(int descriptor, const QByteArray& datos)
{
    qsizetype escritos = 0;
    while (escritos < datos.size()) {
        const ssize_t n = ::write(
            descriptor, datos.constData() + escritos, std::size_t(datos.size() - escritos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        escritos += n;
    }
    return escritos;
}

// Takes back the last `escritos` bytes written; false when the file keeps them.
bool Deshacer(int descriptor, qsizetype escritos)
{
    const off_t fin = ::lseek(descriptor, 0, SEEK_CUR);
    return fin >= escritos && ::ftruncate(descriptor, fin - escritos) == 0;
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
    TArchivoAbierto* archivo = Abierto(ruta);
    if (!archivo)
        return;
    QByteArray linea = (Sello() + u'-' + mensaje + QStringLiteral("\r\n")).toUtf8();
    if (archivo->Cortado)
        linea.prepend("\r\n");
    const qsizetype escritos = Escribir(archivo->Descriptor, linea);
    // A line cut short is dropped whole; the next line starts on a line of its own either way.
    if (escritos == linea.size())
        archivo->Cortado = false;
    else if (escritos > 0 && !Deshacer(archivo->Descriptor, escritos))
        archivo->Cortado = true;
}
