#include "platform/ui/InstanciaUnica.h"

#include "platform/rtl/ArchivosPrivados.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMutex>
#include <QStandardPaths>

#include <memory>

namespace {

QMutex mutexInstancia;
QString carpetaForzada;
std::unique_ptr<QLockFile> bloqueoInstancia;
std::unique_ptr<QLocalServer> servidorVentana;

const QByteArray PeticionMostrar = "mostrar\n";
const QByteArray RespuestaMostrar = "ok\n";

// The user's runtime folder, private to him; without one, a folder of his own cache.
QString CarpetaInstancia()
{
    if (!carpetaForzada.isEmpty())
        return carpetaForzada;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("tovanel"));
}

// The socket lies beside the lock, in the same private folder: no other user can take its name
// first, and a socket left by a killed copy is replaced by the copy that takes the lock.
QString NombreSocket()
{
    return QDir(CarpetaInstancia()).absoluteFilePath(QStringLiteral("Tovanel.sock"));
}

void Atender(QLocalSocket* cliente, const std::function<void()>& mostrar)
{
    QObject::connect(cliente, &QLocalSocket::readyRead, cliente, [cliente, mostrar] {
        if (!cliente->canReadLine())
            return;
        if (cliente->readLine() == PeticionMostrar) {
            mostrar();
            cliente->write(RespuestaMostrar);
            cliente->flush();
        }
        cliente->disconnectFromServer();
    });
    QObject::connect(cliente, &QLocalSocket::disconnected, cliente, &QLocalSocket::deleteLater);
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
    servidorVentana.reset();
    bloqueoInstancia.reset();
}

void EscucharPeticionesVentana(std::function<void()> mostrar)
{
    QMutexLocker bloqueo(&mutexInstancia);
    if (!bloqueoInstancia)
        return;
    const QString nombre = NombreSocket();
    // A socket left by a copy that ended without closing it: the lock is ours, so it is stale.
    QLocalServer::removeServer(nombre);
    auto servidor = std::make_unique<QLocalServer>();
    servidor->setSocketOptions(QLocalServer::UserAccessOption);
    if (!servidor->listen(nombre))
        return;
    QLocalServer* escucha = servidor.get();
    QObject::connect(escucha, &QLocalServer::newConnection, escucha, [escucha, mostrar] {
        while (QLocalSocket* cliente = escucha->nextPendingConnection())
            Atender(cliente, mostrar);
    });
    servidorVentana = std::move(servidor);
}

bool PedirVentanaAlFrente(int milisegundos)
{
    QLocalSocket socket;
    socket.connectToServer(NombreSocket());
    if (!socket.waitForConnected(milisegundos))
        return false;
    socket.write(PeticionMostrar);
    if (!socket.waitForBytesWritten(milisegundos))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(milisegundos))
            return false;
    return socket.readLine() == RespuestaMostrar;
}
