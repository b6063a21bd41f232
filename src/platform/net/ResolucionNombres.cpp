#include "platform/net/ResolucionNombres.h"

#include <QHostInfo>

#include <future>
#include <thread>

QList<QHostAddress> ResolverConSistema(const QString& host)
{
    return QHostInfo::fromName(host).addresses();
}

QList<QHostAddress> ResolverConLimite(
    const QString& host, const ResolutorNombres& resolutor, QDeadlineTimer limite)
{
    // A literal would go to a reverse look-up in QHostInfo; it needs no look-up at all.
    const QHostAddress literal(host);
    if (!literal.isNull())
        return { literal };
    std::packaged_task<QList<QHostAddress>()> consulta(
        [resolutor, host] { return resolutor(host); });
    std::future<QList<QHostAddress>> resultado = consulta.get_future();
    std::thread(std::move(consulta)).detach();
    if (resultado.wait_for(limite.remainingTimeAsDuration()) != std::future_status::ready)
        return {};
    return resultado.get();
}
