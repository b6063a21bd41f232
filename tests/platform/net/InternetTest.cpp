#include "platform/net/Internet.h"
#include "platform/net/ConexionTcp.h"

#include <QHostAddress>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

// A free loopback port: a server took it and let it go.
quint16 PuertoCerrado()
{
    QTcpServer servidor;
    EXPECT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    return servidor.serverPort();
}

class CheckInternetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EstablecerLogsInternet([this](const QString& m) { operaciones.append(m); },
            [this](const QString& m) { excepciones.append(m); });
    }

    void TearDown() override
    {
        EstablecerLogsInternet(nullptr, nullptr);
        EstablecerDestinoInternet("www.google.com", 80);
    }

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

    EXPECT_FALSE(CheckInternet());
    EXPECT_EQ(operaciones, lineasOperacion);
    EXPECT_EQ(excepciones, QStringList { "No se cuenta con internet para realizar la operación" });
}

TEST(ConexionTcp, NombreQueNoResuelveFalla)
{
    EXPECT_FALSE(ConexionTcpPosible("nombre.invalid", 80, 2000));
}

}
