/*
 * Runs a loopback HTTP server whose replies are scripted per endpoint and operation. Each POST is
 * parsed into a PeticionRecibida, recorded, matched to a handler, and the resulting RespuestaFake
 * is written out with the delay, cut, pacing or loss it carries. Scripting calls and server
 * threads share the maps, the hooks and the request list under one mutex, which is released before
 * a handler or hook runs. The constructor registers the routes before it starts listening;
 * stopping first raises the flag that ends pending waits and then stops the server.
 */
#include "FakeCentral.h"

#include "services/Respuesta.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "Gzip.h"
#include "ServidorLoopback.h"
#include <pugixml.hpp>

namespace {

struct RutaBase {
    soap::Base base;
    const char* ruta;
};

// The one table behind the registered routes, DireccionBase and Apuntar, so a base added here is
// served and announced together.
constexpr RutaBase Rutas[] = {
    { soap::Base::WSDL, "ws" },
    { soap::Base::WSDLIdentidades, "identidades" },
    { soap::Base::WSDLEnvioCorreos, "correos" },
};

// Returns a pointer into `nombre` itself, valid only as long as that string: "soap:Body" gives
// "Body", and a name without a colon comes back unchanged.
const char* SinPrefijo(const char* nombre)
{
    const char* dosPuntos = std::strchr(nombre, ':');
    return dosPuntos ? dosPuntos + 1 : nombre;
}

// Matches on the local name because each client picks its own namespace prefixes. The empty node
// returned when nothing matches can still be queried in pugixml, so lookups chain without a check
// in between.
pugi::xml_node Hijo(pugi::xml_node padre, const char* local)
{
    for (pugi::xml_node h = padre.first_child(); h; h = h.next_sibling())
        if (h.type() == pugi::node_element && std::strcmp(SinPrefijo(h.name()), local) == 0)
            return h;
    return {};
}

// The prefix is ignored here too, and the value must be exactly "true".
bool Nulo(pugi::xml_node e)
{
    for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute())
        if (std::strcmp(SinPrefijo(a.name()), "nil") == 0 && std::strcmp(a.value(), "true") == 0)
            return true;
    return false;
}

// Operation and parameters of a request envelope; the operation stays empty when unreadable.
void LeerPeticion(PeticionRecibida& p)
{
    pugi::xml_document documento;
    // Malformed XML leaves the operation empty, yet the request still goes on to Atender and is
    // recorded with its raw body.
    if (!documento.load_buffer(p.cuerpo.constData(), std::size_t(p.cuerpo.size())))
        return;
    const pugi::xml_node cuerpo = Hijo(documento.document_element(), "Body");
    pugi::xml_node operacion = cuerpo.first_child();
    // Text between the Body tag and the operation is a node of its own and has to be stepped over.
    while (operacion && operacion.type() != pugi::node_element)
        operacion = operacion.next_sibling();
    if (!operacion)
        return;
    p.operacion = QString::fromUtf8(SinPrefijo(operacion.name()));
    for (pugi::xml_node h = operacion.first_child(); h; h = h.next_sibling())
        if (h.type() == pugi::node_element)
            p.parametros.push_back({ QString::fromUtf8(SinPrefijo(h.name())),
                QString::fromUtf8(h.child_value()), Nulo(h) });
}

// SOAP 1.1 over HTTP sends faults with status 500. The fields not listed keep their defaults,
// including the XML content type.
RespuestaFake Falla(const QString& texto)
{
    return { 500, soap::SobreFallo("soap:Server", texto) };
}

}

// The result points into `parametros`, so it dies with the request or when the vector changes.
// With repeated names the first one wins.
const ParametroRecibido* PeticionRecibida::Parametro(const QString& nombre) const
{
    for (const ParametroRecibido& p : parametros)
        if (p.nombre == nombre)
            return &p;
    return nullptr;
}

// Absent and empty parameters look the same here, and Entero and Numero then give 0; use Parametro
// to tell them apart.
QString PeticionRecibida::Texto(const char* nombre) const
{
    const ParametroRecibido* parametro = Parametro(QString::fromLatin1(nombre));
    return parametro ? parametro->texto : QString();
}

QStringList PeticionRecibida::Nombres() const
{
    QStringList nombres;
    for (const ParametroRecibido& p : parametros)
        nombres << p.nombre;
    return nombres;
}

RespuestaFake RespuestaFake::Con(const QString& operacion, soap::CRef resultado)
{
    return { 200, soap::SobreRespuesta(operacion, resultado) };
}

// Kept on the heap behind a pointer, so the address that the route lambdas capture stays the same
// for the fake's whole life.
struct FakeCentral::Estado {
    ServidorLoopback http;
    // Guards every member below it. It is not recursive: code that holds it must not call
    // Detenido, Esperar or SiguienteId.
    mutable std::mutex candado;
    std::condition_variable detencion;
    bool detenido = false;
    std::map<QString, Manejador> manejadores;
    // The last number handed out in each series, not the next one.
    std::map<QString, int> series;
    // How many more calls of each key are to lose their reply.
    std::map<QString, int> perdidas;
    std::map<QString, std::pair<int, int>> demoradas; // wait in ms and calls left
    std::vector<PeticionRecibida> peticiones;
    Vigilante vigilante;
    Estropeador estropeador;

    // The separator keeps pairs apart that would otherwise join into the same text, such as "ab"
    // with "c" and "a" with "bc".
    static QString Clave(const QString& endpoint, const QString& operacion)
    {
        return endpoint + u'|' + operacion;
    }

    // Works in two phases: under the lock it records the request and copies what is scripted for
    // it, then without the lock it checks, runs the hooks and the handler, and settles how the
    // reply goes out.
    RespuestaFake Atender(const PeticionRecibida& peticion)
    {
        Manejador manejador;
        Vigilante vigila;
        Estropeador estropea;
        bool perder = false;
        int demora = 0;
        {
            // The handler and hooks are copied out so that they run unlocked. A handler made by
            // ResponderIdsCrecientes calls SiguienteId, which takes this same mutex and would
            // deadlock otherwise.
            const std::lock_guard<std::mutex> bloqueo(candado);
            // Recorded before any check, so requests that end in a fault or are dropped also show
            // up in Peticiones.
            peticiones.push_back(peticion);
            vigila = vigilante;
            estropea = estropeador;
            const QString clave = Clave(peticion.endpoint, peticion.operacion);
            const auto m = manejadores.find(clave);
            if (m != manejadores.end())
                manejador = m->second;
            const auto p = perdidas.find(clave);
            // With 2 calls left, this call and the next lose their replies and the third is
            // answered normally.
            if (p != perdidas.end() && p->second > 0) {
                --p->second;
                perder = true;
            }
            const auto d = demoradas.find(clave);
            if (d != demoradas.end() && d->second.second > 0) {
                --d->second.second;
                demora = d->second.first;
            }
        }
        // The header must be the service namespace followed by the operation found in the body, so
        // a client that names one operation and sends another gets a fault.
        const QString accion
            = QString::fromUtf8(soap::EspacioNombresServicios) + peticion.operacion;
        if (peticion.accionSoap != accion)
            return Falla(
                QStringLiteral("Server did not recognize the value of HTTP Header SOAPAction: %1.")
                    .arg(peticion.accionSoap));
        if (!manejador)
            return Falla(QStringLiteral("Sin respuesta programada para %1 %2")
                             .arg(peticion.endpoint, peticion.operacion));
        // Here the handler never runs, so a stateful one keeps nothing. A reply lost through
        // `perder` differs: its handler has already done its work.
        if (vigila && !vigila(peticion, false)) {
            RespuestaFake descartada;
            descartada.perdida = true;
            return descartada;
        }
        RespuestaFake respuesta = manejador(peticion);
        if (vigila)
            vigila(peticion, true);
        respuesta.perdida = perder;
        // The longer delay wins and the two are not added: 500 ms from the handler and 200 ms
        // scripted make 500 ms.
        respuesta.demoraMs = std::max(respuesta.demoraMs, demora);
        // Runs last so that it sees the final loss and delay and can override both.
        if (estropea)
            estropea(peticion, respuesta);
        return respuesta;
    }

    // Waiting releases the mutex, so other calls proceed meanwhile. Once the fake is stopped it
    // returns at once.
    void Esperar(int ms)
    {
        std::unique_lock<std::mutex> bloqueo(candado);
        detencion.wait_for(bloqueo, std::chrono::milliseconds(ms), [this] { return detenido; });
    }

    void Servir(soap::Base base, const httplib::Request& req, httplib::Response& res)
    {
        PeticionRecibida peticion;
        peticion.base = base;
        // The route's capture group holds the endpoint file: "/ws/wsComercial.asmx" gives
        // "wsComercial.asmx".
        peticion.endpoint = QString::fromStdString(req.matches[1]);
        // Clients send this header in quotes, while Atender compares it with the bare action.
        peticion.accionSoap
            = QString::fromStdString(req.get_header_value("SOAPAction")).remove(u'"');
        peticion.aceptaCodificacion
            = QString::fromStdString(req.get_header_value("Accept-Encoding"));
        peticion.cuerpo = QByteArray::fromStdString(req.body);
        // Has to come before Atender, which looks up the handler by the operation read here.
        LeerPeticion(peticion);
        const RespuestaFake respuesta = Atender(peticion);
        // The wait precedes the loss check, so a reply that is both delayed and lost closes the
        // connection only after the delay.
        if (respuesta.demoraMs > 0)
            Esperar(respuesta.demoraMs);
        if (respuesta.perdida) {
            // Announces a body and closes before any byte of it.
            res.set_content_provider(std::size_t(1), "text/xml",
                [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.status = respuesta.estadoHttp;
        const std::string tipo = respuesta.tipoContenido.toStdString();
        // An empty body has nothing to stream, so cutting, pacing and silence do not apply to it.
        if (respuesta.cuerpo.isEmpty()) {
            res.set_content("", 0, tipo);
            return;
        }
        // The body goes out from the scripted reply itself (shared, never copied): catalogue
        // replies run to hundreds of megabytes.
        QByteArray cuerpo = respuesta.cuerpo;
        // Compression happens before Envio measures the body, so the cut, the pace and the silence
        // count compressed bytes.
        if (respuesta.comprimida && peticion.aceptaCodificacion.contains(u"gzip")) {
            cuerpo = Gzip(cuerpo);
            res.set_header("Content-Encoding", "gzip");
        }
        if (!respuesta.codificacion.isEmpty())
            res.set_header("Content-Encoding", respuesta.codificacion.toStdString());
        // The provider runs after this method has returned, so it owns its TEnvio and refers to no
        // local variable.
        res.set_content_provider(std::size_t(cuerpo.size()), tipo,
            [this, envio = Envio(respuesta, cuerpo)](std::size_t desde, std::size_t,
                httplib::DataSink& destino) { return Enviar(envio, desde, destino); });
    }

    // How a body goes out: a cut reply announces the whole length, sends half and closes; a
    // silenced one stops after its bytes and waits for the client to leave.
    struct TEnvio {
        QByteArray cuerpo;
        std::size_t total;
        std::size_t enviar; // bytes sent before closing
        std::size_t callar; // bytes sent before falling silent
        std::size_t trozo; // bytes sent at a time, every 50 ms when paced
        bool pausado;
    };

    // For 1000 bytes, a cut reply gets `enviar` 500; with callarTras 200 `callar` is 200, and with
    // -1 it equals `enviar`, meaning no silence.
    static TEnvio Envio(const RespuestaFake& respuesta, const QByteArray& cuerpo)
    {
        const std::size_t total = std::size_t(cuerpo.size());
        const std::size_t enviar = respuesta.cortada ? total / 2 : total;
        const std::size_t callar = respuesta.callarTras >= 0
            ? std::min(enviar, std::size_t(respuesta.callarTras))
            : enviar;
        // At 1000 bytes per second each piece is 50 bytes. Below 20 the division gives 0, and the
        // minimum of 1 byte keeps the reply advancing.
        const bool pausado = respuesta.bytesPorSegundo > 0;
        return { cuerpo, total, enviar, callar,
            pausado ? std::size_t(std::max(1, respuesta.bytesPorSegundo / 20)) : total, pausado };
    }

    // httplib calls this with a growing offset until the announced length is reached; returning
    // false makes it drop the connection.
    bool Enviar(const TEnvio& envio, std::size_t desde, httplib::DataSink& destino)
    {
        if (desde < envio.callar) {
            const std::size_t bytes = std::min(envio.trozo, envio.callar - desde);
            if (!destino.write(envio.cuerpo.constData() + desde, bytes))
                return false;
            if (envio.pausado)
                Esperar(50);
            // A cut reply of 1000 bytes returns false on reaching 500, which closes it halfway. A
            // whole reply keeps returning true and httplib ends it normally.
            return !Detenido() && (desde + bytes < envio.enviar || envio.enviar == envio.total);
        }
        // Only a silenced reply loops here, checking every 50 ms whether the client has left or
        // the fake has stopped.
        while (envio.callar < envio.enviar && !Detenido() && destino.is_writable())
            Esperar(50);
        return false;
    }

    bool Detenido()
    {
        const std::lock_guard<std::mutex> bloqueo(candado);
        return detenido;
    }
};

FakeCentral::FakeCentral()
    : estado_(std::make_unique<Estado>())
{
    Estado& e = *estado_;
    for (const RutaBase& r : Rutas)
        e.http.servidor.Post("/" + std::string(r.ruta) + "/([^/]+)",
            [&e, base = r.base](
                const httplib::Request& req, httplib::Response& res) { e.Servir(base, req, res); });
    // One request per connection, so a cut or lost reply cannot affect a later call on the same
    // connection.
    e.http.servidor.set_keep_alive_max_count(1);
    // Listening starts last, when all routes are in place.
    e.http.Iniciar("FakeCentral");
}

// The server threads use Estado, so they must be stopped before it is destroyed.
FakeCentral::~FakeCentral()
{
    Detener();
}

QString FakeCentral::DireccionBase(soap::Base base) const
{
    return DireccionBase(base, estado_->http.Puerto());
}

// Being static, it can also give the address of a port where no fake is running. An unlisted base
// gives an empty string.
QString FakeCentral::DireccionBase(soap::Base base, int puerto)
{
    for (const RutaBase& r : Rutas)
        if (r.base == base)
            return QStringLiteral("http://127.0.0.1:%1/%2/").arg(puerto).arg(QLatin1String(r.ruta));
    return QString();
}

int FakeCentral::Puerto() const
{
    return estado_->http.Puerto();
}

void FakeCentral::Apuntar() const
{
    for (const RutaBase& r : Rutas)
        soap::EstablecerDireccionBase(r.base, DireccionBase(r.base));
}

// The envelope is built now rather than per call, so `resultado` need not outlive this call and
// later changes to it do not show.
void FakeCentral::Responder(const QString& endpoint, const QString& operacion, soap::CRef resultado)
{
    const RespuestaFake respuesta = RespuestaFake::Con(operacion, resultado);
    Manejar(endpoint, operacion, [respuesta](const PeticionRecibida&) { return respuesta; });
}

// The bytes go out untouched with status 200, so malformed envelopes can be scripted too.
void FakeCentral::ResponderXml(
    const QString& endpoint, const QString& operacion, const QByteArray& sobre)
{
    Manejar(endpoint, operacion, [sobre](const PeticionRecibida&) {
        return RespuestaFake { 200, sobre };
    });
}

void FakeCentral::Fallar(const QString& endpoint, const QString& operacion, Fallo fallo)
{
    RespuestaFake r;
    switch (fallo) {
    case Fallo::FalloSoap:
        r = Falla(QStringLiteral("Error del servicio central (falla programada)"));
        break;
    case Fallo::Http404:
        r = { 404, "Not Found (falla programada)", "text/plain" };
        break;
    case Fallo::Http500:
        r = { 500, "Internal Server Error (falla programada)", "text/plain" };
        break;
    case Fallo::CuerpoHtml:
        // The unclosed <br> makes the page invalid as XML, so a client cannot parse it as a reply.
        r = { 200,
            "<!DOCTYPE html><html><head><title>Service Unavailable</title></head>"
            "<body><h1>Service Unavailable<br></h1><p>falla programada</p></body></html>",
            "text/html" };
        break;
    case Fallo::CuerpoCortado:
        // Starts from a valid envelope, so the cut is the only thing wrong with it.
        r = RespuestaFake::Con(operacion, respuesta { 0, "falla programada", "1" });
        r.cortada = true;
        break;
    case Fallo::Demora:
        r = Falla(QStringLiteral("Respuesta demorada (falla programada)"));
        r.demoraMs = 30000;
        break;
    }
    Manejar(endpoint, operacion, [r](const PeticionRecibida&) { return r; });
}

// Replaces the earlier script for the key, while pending losses and delays stay. A call already
// under way keeps the handler it copied.
void FakeCentral::Manejar(const QString& endpoint, const QString& operacion, Manejador manejador)
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    estado_->manejadores[Estado::Clave(endpoint, operacion)] = std::move(manejador);
}

void FakeCentral::ResponderIdsCrecientes(
    const QString& endpoint, const QString& operacion, int primero)
{
    // The series is named after the key, so scripting the operation again continues it: after 100
    // and 101, a new `primero` of 500 still gives 102.
    const QString serie = Estado::Clave(endpoint, operacion);
    Manejar(endpoint, operacion, [this, serie, operacion, primero](const PeticionRecibida&) {
        const respuesta r { 0, QStringLiteral("Exito"),
            QString::number(SiguienteId(serie, primero)) };
        return RespuestaFake::Con(operacion, r);
    });
}

// Sets the count instead of adding to it, so 0 cancels the losses still pending.
void FakeCentral::PerderRespuestas(const QString& endpoint, const QString& operacion, int veces)
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    estado_->perdidas[Estado::Clave(endpoint, operacion)] = veces;
}

void FakeCentral::DemorarRespuestas(
    const QString& endpoint, const QString& operacion, int ms, int veces)
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    estado_->demoradas[Estado::Clave(endpoint, operacion)] = { ms, veces };
}

// An empty function removes the hook; Estropear works the same way.
void FakeCentral::Vigilar(Vigilante vigilante)
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    estado_->vigilante = std::move(vigilante);
}

void FakeCentral::Estropear(Estropeador estropeador)
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    estado_->estropeador = std::move(estropeador);
}

int FakeCentral::SiguienteId(const QString& serie, int primero)
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    // try_emplace inserts only if the series is new: with `primero` 7 the first call returns 7 as
    // stored, the next increments it and returns 8.
    const auto [actual, nueva] = estado_->series.try_emplace(serie, primero);
    return nueva ? actual->second : ++actual->second;
}

// Returns a copy, since server threads may append to the list at any moment.
std::vector<PeticionRecibida> FakeCentral::Peticiones() const
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    return estado_->peticiones;
}

bool FakeCentral::Responde(const QString& endpoint, const QString& operacion) const
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    return estado_->manejadores.contains(Estado::Clave(endpoint, operacion));
}

// Calls the handler directly, without hooks, losses or delays. A stateful handler still advances:
// one from ResponderIdsCrecientes spends an id.
RespuestaFake FakeCentral::Consultar(const PeticionRecibida& peticion) const
{
    Manejador manejador;
    {
        const std::lock_guard<std::mutex> bloqueo(estado_->candado);
        const auto m
            = estado_->manejadores.find(Estado::Clave(peticion.endpoint, peticion.operacion));
        if (m == estado_->manejadores.end())
            return {};
        manejador = m->second;
    }
    return manejador(peticion);
}

// The flag is set under the mutex so that no waiter misses the notification, and before the server
// stops so that a 30 s delay does not hold up the shutdown.
void FakeCentral::Detener()
{
    {
        const std::lock_guard<std::mutex> bloqueo(estado_->candado);
        estado_->detenido = true;
    }
    estado_->detencion.notify_all();
    estado_->http.Detener();
}
