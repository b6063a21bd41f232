#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The permission bits of a file or folder (e.g. 0600), -1 when it does not exist.
inline int PermisosDe(const QString& ruta)
{
    struct stat datos { };
    if (::stat(QFile::encodeName(ruta).constData(), &datos) != 0)
        return -1;
    return int(datos.st_mode & 07777);
}

// A permissive file-creation mask (022) for the life of the object, so that a test shows the
// permissions that the code sets itself rather than those the process mask leaves.
class MascaraPermisiva {
public:
    MascaraPermisiva()
        : anterior_(::umask(022))
    {
    }
    ~MascaraPermisiva() { ::umask(anterior_); }
    MascaraPermisiva(const MascaraPermisiva&) = delete;
    MascaraPermisiva& operator=(const MascaraPermisiva&) = delete;

private:
    mode_t anterior_;
};
