/*
 * Calls the scale server's methods over HTTP with libcurl. Each public method hands its own
 * command slot to Ejecutar, which prepares it once, sends the GET through Transferir and returns
 * the body for the reading functions to check. libcurl's callbacks fill an Intercambio that lives
 * for one call, while the command keeps the connection between calls. Nothing here locks, so one
 * client must not be used by two threads at once.
 */
#include "services/UServerClasses.h"

#include "platform/net/Curl.h"
#include "services/RespuestaRest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSslCertificate>
#include <QSslKey>

#include <chrono>
#include <optional>

namespace {

using Reloj = std::chrono::steady_clock;

struct LiberarCurl {
    void operator()(CURL* c) const { Curl().easy_cleanup(c); }
};

struct LiberarMulti {
    void operator()(CURLM* m) const { Curl().multi_cleanup(m); }
};

// What one execution gathers: the body (refused past its bound) and when the connection opened.
struct Intercambio {
    QByteArray cuerpo;
    bool excedido = false;
    // Empty while connecting; Transferir picks the time-out that applies by looking at it.
    std::optional<Reloj::time_point> conectado;
};

// libcurl takes a count other than the one it delivered as an error and ends the transfer. With
// 60000 bytes held, 6000 more would pass the 65536 bound, so nothing is appended and excedido
// records the reason.
std::size_t AlRecibir(char* datos, std::size_t tamano, std::size_t cantidad, void* destino)
{
    auto* intercambio = static_cast<Intercambio*>(destino);
    if (intercambio->cuerpo.size() + qsizetype(tamano * cantidad) > MaximoRespuestaRest) {
        intercambio->excedido = true;
        return 0;
    }
    intercambio->cuerpo.append(datos, qsizetype(tamano * cantidad));
    return tamano * cantidad;
}

// Runs once the connection (TLS included) is open or reused, before the request goes out.
int AlConectar(void* destino, char*, char*, int, int)
{
    static_cast<Intercambio*>(destino)->conectado = Reloj::now();
    return CURL_PREREQFUNC_OK;
}

// The server's own explanation of a failed call, {"error":"..."}, or the start of the body.
QString ErrorDelServidor(const QByteArray& cuerpo)
{
    // A body that is not a JSON object gives an undefined value here and falls back to its first
    // 200 bytes.
    const QJsonValue error = QJsonDocument::fromJson(cuerpo).object().value(u"error");
    return error.isString() ? error.toString() : QString::fromUtf8(cuerpo.left(200));
}

// A JSON number is refused and not converted, so a method of the wrong type does not pass
// unnoticed.
QString ComoTexto(const QJsonValue& valor)
{
    if (!valor.isString())
        throw EServidorRest(QStringLiteral("El resultado del servidor no es un texto"));
    return valor.toString();
}

// libcurl's pin of the certificate's public key: "sha256//" and the Base64 of its SHA-256.
QByteArray HuellaLlavePublica(const QString& archivo)
{
    QFile pem(archivo);
    // A file that cannot be opened and one without a certificate both leave the list empty and end
    // in the same exception. When the file holds several, the first one gives the key.
    const QList<QSslCertificate> certificados = pem.open(QIODevice::ReadOnly)
        ? QSslCertificate::fromData(pem.readAll(), QSsl::Pem)
        : QList<QSslCertificate>();
    const QByteArray llave
        = certificados.isEmpty() ? QByteArray() : certificados.first().publicKey().toDer();
    if (llave.isEmpty())
        throw EServidorRest(
            QStringLiteral("No fue posible leer el certificado de la báscula %1").arg(archivo));
    return "sha256//" + QCryptographicHash::hash(llave, QCryptographicHash::Sha256).toBase64();
}

// These two codes become ESinConexionRest, which a caller can catch apart; other transfer
// failures, a TLS one for instance, stay plain EServidorRest.
bool FallaDeConexion(CURLcode codigo)
{
    return codigo == CURLE_COULDNT_CONNECT || codigo == CURLE_COULDNT_RESOLVE_HOST;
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

// A prepared server method: its address, the HTTP handle and the stack that keeps its connection.
struct TServerMethods1Client::TDSRestCommand {
    QByteArray direccion;
    QByteArray huella; // pinned public key; empty: the system's store
    std::unique_ptr<CURL, LiberarCurl> curl;
    std::unique_ptr<CURLM, LiberarMulti> pila;
};

TServerMethods1Client::TServerMethods1Client(ConexionRest ARestConnection)
    : conexion_(std::move(ARestConnection))
{
}

// Defined here because the unique_ptr members need TDSRestCommand complete to destroy it.
TServerMethods1Client::~TServerMethods1Client() = default;

namespace {

// Runs the transfer on the command's stack: the connect time-out from the start, then the read
// time-out from the moment the connection opened. True when it ended before either expired.
bool Transferir(CURLM* pila, CURL* c, const Intercambio& intercambio, const ConexionRest& conexion,
    CURLcode& codigo)
{
    const Reloj::time_point inicio = Reloj::now();
    Curl().multi_add_handle(pila, c);
    bool aTiempo = true;
    for (int activos = 1;;) {
        Curl().multi_perform(pila, &activos);
        // Tested before the deadline, so a transfer that finishes on its last pass still counts as
        // on time.
        if (activos == 0)
            break;
        // The limit moves once, when AlConectar has run. With both time-outs at 1500 ms and the
        // connection open after 400 ms, the call may last until 1900 ms from the start. A reused
        // connection also runs AlConectar, so its read time starts almost at once.
        const Reloj::time_point limite = intercambio.conectado
            ? *intercambio.conectado + std::chrono::milliseconds(conexion.leerMs)
            : inicio + std::chrono::milliseconds(conexion.conectarMs);
        const auto resta
            = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Reloj::now()).count();
        if (resta <= 0) {
            aTiempo = false;
            break;
        }
        // Waits for socket activity, at most 100 ms at a time and never past the time left, so
        // that the deadline is looked at again even when the server stays silent.
        Curl().multi_poll(pila, nullptr, 0, int(std::min<long long>(resta, 100)), nullptr);
    }
    // The value that stands when the transfer was cut off and libcurl has no result to report.
    codigo = CURLE_OPERATION_TIMEDOUT;
    int pendientes = 0;
    // The result must be read before the handle is removed, since removal also discards its
    // pending messages.
    while (CURLMsg* mensaje = Curl().multi_info_read(pila, &pendientes))
        if (mensaje->msg == CURLMSG_DONE)
            codigo = mensaje->data.result;
    // Detaching lets the next call add the same handle again; the open connection stays with the
    // multi handle for reuse.
    Curl().multi_remove_handle(pila, c);
    return aTiempo;
}

}

QByteArray TServerMethods1Client::Ejecutar(
    std::unique_ptr<TDSRestCommand>& comando, const QString& texto, const QString& ARequestFilter)
{
    // The address and the pinned key are worked out on the first call alone, so a slot must always
    // be passed with the same method name. If the certificate cannot be read, the exception leaves
    // the slot empty and the next call tries again.
    if (!comando) {
        comando = std::make_unique<TDSRestCommand>(
            TDSRestCommand { DireccionMetodo(conexion_, texto).toUtf8(),
                conexion_.certificado.isEmpty() ? QByteArray()
                                                : HuellaLlavePublica(conexion_.certificado),
                { Curl().easy_init(), {} }, { Curl().multi_init(), {} } });
        if (!comando->curl || !comando->pila)
            throw EServidorRest(QStringLiteral("No fue posible preparar la conexión HTTP"));
    }
    // The filter is joined as given, just converted to UTF-8, so its special characters must
    // arrive already escaped.
    const QByteArray url = ARequestFilter.isEmpty()
        ? comando->direccion
        : comando->direccion + '?' + ARequestFilter.toUtf8();
    Intercambio intercambio;
    char error[CURL_ERROR_SIZE] = {};
    CURL* c = comando->curl.get();
    Curl().easy_setopt(c, CURLOPT_URL, url.constData());
    Curl().easy_setopt(c, CURLOPT_HTTPGET, 1L);
    // The handle outlives this call, so the options that point to its local variables have to be
    // set again before every transfer.
    Curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, AlRecibir);
    Curl().easy_setopt(c, CURLOPT_WRITEDATA, &intercambio);
    Curl().easy_setopt(c, CURLOPT_PREREQFUNCTION, AlConectar);
    Curl().easy_setopt(c, CURLOPT_PREREQDATA, &intercambio);
    // Should libcurl's own connect limit expire first, its code is treated below like the deadline
    // of Transferir.
    Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(conexion_.conectarMs));
    // Keeps libcurl from using signals for its time-outs, which would not suit a program with
    // several threads.
    Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    if (!comando->huella.isEmpty()) {
        // The pinned key stands in for the chain and the host name; checking stays on.
        Curl().easy_setopt(c, CURLOPT_PINNEDPUBLICKEY, comando->huella.constData());
        Curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 0L);
        Curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 0L);
    }

    CURLcode codigo = CURLE_OK;
    const bool aTiempo = Transferir(comando->pila.get(), c, intercambio, conexion_, codigo);
    const QString direccion = QString::fromUtf8(url);
    // The order of the checks matters: a call cut off by the deadline has no meaningful result
    // code, so the time-out is decided first.
    if (!aTiempo || codigo == CURLE_OPERATION_TIMEDOUT)
        throw ETiempoAgotadoRest(
            QStringLiteral("Se agotó el tiempo de espera del servidor %1").arg(direccion));
    // Comes before the general test, because the aborted write also arrives as an error code and
    // would hide the real reason.
    if (intercambio.excedido)
        throw EServidorRest(QStringLiteral("La respuesta del servidor %1 excede %2 bytes")
                                .arg(direccion)
                                .arg(MaximoRespuestaRest));
    // libcurl's detailed message is preferred; when it wrote none, the general text of the code is
    // used.
    const QString detalle = QString::fromUtf8(*error ? error : Curl().easy_strerror(codigo));
    if (FallaDeConexion(codigo))
        throw ESinConexionRest(QStringLiteral("No fue posible comunicarse con el servidor %1: %2")
                                   .arg(direccion, detalle));
    if (codigo != CURLE_OK)
        throw EServidorRest(QStringLiteral("No fue posible comunicarse con el servidor %1: %2")
                                .arg(direccion, detalle));
    long estado = 0;
    Curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &estado);
    // Redirects are not followed, so a 3xx status is refused here too. A 204 passes, but its empty
    // body is then refused by LeerResultadoRest.
    if (estado < 200 || estado > 299)
        throw EServidorRest(QStringLiteral("El servidor %1 respondió HTTP %2: %3")
                                .arg(direccion)
                                .arg(estado)
                                .arg(ErrorDelServidor(intercambio.cuerpo)));
    return intercambio.cuerpo;
}

// The three public methods differ in their slot, their method name and the check on the value. As
// each has its own slot, each also keeps its own connection.
double TServerMethods1Client::DamePeso(const QString& ARequestFilter)
{
    return LeerPesoRest(
        Ejecutar(FDamePesoCommand, QStringLiteral("TServerMethods1.DamePeso"), ARequestFilter));
}

QString TServerMethods1Client::DamePesoS(const QString& ARequestFilter)
{
    return ComoTexto(LeerResultadoRest(
        Ejecutar(FDamePesoSCommand, QStringLiteral("TServerMethods1.DamePesoS"), ARequestFilter)));
}

QString TServerMethods1Client::DameUnidad(const QString& ARequestFilter)
{
    return ComoTexto(LeerResultadoRest(Ejecutar(
        FDameUnidadCommand, QStringLiteral("TServerMethods1.DameUnidad"), ARequestFilter)));
}
