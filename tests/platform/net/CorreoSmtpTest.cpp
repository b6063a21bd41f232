/*
 * Sends mail with EnviarCorreo to a fake SMTP server on the loopback and checks what that server
 * received. The fixture sets the server's certificate for the sender, and its helpers build an
 * account and a message that a test alters in one point. Failure tests expect ESmtpError and then
 * read the server's counters, which show how far the session got: connected, authenticated or
 * delivered.
 */
#include "platform/net/CorreoSmtp.h"

#include "fakes/FakeSmtp.h"

#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class CorreoSmtpTest : public testing::Test {
protected:
    // The certificate is set through a free function and not kept in the fixture, so the
    // destructor clears it again to keep it from reaching later tests.
    CorreoSmtpTest() { EstablecerCertificadoCorreo(FakeSmtp::Certificado()); }
    ~CorreoSmtpTest() override { EstablecerCertificadoCorreo(QString()); }

    // A null pointer means the fixture's server; another one can be given to take its port.
    TCuentaSmtp Cuenta(const QString& clave = "secreta", const FakeSmtp* en = nullptr) const
    {
        return { "127.0.0.1", (en ? *en : servidor).Puerto(), "envios@example.com", clave, true };
    }

    TCorreo Correo(const QString& adjunto = QString()) const
    {
        return { "envios@example.com", "soporte@example.com", "Respaldo de prueba",
            "Fecha de envío: 01/02/2025", adjunto };
    }

    FakeSmtp servidor { "envios@example.com", "secreta", FakeSmtp::ConStartTls };
    TempDir dir;
};

TEST_F(CorreoSmtpTest, EnviaRemitenteDestinatarioTextoYAdjunto)
{
    QFile archivo(dir.file("LOGS_01022025.zip"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    // The 17 bytes hold a zero and a line with a single dot, which would end an SMTP message if
    // sent as it is. Repeated 500 times they make 8500 bytes, which must arrive unchanged.
    const QByteArray contenido = QByteArray("\0\1binario\r\n.\r\nfin", 17).repeated(500);
    archivo.write(contenido);
    // Closing flushes the data, so the sender finds the complete file on disk.
    archivo.close();

    EnviarCorreo(Cuenta(), Correo(archivo.fileName()));

    const std::vector<CorreoRecibido> correos = servidor.Correos();
    ASSERT_EQ(correos.size(), 1u);
    const CorreoRecibido& c = correos[0];
    EXPECT_TRUE(c.cifrado);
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
    // Mail headers are ASCII by default, so accented text has to be encoded for sending and come
    // back the same once decoded.
    correo.Asunto = "Envío de información";
    EnviarCorreo(Cuenta(), correo);
    ASSERT_EQ(servidor.Correos().size(), 1u);
    EXPECT_EQ(servidor.Correos()[0].Encabezado("Subject"), "Envío de información");
}

TEST_F(CorreoSmtpTest, ClaveRechazadaEsUnFalloYNadaSeEnvia)
{
    EXPECT_THROW(EnviarCorreo(Cuenta("otra"), Correo()), ESmtpError);
    // Exactly one rejection also shows that the login is not tried again.
    EXPECT_EQ(servidor.Rechazos(), 1);
    EXPECT_TRUE(servidor.Correos().empty());
}

TEST_F(CorreoSmtpTest, TlsDesdeElPrimerByteFallaConUnServidorSinTls)
{
    TCuentaSmtp cuenta = Cuenta();
    // The client now begins with a TLS handshake while the server expects plain SMTP first, so the
    // session fails after connecting and before a message is sent.
    cuenta.TlsExplicito = false;
    EXPECT_THROW(EnviarCorreo(cuenta, Correo()), ESmtpError);
    EXPECT_EQ(servidor.Conexiones(), 1);
    EXPECT_TRUE(servidor.Correos().empty());
}

TEST_F(CorreoSmtpTest, ServidorSinStartTlsNoRecibeNiLaClaveNiElCorreo)
{
    // Built without ConStartTls, so this server does not offer to encrypt the session. The sender
    // must stop there, before login: one connection, no authentication and no mail.
    FakeSmtp plano { "envios@example.com", "secreta" };
    try {
        EnviarCorreo(Cuenta("secreta", &plano), Correo());
        ADD_FAILURE() << "sent without TLS";
    } catch (const ESmtpError& e) {
        EXPECT_NE(std::string(e.what()).find("no ofrece conexión cifrada (STARTTLS)"),
            std::string::npos)
            << e.what();
    }
    EXPECT_EQ(plano.Conexiones(), 1);
    EXPECT_EQ(plano.Autenticaciones(), 0);
    EXPECT_TRUE(plano.Correos().empty());
}

TEST_F(CorreoSmtpTest, CertificadoQueNoEsDeConfianzaNoRecibeLaClave)
{
    // Undoes what the constructor set, so the server's certificate is no longer accepted and the
    // session must end before the password is sent.
    EstablecerCertificadoCorreo(QString());
    EXPECT_THROW(EnviarCorreo(Cuenta(), Correo()), ESmtpError);
    EXPECT_EQ(servidor.Conexiones(), 1);
    EXPECT_EQ(servidor.Autenticaciones(), 0);
    EXPECT_TRUE(servidor.Correos().empty());
}

TEST_F(CorreoSmtpTest, PuertoCerradoEsUnFallo)
{
    TCuentaSmtp cuenta = Cuenta();
    // The test relies on nothing listening on port 9 of the loopback.
    cuenta.Puerto = 9;
    EXPECT_THROW(EnviarCorreo(cuenta, Correo()), ESmtpError);
}

TEST_F(CorreoSmtpTest, AdjuntoFaltanteEsUnFallo)
{
    // The path lies in the fixture's folder but no file was created there; the message must not go
    // out without its attachment.
    EXPECT_THROW(EnviarCorreo(Cuenta(), Correo(dir.file("no.zip"))), ESmtpError);
    EXPECT_TRUE(servidor.Correos().empty());
}

}
