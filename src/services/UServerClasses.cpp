#include "services/UServerClasses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <curl/curl.h>

namespace {

struct LiberarCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

std::size_t AlRecibir(char* datos, std::size_t tamano, std::size_t cantidad, void* destino)
{
    static_cast<QByteArray*>(destino)->append(datos, qsizetype(tamano * cantidad));
    return tamano * cantidad;
}

QString TextoRespuesta(const QByteArray& cuerpo)
{
    return QString::fromUtf8(cuerpo.left(200));
}

// The server's own explanation of a failed call, {"error":"..."}, or the start of the body.
QString ErrorDelServidor(const QByteArray& cuerpo)
{
    const QJsonValue error = QJsonDocument::fromJson(cuerpo).object().value(u"error");
    return error.isString() ? error.toString() : TextoRespuesta(cuerpo);
}

QString ComoTexto(const QJsonValue& valor)
{
    if (!valor.isString())
        throw EServidorRest(QStringLiteral("El resultado del servidor no es un texto"));
    return valor.toString();
}

}

QString DireccionMetodo(const ConexionRest& conexion, const QString& textoComando)
{
    QString direccion = conexion.protocolo + QStringLiteral("://") + conexion.host;
    if (conexion.puerto != 0)
        direccion += u':' + QString::number(conexion.puerto);
    if (!conexion.rutaUrl.isEmpty())
        direccion += u'/' + conexion.rutaUrl;
    return direccion + QStringLiteral("/datasnap/rest/") + QString(textoComando).replace(u'.', u'/')
        + u'/';
}

// A prepared server method: its address and the HTTP handle that keeps its connection.
struct TServerMethods1Client::TDSRestCommand {
    QByteArray direccion;
    std::unique_ptr<CURL, LiberarCurl> curl;
};

TServerMethods1Client::TServerMethods1Client(ConexionRest ARestConnection)
    : conexion_(std::move(ARestConnection))
{
}

TServerMethods1Client::~TServerMethods1Client() = default;

QJsonValue TServerMethods1Client::Ejecutar(
    std::unique_ptr<TDSRestCommand>& comando, const QString& texto, const QString& ARequestFilter)
{
    if (!comando) {
        comando = std::make_unique<TDSRestCommand>(TDSRestCommand {
            DireccionMetodo(conexion_, texto).toUtf8(), { curl_easy_init(), {} } });
        if (!comando->curl)
            throw EServidorRest(QStringLiteral("No fue posible preparar la conexión HTTP"));
    }
    const QByteArray url = ARequestFilter.isEmpty()
        ? comando->direccion
        : comando->direccion + '?' + ARequestFilter.toUtf8();
    QByteArray cuerpo;
    char error[CURL_ERROR_SIZE] = {};
    CURL* c = comando->curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AlRecibir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &cuerpo);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(conexion_.conectarMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(conexion_.conectarMs + conexion_.leerMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    const CURLcode codigo = curl_easy_perform(c);
    const QString direccion = QString::fromUtf8(url);
    if (codigo == CURLE_OPERATION_TIMEDOUT)
        throw ETiempoAgotadoRest(
            QStringLiteral("Se agotó el tiempo de espera del servidor %1").arg(direccion));
    if (codigo != CURLE_OK)
        throw EServidorRest(
            QStringLiteral("No fue posible comunicarse con el servidor %1: %2")
                .arg(direccion, QString::fromUtf8(*error ? error : curl_easy_strerror(codigo))));
    long estado = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &estado);
    if (estado < 200 || estado > 299)
        throw EServidorRest(QStringLiteral("El servidor %1 respondió HTTP %2: %3")
                                .arg(direccion)
                                .arg(estado)
                                .arg(ErrorDelServidor(cuerpo)));
    const QJsonArray resultado
        = QJsonDocument::fromJson(cuerpo).object().value(u"result").toArray();
    if (resultado.isEmpty())
        throw EServidorRest(QStringLiteral("La respuesta del servidor %1 no trae resultado: %2")
                                .arg(direccion, TextoRespuesta(cuerpo)));
    return resultado.first();
}

double TServerMethods1Client::DamePeso(const QString& ARequestFilter)
{
    const QJsonValue peso
        = Ejecutar(FDamePesoCommand, QStringLiteral("TServerMethods1.DamePeso"), ARequestFilter);
    if (!peso.isDouble())
        throw EServidorRest(QStringLiteral("El peso del servidor no es un número"));
    return peso.toDouble();
}

QString TServerMethods1Client::DamePesoS(const QString& ARequestFilter)
{
    return ComoTexto(
        Ejecutar(FDamePesoSCommand, QStringLiteral("TServerMethods1.DamePesoS"), ARequestFilter));
}

QString TServerMethods1Client::DameUnidad(const QString& ARequestFilter)
{
    return ComoTexto(
        Ejecutar(FDameUnidadCommand, QStringLiteral("TServerMethods1.DameUnidad"), ARequestFilter));
}
