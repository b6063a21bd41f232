#include "platform/ui/InstanciaUnica.h"

#include "platform/rtl/ArchivosPrivados.h"

#include <QDir>
#include <QLockFile>
#include <QMutex>
#include <QStandardPaths>

#include <memory>

namespace {

QMutex mutexInstancia;
QString carpetaForzada;
std::unique_ptr<QLockFile> bloqueoInstancia;

QString CarpetaInstancia()
{
    if (!carpetaForzada.isEmpty())
        return carpetaForzada;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}

void EstablecerCarpetaInstancia(const QString& carpeta)
{
    QMutexLocker bloqueo(&mutexInstancia);
    carpetaForzada = carpeta;
}

bool AdquirirInstanciaUnica()
{
    QMutexLocker bloqueo(&mutexInstancia);
    if (bloqueoInstancia)
        return true;
    const QString carpeta = CarpetaInstancia();
    CrearCarpetaPrivada(carpeta);
    auto archivo = std::make_unique<QLockFile>(QDir(carpeta).filePath(QStringLiteral("Tovanel")));
    // Never stale by age: only a lock whose owner process is gone is taken over.
    archivo->setStaleLockTime(0);
    if (!archivo->tryLock(0))
        return false;
    bloqueoInstancia = std::move(archivo);
    return true;
}

void LiberarInstanciaUnica()
{
    QMutexLocker bloqueo(&mutexInstancia);
    bloqueoInstancia.reset();
}
