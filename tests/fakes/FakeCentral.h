#pragma once

#include "platform/soap/Ajustes.h"
#include "platform/soap/Sobre.h"

#include <functional>
#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

// A stand-in for the central SOAP services: an HTTP server on 127.0.0.1 (a free port) that
// serves the three base addresses, records every request and answers by endpoint file and
// operation with what the test scripted. Serves concurrent calls.
//
//   FakeCentral central;
//   central.Apuntar();                                        // the SOAP layer calls it
//   central.Responder("wsComercial.asmx", "ObtenerFormasPago", lista);   // typed reply
//   central.Fallar("wsComercial.asmx", "CancelarPedido", Fallo::FalloSoap);
//   ... call ...
//   central.Peticiones().back().Parametro("idPedido")->texto
//
// An operation with nothing scripted answers a SOAP fault naming it.

struct ParametroRecibido {
    QString nombre;
    QString texto;
    bool nulo = false; // xsi:nil="true"
};

struct PeticionRecibida {
    soap::Base base = soap::Base::WSDL;
    QString endpoint; // endpoint file, "wsComercial.asmx"
    QString accionSoap; // SOAPAction header without its quotes
    QString operacion; // the element in the body
    QString aceptaCodificacion; // the Accept-Encoding header
    std::vector<ParametroRecibido> parametros; // in the order they came
    QByteArray cuerpo;

    // The parameter of that name, nullptr when absent.
    const ParametroRecibido* Parametro(const QString& nombre) const;
    // Its text as sent (empty when absent), and that text read as a number.
    QString Texto(const char* nombre) const;
    int Entero(const char* nombre) const { return Texto(nombre).toInt(); }
    double Numero(const char* nombre) const { return Texto(nombre).toDouble(); }
    QStringList Nombres() const;
};

struct RespuestaFake {
    int estadoHttp = 200;
    QByteArray cuerpo;
    QByteArray tipoContenido = "text/xml; charset=utf-8";
    int demoraMs = 0; // wait before answering (cut short when the fake stops)
    bool cortada = false; // announce the whole length, send half of it and close
    bool perdida = false; // the call was handled, but the connection closes before any reply
    // Sent gzip-compressed ("Content-Encoding: gzip") when the request accepts gzip.
    bool comprimida = false;
    // Sent as "Content-Encoding" with the body as scripted (coded by the script, Codificacion.h),
    // whatever the request accepts.
    QByteArray codificacion {};
    // The body (as sent, compressed or not) goes out at this pace, a twentieth every 50 ms;
    // 0: at once.
    int bytesPorSegundo = 0;
    // After this many bytes of the body (as sent) nothing more goes out and the connection stays
    // open until the client leaves or the fake stops; -1: never.
    qint64 callarTras = -1;

    // A reply envelope with `resultado` in <operacion>Result.
    static RespuestaFake Con(const QString& operacion, soap::CRef resultado);
};

// Injected failures. The fault texts contain "falla programada".
enum class Fallo {
    FalloSoap, // HTTP 500 with a SOAP fault
    Http404, // plain text
    Http500, // plain text
    CuerpoHtml, // HTTP 200 with an HTML page
    CuerpoCortado, // the reply stops halfway
    Demora, // no answer for 30 s
};

class FakeCentral {
public:
    using Manejador = std::function<RespuestaFake(const PeticionRecibida&)>;

    FakeCentral();
    ~FakeCentral();
    FakeCentral(const FakeCentral&) = delete;
    FakeCentral& operator=(const FakeCentral&) = delete;

    // "http://127.0.0.1:<port>/ws/", ".../identidades/", ".../correos/", each ending in "/".
    QString DireccionBase(soap::Base base) const;
    // The same address of a fake listening on `puerto`.
    static QString DireccionBase(soap::Base base, int puerto);
    int Puerto() const;
    // Sets the three base addresses of the SOAP layer to this fake.
    void Apuntar() const;

    void Responder(const QString& endpoint, const QString& operacion, soap::CRef resultado);
    void ResponderXml(const QString& endpoint, const QString& operacion, const QByteArray& sobre);
    void Fallar(const QString& endpoint, const QString& operacion, Fallo fallo);
    void Manejar(const QString& endpoint, const QString& operacion, Manejador manejador);
    // A `respuesta` with idRespuesta 0 and the next id of a series in valorRespuesta.
    void ResponderIdsCrecientes(const QString& endpoint, const QString& operacion, int primero);

    // The next `veces` calls of the operation are handled as scripted (a stateful handler keeps
    // what they carry) and then lost: the connection closes with no reply.
    void PerderRespuestas(const QString& endpoint, const QString& operacion, int veces = 1);
    // The next `veces` calls of the operation are handled as scripted and their reply waits
    // `ms` milliseconds (cut short when the fake stops).
    void DemorarRespuestas(
        const QString& endpoint, const QString& operacion, int ms, int veces = 1);

    // Called on the server's thread for every request, before its handler runs (`atendida`
    // false: answering false drops the request unhandled, its connection closed with no reply)
    // and after the handler ran, before its reply goes (`atendida` true; the answer is not read).
    using Vigilante = std::function<bool(const PeticionRecibida&, bool atendida)>;
    void Vigilar(Vigilante vigilante);
    // Called on the server's thread with every handled call's reply before it goes, so that it
    // may be lost (`perdida`), cut halfway (`cortada`), paced, silenced or compressed.
    using Estropeador = std::function<void(const PeticionRecibida&, RespuestaFake&)>;
    void Estropear(Estropeador estropeador);

    // Next number of a named series: `primero`, then one more on every call.
    int SiguienteId(const QString& serie, int primero = 1);

    std::vector<PeticionRecibida> Peticiones() const;
    // Something is scripted for the operation (a reply, a failure or a handler).
    bool Responde(const QString& endpoint, const QString& operacion) const;
    // What the scripted handler answers the request, without recording it; an empty reply when
    // nothing is scripted.
    RespuestaFake Consultar(const PeticionRecibida& peticion) const;

    // Closes the port; later calls find nothing listening.
    void Detener();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};
