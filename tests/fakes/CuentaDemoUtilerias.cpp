/*
 * Answers the demo's sending-account query on the fake central service. The handler compares the
 * requested NickName with the demo licence: a match gets the address of a fake SMTP server,
 * started on the first such query, and other names get a data set without records. Both replies go
 * through one SOAP envelope builder.
 */
#include "CuentaDemoUtilerias.h"

#include "CuentaDemo.h"
#include "FakeCentral.h"
#include "FakeSmtp.h"

#include <memory>
#include <mutex>

namespace {

const char* const Operacion = "ObtenerConfiguracionCuentaEnvioPorNickName";

QByteArray Sobre(const QByteArray& registros)
{
    return QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                      "<soap:Body><")
        + Operacion + "Response xmlns=\"http://tempuri.org/\"><" + Operacion + "Result>"
        + "<diffgr:diffgram xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\">"
        + "<NewDataSet xmlns=\"\">" + registros + "</NewDataSet></diffgr:diffgram></" + Operacion
        + "Result></" + Operacion + "Response></soap:Body></soap:Envelope>";
}

QByteArray Campo(const char* nombre, const QString& valor)
{
    // Values are escaped so that a character such as & or < in a password cannot break the XML.
    return QByteArray("<") + nombre + ">" + valor.toHtmlEscaped().toUtf8() + "</" + nombre + ">";
}

}

QByteArray SobreCuentaEnvio(const QString& servidor, int puerto, const QString& email,
    const QString& clave, const QString& usaSSL)
{
    return Sobre("<Table diffgr:id=\"Table1\">" + Campo("ServidorSMTP", servidor)
        + Campo("PuertoServidorSMTP", QString::number(puerto)) + Campo("Email", email)
        + Campo("ClaveEmail", clave) + Campo("UsaSSL", usaSSL) + "</Table>");
}

QByteArray SobreSinCuentaEnvio()
{
    return Sobre({});
}

void CuentaDemo::CargarUtilerias(FakeCentral& central)
{
    central.Manejar("MotorEnvioCorreoBrivalaSW.asmx", Operacion, [](const PeticionRecibida& p) {
        // Static, so installing the handler again still reuses the same server and port.
        static std::mutex cerrojo;
        static std::unique_ptr<FakeSmtp> smtp;
        const ParametroRecibido* cuenta = p.Parametro("NickName");
        RespuestaFake respuesta;
        if (!cuenta || cuenta->texto.trimmed().toLower() != Licencia) {
            respuesta.cuerpo = SobreSinCuentaEnvio();
            return respuesta;
        }
        // Two first queries at once would otherwise each start a server.
        std::lock_guard guarda(cerrojo);
        if (!smtp)
            smtp = std::make_unique<FakeSmtp>(
                CorreoEnvio, ClaveCorreoEnvio, FakeSmtp::ConStartTls);
        respuesta.cuerpo
            = SobreCuentaEnvio("127.0.0.1", smtp->Puerto(), CorreoEnvio, ClaveCorreoEnvio, "true");
        return respuesta;
    });
}
