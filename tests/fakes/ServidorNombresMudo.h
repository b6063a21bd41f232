#pragma once

#include "platform/net/ResolucionNombres.h"

#include <memory>

#include <QNetworkDatagram>
#include <QStringList>
#include <QUdpSocket>

// A name server on 127.0.0.1 (UDP, ephemeral port) that takes every query and never answers,
// as an unreachable DNS server looks to a station. Its resolver sends the name as one query
// and blocks until an answer comes, as the system's resolver does. Destroying the server
// answers every resolver still blocked and waits until they have ended.
class ServidorNombresMudo {
public:
    ServidorNombresMudo();
    ~ServidorNombresMudo();
    ServidorNombresMudo(const ServidorNombresMudo&) = delete;
    ServidorNombresMudo& operator=(const ServidorNombresMudo&) = delete;

    // A resolver pointed at this server; it always gives an empty list.
    ResolutorNombres Resolutor() const;

    // The names asked so far, in arrival order.
    QStringList Consultas();

    // Resolvers that sent their query and still wait for the answer.
    int ResolutoresEsperando() const;

private:
    struct Estado;

    void Recibir();

    QUdpSocket socket_;
    std::shared_ptr<Estado> estado_;
    QStringList consultas_;
    QList<QNetworkDatagram> pendientes_;
};
