#pragma once

#include "ConCentral.h"

#include "platform/soap/Serializador.h"
#include "platform/soap/Soap.h"
#include "services/Respuesta.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <QLocale>

#include <functional>
#include <span>

// Tables of typed service calls against the fake central service: each row scripts the reply,
// calls one operation and checks what came back; the request is then checked against the row.

using Prueba = std::function<void(FakeCentral&, const QString& endpoint, const QString& operacion)>;

// Every member of a described object, as the XML text the serializer writes for it.
template <class T> QString ComoXml(const T& objeto)
{
    return QString::fromUtf8(soap::EscribirXml("objeto", objeto));
}

// Answers the status element and one row filled by `llenar`, calls, and checks that the one
// data row read is, member by member, the row sent.
template <class T>
Prueba UnaFila(std::function<void(T&)> llenar, std::function<soap::RespuestaLista<T>()> llamar)
{
    return
        [llenar, llamar](FakeCentral& central, const QString& endpoint, const QString& operacion) {
            T estado;
            estado.MensajeRespuesta = QStringLiteral("Exito");
            T fila;
            llenar(fila);
            central.Responder(endpoint, operacion, std::vector<T> { estado, fila });

            const soap::RespuestaLista<T> r = llamar();

            EXPECT_EQ(r.Mensaje(), "Exito");
            ASSERT_TRUE(r.ConFilas());
            ASSERT_EQ(r.Filas().size(), 1u);
            EXPECT_EQ(ComoXml(r.Filas()[0]), ComoXml(fila));
        };
}

// Answers one object filled by `llenar` and checks that the object read is, member by member,
// the one sent.
template <class T> Prueba UnObjeto(std::function<void(T&)> llenar, std::function<T()> llamar)
{
    return
        [llenar, llamar](FakeCentral& central, const QString& endpoint, const QString& operacion) {
            T objeto;
            llenar(objeto);
            central.Responder(endpoint, operacion, objeto);

            const T leido = llamar();

            EXPECT_EQ(ComoXml(leido), ComoXml(objeto));
        };
}

// Answers a `respuesta` carrying a new server id and checks that the call returns it.
inline Prueba UnaRespuesta(std::function<respuesta()> llamar)
{
    return [llamar](FakeCentral& central, const QString& endpoint, const QString& operacion) {
        central.Responder(endpoint, operacion, respuesta { 0, "Exito", "4711" });

        const respuesta r = llamar();

        EXPECT_TRUE(Exitosa(r)) << r.mensajeRespuesta.toStdString();
        EXPECT_EQ(r.mensajeRespuesta, "Exito");
        EXPECT_EQ(ValorComoId(r), 4711);
    };
}

// A row named after its case (mostly the operation's name) that calls the operation of slot
// `ranura`.
struct CasoLlamada : CasoTabla {
    const char* endpoint;
    std::span<const char* const> operaciones; // of the service, in slot order
    int ranura;
    QStringList parametros; // all, in order; "name=text" also checks the text sent
    Prueba probar;
};

// The four credentials as the fixture's log-in sends them (trimmed), then the operation's own.
inline QStringList ConCredenciales(
    const QStringList& propios, const QString& dispositivo = QStringLiteral("WINDOWS"))
{
    return QStringList { "licencia=Cuenta1", "usuario=cajero", "clave=secreta",
        "idDispositivo=" + dispositivo }
    + propios;
}

// Calls the operation of the row's slot and checks that the request went to that operation,
// with its endpoint, SOAP action and parameters.
inline void ComprobarLlamada(FakeCentral& central, const CasoLlamada& caso)
{
    const QString operacion = QString::fromLatin1(caso.operaciones[std::size_t(caso.ranura)]);

    caso.probar(central, caso.endpoint, operacion);

    const std::vector<PeticionRecibida> peticiones = central.Peticiones();
    ASSERT_EQ(peticiones.size(), 1u);
    const PeticionRecibida& p = peticiones.front();
    EXPECT_EQ(p.base, soap::Base::WSDL);
    EXPECT_EQ(p.endpoint, caso.endpoint);
    EXPECT_EQ(p.accionSoap, QStringLiteral("http://tempuri.org/") + operacion);
    EXPECT_EQ(p.operacion, operacion);
    QStringList nombres;
    for (const QString& parametro : caso.parametros)
        nombres << parametro.section(u'=', 0, 0);
    EXPECT_EQ(p.Nombres(), nombres);
    for (const QString& parametro : caso.parametros) {
        if (!parametro.contains(u'='))
            continue;
        const QString nombre = parametro.section(u'=', 0, 0);
        const ParametroRecibido* recibido = p.Parametro(nombre);
        EXPECT_EQ(
            recibido ? recibido->texto : QStringLiteral("<ausente>"), parametro.section(u'=', 1))
            << nombre.toStdString();
    }
}

// A reply envelope whose <operacion>Result holds `resultado`, written literally.
inline QByteArray SobreLiteral(const char* operacion, const char* resultado)
{
    return QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                      "<soap:Body><")
        + operacion + "Response xmlns=\"http://tempuri.org/\"><" + operacion + "Result>" + resultado
        + "</" + operacion + "Result></" + operacion + "Response></soap:Body></soap:Envelope>";
}

// Sets the process's default QLocale to one with ',' as decimal separator, for one test.
class ConComaDecimal : public ConCentral {
protected:
    void SetUp() override
    {
        ConCentral::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};
