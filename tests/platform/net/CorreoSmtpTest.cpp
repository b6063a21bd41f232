#include "platform/net/CorreoSmtp.h"

#include "fakes/FakeSmtp.h"

#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class CorreoSmtpTest : public testing::Test {
protected:
    TCuentaSmtp Cuenta(const QString& clave = "secreta") const
    {
        return { "127.0.0.1", servidor.Puerto(), "envios@example.com", clave, true };
    }

    TCorreo Correo(const QString& adjunto = QString()) const
    {
        return { "envios@example.com", "soporte@example.com", "Respaldo de prueba",
            "Fecha de envío: 01/02/2025", adjunto };
    }

    FakeSmtp servidor { "envios@example.com", "secreta" };
    TempDir dir;
};

TEST_F(CorreoSmtpTest, EnviaRemitenteDestinatarioTextoYAdjunto)
{
    QFile archivo(dir.file("LOGS_01022025.zip"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    const QByteArray contenido = QByteArray("\0\1binario\r\n.\r\nfin", 17).repeated(500);
    archivo.write(contenido);
    archivo.close();

    EnviarCorreo(Cuenta(), Correo(archivo.fileName()));

    const std::vector<CorreoRecibido> correos = servidor.Correos();
    ASSERT_EQ(correos.size(), 1u);
    const CorreoRecibido& c = correos[0];
    EXPECT_EQ(c.usuario, "envios@example.com");
    EXPECT_EQ(c.clave, "secreta");
    EXPECT_EQ(c.remitente, "envios@example.com");
    EXPECT_EQ(c.destinatarios, QStringList({ "soporte@example.com" }));
    EXPECT_EQ(c.Encabezado("Subject"), "Respaldo de prueba");
    EXPECT_EQ(c.Texto(), "Fecha de envío: 01/02/2025");
    const std::vector<AdjuntoRecibido> adjuntos = c.Adjuntos();
    ASSERT_EQ(adjuntos.size(), 1u);
    EXPECT_EQ(adjuntos[0].nombre, "LOGS_01022025.zip");
    EXPECT_EQ(adjuntos[0].contenido, contenido);
}

TEST_F(CorreoSmtpTest, SinAdjuntoSoloElTexto)
{
    EnviarCorreo(Cuenta(), Correo());
    const std::vector<CorreoRecibido> correos = servidor.Correos();
    ASSERT_EQ(correos.size(), 1u);
    EXPECT_TRUE(correos[0].Adjuntos().empty());
    EXPECT_EQ(correos[0].Texto(), "Fecha de envío: 01/02/2025");
}

TEST_F(CorreoSmtpTest, AsuntoConAcentosLlegaIntacto)
{
    TCorreo correo = Correo();
    correo.Asunto = "Envío de información";
    EnviarCorreo(Cuenta(), correo);
    ASSERT_EQ(servidor.Correos().size(), 1u);
    EXPECT_EQ(servidor.Correos()[0].Encabezado("Subject"), "Envío de información");
}

TEST_F(CorreoSmtpTest, ClaveRechazadaEsUnFalloYNadaSeEnvia)
{
    EXPECT_THROW(EnviarCorreo(Cuenta("otra"), Correo()), ESmtpError);
    EXPECT_EQ(servidor.Rechazos(), 1);
    EXPECT_TRUE(servidor.Correos().empty());
}

TEST_F(CorreoSmtpTest, TlsDesdeElPrimerByteFallaConUnServidorSinTls)
{
    TCuentaSmtp cuenta = Cuenta();
    cuenta.TlsExplicito = false;
    EXPECT_THROW(EnviarCorreo(cuenta, Correo()), ESmtpError);
    EXPECT_EQ(servidor.Conexiones(), 1);
    EXPECT_TRUE(servidor.Correos().empty());
}

TEST_F(CorreoSmtpTest, PuertoCerradoEsUnFallo)
{
    TCuentaSmtp cuenta = Cuenta();
    cuenta.Puerto = 9;
    EXPECT_THROW(EnviarCorreo(cuenta, Correo()), ESmtpError);
}

TEST_F(CorreoSmtpTest, AdjuntoFaltanteEsUnFallo)
{
    EXPECT_THROW(EnviarCorreo(Cuenta(), Correo(dir.file("no.zip"))), ESmtpError);
    EXPECT_TRUE(servidor.Correos().empty());
}

}
