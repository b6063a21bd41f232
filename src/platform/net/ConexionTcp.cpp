#include "platform/net/ConexionTcp.h"

#include <QTcpSocket>

bool ConexionTcpPosible(const QString& host, quint16 puerto, int milisegundosEspera)
{
    QTcpSocket socket;
    socket.connectToHost(host, puerto);
    const bool conectado = socket.waitForConnected(milisegundosEspera);
    socket.abort();
    return conectado;
}
