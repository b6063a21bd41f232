#include "platform/rtl/CarpetaPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>

namespace {
QMutex mutexCarpeta;
QString carpetaForzada;
}

QString CarpetaPrograma()
{
    QMutexLocker bloqueo(&mutexCarpeta);
    if (!carpetaForzada.isEmpty())
        return carpetaForzada;
    return QCoreApplication::applicationDirPath();
}

void EstablecerCarpetaPrograma(const QString& carpeta)
{
    QMutexLocker bloqueo(&mutexCarpeta);
    carpetaForzada = carpeta.isEmpty() ? QString() : QDir(carpeta).absolutePath();
}

QString RutaEnCarpetaPrograma(const QString& nombre)
{
    return QDir(CarpetaPrograma()).filePath(nombre);
}
