#pragma once

#include <memory>
#include <stdexcept>

#include <QByteArray>
#include <QString>

// The REST connection a scale-server client works on: where the server listens and how long a
// call may wait. The scale readings set protocol "https", the host and port of the register's
// scale address and 1500 ms for both time-outs.
struct ConexionRest {
    QString protocolo = QStringLiteral("https");
    QString host;
    int puerto = 0; // 0: the address carries no port
    QString rutaUrl; // empty: none
    int conectarMs = 1500; // to open the connection, TLS included
    int leerMs = 1500; // for the whole answer, counted once the connection is open
    // A PEM certificate whose public key alone is trusted, whatever its issuer and host name.
    // Empty: the system's certificate store and the host-name check.
    QString certificado {};
};

// The address of a server method, "TServerMethods1.DamePeso":
// protocol://host[:port][/rutaUrl]/datasnap/rest/TServerMethods1/DamePeso/
QString DireccionMetodo(const ConexionRest& conexion, const QString& textoComando);

// A scale-server call that failed: no connection, an HTTP error status, or an answer that is
// not the method's JSON result. The message carries the detail.
class EServidorRest : public std::runtime_error {
public:
    explicit EServidorRest(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString())
    {
    }
};

// The connect or read time-out expired.
class ETiempoAgotadoRest : public EServidorRest {
public:
    using EServidorRest::EServidorRest;
};

// Nothing listens at the address, or its host name does not resolve.
class ESinConexionRest : public EServidorRest {
public:
    using EServidorRest::EServidorRest;
};

// Client of the scale server's methods class TServerMethods1. A method's command (its address
// and HTTP handle) is prepared on its first call and reused by later calls of this client.
// Every method sends a GET and reads the value of the answer's "result" array
// (services/RespuestaRest.h); failures are thrown, nothing is caught here.
class TServerMethods1Client {
public:
    explicit TServerMethods1Client(ConexionRest ARestConnection);
    ~TServerMethods1Client();
    TServerMethods1Client(const TServerMethods1Client&) = delete;
    TServerMethods1Client& operator=(const TServerMethods1Client&) = delete;

    // The filter, when given, goes as the query of the request.
    double DamePeso(const QString& ARequestFilter = QString());
    QString DamePesoS(const QString& ARequestFilter = QString());
    QString DameUnidad(const QString& ARequestFilter = QString());

private:
    struct TDSRestCommand;

    // The body of the method's answer.
    QByteArray Ejecutar(std::unique_ptr<TDSRestCommand>& comando, const QString& texto,
        const QString& ARequestFilter);

    ConexionRest conexion_;
    std::unique_ptr<TDSRestCommand> FDamePesoCommand;
    std::unique_ptr<TDSRestCommand> FDamePesoSCommand;
    std::unique_ptr<TDSRestCommand> FDameUnidadCommand;
};
