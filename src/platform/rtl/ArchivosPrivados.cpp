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

bool HacerPrivado(const QString& ruta)
{
    return ::chmod(QFile::encodeName(ruta).constData(), S_IRUSR | S_IWUSR) == 0;
}

bool HacerCarpetaPrivada(const QString& ruta)
{
    return ::chmod(QFile::encodeName(ruta).constData(), S_IRWXU) == 0;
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
