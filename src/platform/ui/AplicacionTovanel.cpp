/*
 * Wraps Qt's event delivery in a catch-all and turns whatever escapes into a class name and a
 * message. Both go to one process-wide handler, guarded by a mutex, or to the Qt warning output.
 */
#include "platform/ui/AplicacionTovanel.h"

#include "platform/rtl/Errores.h"

#include <QMutex>

#include <exception>

namespace {

QMutex mutexManejador;
std::function<void(const QString&, const QString&)> manejadorExcepcion;

void Reportar(const QString& clase, const QString& mensaje)
{
    std::function<void(const QString&, const QString&)> manejador;
    {
        // The handler is copied under the lock and called outside it, so it may itself install
        // another handler without deadlocking on this non-recursive mutex.
        QMutexLocker bloqueo(&mutexManejador);
        manejador = manejadorExcepcion;
    }
    try {
        if (manejador)
            return manejador(clase, mensaje);
    } catch (const std::exception& e) {
        qWarning("Exception in the exception handler: %s", e.what());
    } catch (...) {
        qWarning("Unknown exception in the exception handler");
    }
    // Reached without a handler or after the handler threw, so the original error is still written
    // out.
    qWarning("%s: %s", qUtf8Printable(clase), qUtf8Printable(mensaje));
}

}

TAplicacionTovanel::TAplicacionTovanel(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TAplicacionTovanel::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        Reportar(NombreClase(e), MensajeDe(e));
    } catch (...) {
        Reportar(QStringLiteral("Exception"), QStringLiteral("Excepción desconocida"));
    }
    // After an exception the event counts as not handled.
    return false;
}

void EstablecerManejadorExcepcionEvento(
    std::function<void(const QString& clase, const QString& mensaje)> manejador)
{
    QMutexLocker bloqueo(&mutexManejador);
    manejadorExcepcion = std::move(manejador);
}
