/*
 * Checks that ConexionTcpPosible resolves a name, tries its addresses in turn and answers within
 * its time limit. Local servers listen on a port chosen by the system, and small resolvers
 * supplied by the tests replace the network's name look-up where the result must be known.
 */
#include "platform/net/ConexionTcp.h"

#include "fakes/ServidorNombresMudo.h"

#include <QElapsedTimer>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

constexpr int EsperaMs = 500;

// A resolver that knows one name.
ResolutorNombres Resuelve(const QString& nombre, const QList<QHostAddress>& direcciones)
{
    // The name and addresses are captured by copy, because the returned function is used after the
    // arguments are gone.
    return [nombre, direcciones](const QString& host) {
        return host == nombre ? direcciones : QList<QHostAddress>();
    };
}

TEST(ConexionTcp, NombreResueltoConectaConElServidor)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    EXPECT_TRUE(ConexionTcpPosible("central.prueba", servidor.serverPort(), EsperaMs,
        Resuelve("central.prueba", { QHostAddress::LocalHost })));
}

TEST(ConexionTcp, DireccionQueRechazaPasaALaSiguiente)
{
    // The server listens on 127.0.0.1 only: 127.0.0.2 refuses at once.
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    EXPECT_TRUE(ConexionTcpPosible("central.prueba", servidor.serverPort(), EsperaMs,
        Resuelve("central.prueba", { QHostAddress("127.0.0.2"), QHostAddress::LocalHost })));
}

TEST(ConexionTcp, NombreSinDireccionesFalla)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    // The server does listen, so only the unknown name can make this fail.
    EXPECT_FALSE(ConexionTcpPosible("otro.prueba", servidor.serverPort(), EsperaMs,
        Resuelve("central.prueba", { QHostAddress::LocalHost })));
}

TEST(ConexionTcp, NombreQueNoResuelveFalla)
{
    // With no resolver passed the default one is used; the "invalid" domain is reserved and never
    // resolves.
    EXPECT_FALSE(ConexionTcpPosible("nombre.invalid", 80, 2000));
}

TEST(ConexionTcp, ServidorDeNombresQueNoRespondeFallaDentroDeLaEspera)
{
    ServidorNombresMudo dns;
    QElapsedTimer reloj;
    reloj.start();

    EXPECT_FALSE(ConexionTcpPosible("central.invalid", 80, EsperaMs, dns.Resolutor()));

    // The bound is 1500 ms, three times the limit, which leaves room for a slow machine.
    EXPECT_LT(reloj.elapsed(), 3 * EsperaMs);
    EXPECT_EQ(dns.Consultas(), QStringList { "central.invalid" });
    EXPECT_EQ(dns.ResolutoresEsperando(), 1);
}

}
