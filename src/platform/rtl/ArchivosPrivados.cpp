#include "platform/rtl/ArchivosPrivados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

void RestringirArchivosNuevos()
{
    ::umask(077);
}

namespace {

// Sets `modo` on the entry `ruta` names when it is a regular file (a folder when `carpeta`) of
// this process's user. A link is never followed: the entry is opened without following it and
// its descriptor is changed, so no name is looked up twice.
bool PermisosDelDueno(const QString& ruta, mode_t modo, bool carpeta)
{
    const int descriptor
        = ::open(QFile::encodeName(ruta).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat datos { };
    const bool propio = ::fstat(descriptor, &datos) == 0 && datos.st_uid == ::geteuid()
        && (carpeta ? S_ISDIR(datos.st_mode) : S_ISREG(datos.st_mode));
    // The descriptor's own entry in /proc stands for the opened file itself.
    const QByteArray abierto = "/proc/self/fd/" + QByteArray::number(descriptor);
    const bool hecho = propio && ::chmod(abierto.constData(), modo) == 0;
    ::close(descriptor);
    return hecho;
}

}

bool HacerPrivado(const QString& ruta)
{
    return PermisosDelDueno(ruta, S_IRUSR | S_IWUSR, false);
}

bool HacerCarpetaPrivada(const QString& ruta)
{
    return PermisosDelDueno(ruta, S_IRWXU, true);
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
