#include "platform/rtl/ArchivosPrivados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

void RestringirArchivosNuevos()
{
    ::umask(077);
}

namespace {

// Sets `modo` on the opened entry `descriptor` when it is a regular file (a folder when
// `carpeta`) of this process's user.
bool PermisosDeAbierto(int descriptor, mode_t modo, bool carpeta)
{
    struct stat datos { };
    const bool propio = ::fstat(descriptor, &datos) == 0 && datos.st_uid == ::geteuid()
        && (carpeta ? S_ISDIR(datos.st_mode) : S_ISREG(datos.st_mode));
    // The descriptor's own entry in /proc stands for the opened file itself.
    const QByteArray abierto = "/proc/self/fd/" + QByteArray::number(descriptor);
    return propio && ::chmod(abierto.constData(), modo) == 0;
}

// Sets `modo` on the entry `ruta` names (relative to the folder `base`, or to the working
// folder) when it is a regular file (a folder when `carpeta`) of this process's user. A link is
// never followed: the entry is opened without following it and its descriptor is changed, so
// no name is looked up twice.
bool PermisosDelDueno(const QByteArray& ruta, mode_t modo, bool carpeta, int base = AT_FDCWD)
{
    const int descriptor = ::openat(base, ruta.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool hecho = PermisosDeAbierto(descriptor, modo, carpeta);
    ::close(descriptor);
    return hecho;
}

}

bool HacerPrivado(const QString& ruta)
{
    return PermisosDelDueno(QFile::encodeName(ruta), S_IRUSR | S_IWUSR, false);
}

bool HacerCarpetaPrivada(const QString& ruta)
{
    return PermisosDelDueno(QFile::encodeName(ruta), S_IRWXU, true);
}

void HacerPrivadosEnCarpeta(const QString& carpeta, bool carpetaPropia,
    const std::function<bool(const QString& nombre)>& propio)
{
    const int descriptor = ::open(
        QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return;
    if (carpetaPropia)
        PermisosDeAbierto(descriptor, S_IRWXU, true);
    // The listing reads the opened folder through a descriptor of its own (closedir closes it).
    const int lectura = ::dup(descriptor);
    DIR* entradas = lectura < 0 ? nullptr : ::fdopendir(lectura);
    if (!entradas && lectura >= 0)
        ::close(lectura);
    while (entradas) {
        const dirent* entrada = ::readdir(entradas);
        if (!entrada)
            break;
        const QByteArray nombre(entrada->d_name);
        if (nombre != "." && nombre != ".." && propio(QFile::decodeName(nombre)))
            PermisosDelDueno(nombre, S_IRUSR | S_IWUSR, false, descriptor);
    }
    if (entradas)
        ::closedir(entradas);
    ::close(descriptor);
}

bool CrearArchivoPrivado(const QString& ruta)
{
    const int descriptor = ::open(QFile::encodeName(ruta).constData(),
        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0)
        return ::close(descriptor) == 0;
    return errno == EEXIST;
}

bool CrearCarpetaPrivada(const QString& ruta)
{
    const QString absoluta = QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
    if (QFileInfo(absoluta).isDir())
        return true;
    const QString padre = QFileInfo(absoluta).path();
    if (padre != absoluta && !CrearCarpetaPrivada(padre))
        return false;
    return ::mkdir(QFile::encodeName(absoluta).constData(), S_IRWXU) == 0
        || QFileInfo(absoluta).isDir();
}
