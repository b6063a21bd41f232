/*
 * Runs a fake scale as a local HTTP or HTTPS server that answers weight and unit requests. The
 * test sets the weight, a delay, an error or a raw body from its own thread, while the server's
 * threads record each request and answer in Servir; one mutex guards what they share. Detener,
 * also called by the destructor, ends pending delays before stopping the server.
 */
#include "FakeBascula.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ServidorLoopback.h"

namespace {

QByteArray Json(const QJsonObject& objeto)
{
    return QJsonDocument(objeto).toJson(QJsonDocument::Compact);
}

QString Datos(const char* archivo)
{
    return QStringLiteral(TOVANEL_DATOS_FAKES "/") + QLatin1String(archivo);
}

std::unique_ptr<httplib::Server> Servidor(ProtocoloBascula protocolo)
{
    if (protocolo == ProtocoloBascula::Http)
        return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(
        qPrintable(FakeBascula::Certificado()), qPrintable(Datos("bascula.key")));
}

}

struct FakeBascula::Estado {
    explicit Estado(ProtocoloBascula p)
        : protocolo(p)
        , http(Servidor(p))
    {
    }

    ProtocoloBascula protocolo;
    ServidorLoopback http;
    mutable std::mutex candado;
    std::condition_variable detencion;
    bool detenido = false;
    double peso = 0;
    QString unidad = QStringLiteral("kg");
    int demoraMs = 0;
    std::optional<QString> falla;
    std::optional<QByteArray> cuerpo;
    std::vector<PeticionBascula> peticiones;

    // The method's result: the weight as a number or as text, or the unit.
    QJsonValue Resultado(const std::string& metodo) const
    {
        if (metodo == "DamePeso")
            return peso;
        // As text the weight keeps six significant digits: 12.34567 becomes 12.3457.
        if (metodo == "DamePesoS")
            return QString::number(peso);
        // Only DameUnidad gets this far, as the route admits just three names.
        return unidad;
    }

    void Servir(const httplib::Request& req, httplib::Response& res)
    {
        std::unique_lock<std::mutex> bloqueo(candado);
        // Recorded before the delay, so a test can see a request that is still waiting. The query
        // is what follows the ?, or empty without one.
        peticiones.push_back({ QString::fromStdString(req.method), QString::fromStdString(req.path),
            QString::fromStdString(req.target).section(u'?', 1), req.remote_port });
        // Waiting releases the mutex, so the test can still change the state; the reply uses the
        // values found afterwards. Detener ends the wait early.
        detencion.wait_for(
            bloqueo, std::chrono::milliseconds(demoraMs), [this] { return detenido; });
        // An error wins over a raw body, and a raw body over the weight; a normal reply looks like
        // {"result":[0.75]}.
        if (falla) {
            res.status = 500;
            res.set_content(Json({ { "error", *falla } }).toStdString(), "application/json");
        } else if (cuerpo)
            res.set_content(cuerpo->toStdString(), "application/json");
        else
            res.set_content(
                Json({ { "result", QJsonArray { Resultado(req.matches[1]) } } }).toStdString(),
                "application/json");
    }
};

FakeBascula::FakeBascula(ProtocoloBascula protocolo, int puertoPreferido)
    : estado_(std::make_unique<Estado>(protocolo))
{
    Estado& e = *estado_;
    // The closing / lets DamePesoS match although DamePeso comes first in the list. Capture 1 is
    // the name that Resultado receives.
    e.http.servidor.Get("/datasnap/rest/TServerMethods1/(DamePeso|DamePesoS|DameUnidad)/",
        [&e](const httplib::Request& req, httplib::Response& res) { e.Servir(req, res); });
    e.http.Iniciar("FakeBascula", puertoPreferido);
}

FakeBascula::~FakeBascula()
{
    Detener();
}

ConexionRest FakeBascula::Conexion() const
{
    const bool https = estado_->protocolo == ProtocoloBascula::Https;
    ConexionRest conexion;
    conexion.protocolo = https ? QStringLiteral("https") : QStringLiteral("http");
    conexion.host = QStringLiteral("127.0.0.1");
    conexion.puerto = estado_->http.Puerto();
    conexion.conectarMs = 10000;
    conexion.leerMs = 10000;
    // Gives the client the same certificate the server presents; plain HTTP leaves it unset.
    if (https)
        conexion.certificado = Certificado();
    return conexion;
}

int FakeBascula::Puerto() const
{
    return estado_->http.Puerto();
}

QString FakeBascula::Certificado()
{
    return Datos("bascula.crt");
}

QString FakeBascula::OtroCertificado()
{
    return Datos("otra.crt");
}

void FakeBascula::Pesar(double peso, const QString& unidad)
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    estado_->peso = peso;
    estado_->unidad = unidad;
}

void FakeBascula::Demorar(int ms)
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    estado_->demoraMs = ms;
}

void FakeBascula::Fallar(const QString& mensaje)
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    estado_->falla = mensaje;
}

void FakeBascula::ResponderCuerpo(const QByteArray& cuerpo)
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    estado_->cuerpo = cuerpo;
}

std::vector<PeticionBascula> FakeBascula::Peticiones() const
{
    const std::lock_guard<std::mutex> bloqueo(estado_->candado);
    return estado_->peticiones;
}

void FakeBascula::Detener()
{
    {
        // The lock is released before the server stops: a waiting handler needs it to wake up and
        // finish.
        const std::lock_guard<std::mutex> bloqueo(estado_->candado);
        estado_->detenido = true;
    }
    estado_->detencion.notify_all();
    estado_->http.Detener();
}
