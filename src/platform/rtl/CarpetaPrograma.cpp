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

// The logs ask for the same path on every line: the last one joined is kept with its parts.
QString RutaEnCarpetaPrograma(const QString& nombre)
{
    thread_local QString carpeta;
    thread_local QString ultimo;
    thread_local QString ruta;
    const QString actual = CarpetaPrograma();
    if (actual != carpeta || nombre != ultimo || ruta.isEmpty()) {
        ruta = QDir(actual).filePath(nombre);
        carpeta = actual;
        ultimo = nombre;
    }
    return ruta;
}
