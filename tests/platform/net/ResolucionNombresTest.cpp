#include "platform/net/ResolucionNombres.h"

#include "fakes/ServidorNombresMudo.h"

#include <QElapsedTimer>

#include <atomic>

#include <gtest/gtest.h>

namespace {

constexpr int EsperaMs = 300;

TEST(ResolucionNombres, DireccionLiteralNoConsultaAlResolutor)
{
    // The counter is shared and atomic because a resolver may run on another thread and outlive
    // its caller.
    auto consultas = std::make_shared<std::atomic<int>>(0);
    const ResolutorNombres contador = [consultas](const QString&) {
        ++*consultas;
        return QList<QHostAddress>();
    };
    for (const char* literal : { "127.0.0.1", "::1", "8.8.8.8" }) {
        SCOPED_TRACE(literal);
        // The deadline is built anew in each round, so every literal has its full 300 ms.
        EXPECT_EQ(ResolverConLimite(literal, contador, QDeadlineTimer(EsperaMs)),
            QList<QHostAddress> { QHostAddress(literal) });
    }
    EXPECT_EQ(consultas->load(), 0);
}

TEST(ResolucionNombres, NombreDaLasDireccionesDeSuResolutor)
{
    const QList<QHostAddress> direcciones { QHostAddress("127.0.0.2"), QHostAddress("::1") };
    const ResolutorNombres resolutor = [direcciones](const QString& host) {
        return host == "central.prueba" ? direcciones : QList<QHostAddress>();
    };
    EXPECT_EQ(
        ResolverConLimite("central.prueba", resolutor, QDeadlineTimer(EsperaMs)), direcciones);
    // An unknown name gives an empty list, not an exception.
    EXPECT_TRUE(ResolverConLimite("otro.prueba", resolutor, QDeadlineTimer(EsperaMs)).isEmpty());
}

TEST(ResolucionNombres, ServidorQueNoRespondeAgotaElLimiteSinEsperarAlResolutor)
{
    ServidorNombresMudo servidor;
    QElapsedTimer reloj;
    reloj.start();

    EXPECT_TRUE(ResolverConLimite("central.invalid", servidor.Resolutor(), QDeadlineTimer(EsperaMs))
                    .isEmpty());

    // The bound is 900 ms, three times the deadline.
    EXPECT_LT(reloj.elapsed(), 3 * EsperaMs);
    EXPECT_EQ(servidor.Consultas(), QStringList { "central.invalid" });
    // The look-up still waits for its answer: the caller left it behind.
    EXPECT_EQ(servidor.ResolutoresEsperando(), 1);
}

TEST(ResolucionNombres, SistemaResuelveLocalhostPorLaLoopback)
{
    const QList<QHostAddress> direcciones = ResolverConSistema("localhost");
    // Without this check an empty list would pass the loop below. The system may give an IPv4
    // address, an IPv6 one or both, so only the loopback property is compared.
    ASSERT_FALSE(direcciones.isEmpty());
    for (const QHostAddress& direccion : direcciones)
        EXPECT_TRUE(direccion.isLoopback()) << direccion.toString().toStdString();
}

}
