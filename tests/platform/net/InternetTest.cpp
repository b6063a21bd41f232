/*
 * Checks the answer of CheckInternet and the lines it logs, with its destination and name resolver
 * redirected to local ones. Those settings and the two log functions are set through free
 * functions that take no object, so they outlast a test: SetUp installs logs that collect into the
 * fixture's lists, a test then sets the destination before calling, and TearDown puts the defaults
 * back.
 */
#include "platform/net/Internet.h"

#include "fakes/ServidorNombresMudo.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

// A free loopback port: a server took it and let it go.
quint16 PuertoCerrado()
{
    QTcpServer servidor;
    EXPECT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    // The port number is read before the destructor closes the listener on return.
    return servidor.serverPort();
}

class CheckInternetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both functions capture the fixture's pointer, so they must not stay installed once the
        // fixture is destroyed.
        EstablecerLogsInternet([this](const QString& m) { operaciones.append(m); },
            [this](const QString& m) { excepciones.append(m); });
    }

    void TearDown() override
    {
        // Removes the functions that point to this fixture, then the destination and resolver a
        // test may have set; otherwise the next test would start with them.
        EstablecerLogsInternet(nullptr, nullptr);
        EstablecerDestinoInternet("www.google.com", 80);
        EstablecerResolutorInternet(nullptr);
    }

    // Both lines are expected whatever the answer; a failure adds its own line to the other list.
    const QStringList lineasOperacion { "Se inició la verificación de internet",
        "Se terminó la verificación de internet" };
    QStringList operaciones;
    QStringList excepciones;
};

TEST_F(CheckInternetTest, ServidorQueEscuchaEsConexion)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    EstablecerDestinoInternet("127.0.0.1", servidor.serverPort());

    EXPECT_TRUE(CheckInternet());
    EXPECT_EQ(operaciones, lineasOperacion);
    EXPECT_TRUE(excepciones.isEmpty()) << excepciones.join('|').toStdString();
}

TEST_F(CheckInternetTest, PuertoCerradoEsSinConexionConSuLineaDeExcepcion)
{
    EstablecerDestinoInternet("127.0.0.1", PuertoCerrado());

    // A refused connection is reported as false and logged, not thrown.
    EXPECT_FALSE(CheckInternet());
    EXPECT_EQ(operaciones, lineasOperacion);
    EXPECT_EQ(excepciones, QStringList { "No se cuenta con internet para realizar la operación" });
}

TEST_F(CheckInternetTest, ServidorDeNombresQueNoRespondeEsSinConexionEnSuEspera)
{
    ServidorNombresMudo dns;
    EstablecerResolutorInternet(dns.Resolutor());
    EstablecerDestinoInternet("central.invalid", 80);
    QElapsedTimer reloj;
    reloj.start();

    EXPECT_FALSE(CheckInternet());

    // 2000 ms to connect, name resolution included; a generous bound against a busy machine.
    EXPECT_LT(reloj.elapsed(), 3 * 2000);
    EXPECT_EQ(dns.Consultas(), QStringList { "central.invalid" });
    // One look-up is still waiting, so the call returned without its answer.
    EXPECT_EQ(dns.ResolutoresEsperando(), 1);
    EXPECT_EQ(operaciones, lineasOperacion);
    EXPECT_EQ(excepciones, QStringList { "No se cuenta con internet para realizar la operación" });
}

TEST_F(CheckInternetTest, NombreResueltoPorSuResolutorEsConexion)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    // Knows a single name and gives no address for others, so the connection can only succeed if
    // the configured name reaches this resolver.
    EstablecerResolutorInternet([](const QString& host) {
        return host == "central.prueba" ? QList<QHostAddress> { QHostAddress::LocalHost }
                                        : QList<QHostAddress>();
    });
    EstablecerDestinoInternet("central.prueba", servidor.serverPort());

    EXPECT_TRUE(CheckInternet());
    EXPECT_TRUE(excepciones.isEmpty()) << excepciones.join('|').toStdString();
}

}
