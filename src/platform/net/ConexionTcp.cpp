/*
 * Tests whether a host accepts TCP connections by trying its resolved addresses in order, all
 * against one deadline that name resolution has already been using up.
 */
#include "platform/net/ConexionTcp.h"

#include <QTcpSocket>

namespace {

bool Conectar(const QHostAddress& direccion, quint16 puerto, QDeadlineTimer limite)
{
    QTcpSocket socket;
    socket.connectToHost(direccion, puerto);
    // With a 2000 ms wait and 1500 ms spent resolving, the first address gets 500 ms.
    const bool conectado = socket.waitForConnected(int(limite.remainingTime()));
    socket.abort();
    return conectado;
}

}

bool ConexionTcpPosible(
    const QString& host, quint16 puerto, int milisegundosEspera, const ResolutorNombres& resolutor)
{
    const QDeadlineTimer limite(milisegundosEspera);
    for (const QHostAddress& direccion : ResolverConLimite(host, resolutor, limite)) {
        if (limite.hasExpired())
            break;
        if (Conectar(direccion, puerto, limite))
            return true;
    }
    return false;
}
