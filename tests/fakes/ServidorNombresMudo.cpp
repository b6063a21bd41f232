/*
 * Collects the names that resolvers send by UDP and holds each query without a reply until the
 * destructor. Resolvers run on their callers' threads and share with the server only a block of
 * atomic counters, while the query lists are filled when the owner calls in, not by a thread of
 * the server.
 */
#include "fakes/ServidorNombresMudo.h"

#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QThread>

#include <atomic>

namespace {

// Bounds a resolver whose server was lost without answering, so no thread outlives a run.
constexpr int EsperaMaximaResolutorMs = 60000;

}

struct ServidorNombresMudo::Estado {
    std::atomic<int> iniciados { 0 };
    std::atomic<int> esperando { 0 };
    std::atomic<int> terminados { 0 };
};

ServidorNombresMudo::ServidorNombresMudo()
    : estado_(std::make_shared<Estado>())
{
    if (!socket_.bind(QHostAddress::LocalHost, 0))
        qFatal("ServidorNombresMudo: %s", qPrintable(socket_.errorString()));
}

ServidorNombresMudo::~ServidorNombresMudo()
{
    // Repeats because a resolver may have counted itself before its query arrived; it gives up
    // after ten seconds.
    const QDeadlineTimer limite(10000);
    while (estado_->terminados < estado_->iniciados && !limite.hasExpired()) {
        Recibir();
        for (const QNetworkDatagram& consulta : pendientes_)
            socket_.writeDatagram(consulta.makeReply("fin"));
        pendientes_.clear();
        QThread::msleep(5);
    }
}

ResolutorNombres ServidorNombresMudo::Resolutor() const
{
    // Captures the counters and the port, not `this`, so a copy of the resolver stays usable on
    // another thread and does not touch the server's socket.
    return [estado = estado_, puerto = socket_.localPort()](const QString& host) {
        ++estado->iniciados;
        QUdpSocket cliente;
        cliente.bind(QHostAddress::LocalHost, 0);
        cliente.writeDatagram(host.toUtf8(), QHostAddress::LocalHost, puerto);
        ++estado->esperando;
        cliente.waitForReadyRead(EsperaMaximaResolutorMs);
        --estado->esperando;
        ++estado->terminados;
        return QList<QHostAddress>();
    };
}

QStringList ServidorNombresMudo::Consultas()
{
    Recibir();
    return consultas_;
}

int ServidorNombresMudo::ResolutoresEsperando() const
{
    return estado_->esperando;
}

void ServidorNombresMudo::Recibir()
{
    // Each query is kept twice: its name for Consultas, the datagram with its sender for the final
    // reply.
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram consulta = socket_.receiveDatagram();
        consultas_.append(QString::fromUtf8(consulta.data()));
        pendientes_.append(consulta);
    }
}
