/*
 * Checks for internet access by opening a TCP connection to a configurable host, with log messages
 * around the attempt. The setters change one shared configuration under a mutex, and CheckInternet
 * works on its own copy of it.
 */
#include "platform/net/Internet.h"

#include "platform/net/ConexionTcp.h"

#include <QMutex>

namespace {

constexpr int EsperaConexionMs = 2000;

struct Configuracion {
    QString host = QStringLiteral("www.google.com");
    quint16 puerto = 80;
    ResolutorNombres resolutor = ResolverConSistema;
    EscritorLog operaciones;
    EscritorLog excepciones;
};

QMutex mutexConfiguracion;
Configuracion configuracion;

Configuracion Actual()
{
    // The copy is made before the lock is released, so host and port come from the same setting.
    QMutexLocker bloqueo(&mutexConfiguracion);
    return configuracion;
}

void Escribir(const EscritorLog& log, const QString& mensaje)
{
    if (log)
        log(mensaje);
}

}

bool CheckInternet()
{
    // The mutex is free during the wait and the log calls; a setter called meanwhile affects the
    // next check.
    const Configuracion actual = Actual();
    Escribir(actual.operaciones, QStringLiteral("Se inició la verificación de internet"));
    const bool conectado
        = ConexionTcpPosible(actual.host, actual.puerto, EsperaConexionMs, actual.resolutor);
    if (!conectado)
        Escribir(actual.excepciones,
            QStringLiteral("No se cuenta con internet para realizar la operación"));
    Escribir(actual.operaciones, QStringLiteral("Se terminó la verificación de internet"));
    return conectado;
}

void EstablecerDestinoInternet(const QString& host, quint16 puerto)
{
    QMutexLocker bloqueo(&mutexConfiguracion);
    configuracion.host = host;
    configuracion.puerto = puerto;
}

void EstablecerResolutorInternet(ResolutorNombres resolutor)
{
    QMutexLocker bloqueo(&mutexConfiguracion);
    // An empty std::function would throw when called, so the system resolver takes its place.
    configuracion.resolutor = resolutor ? std::move(resolutor) : ResolverConSistema;
}

void EstablecerLogsInternet(EscritorLog operaciones, EscritorLog excepciones)
{
    QMutexLocker bloqueo(&mutexConfiguracion);
    configuracion.operaciones = std::move(operaciones);
    configuracion.excepciones = std::move(excepciones);
}
