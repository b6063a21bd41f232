/*
 * Both entry points call directly on the main thread and otherwise post to the application object,
 * whose thread runs the event loop.
 */
#include "platform/ui/HiloPrincipal.h"

#include <QCoreApplication>
#include <QThread>

#include <exception>

bool EsHiloPrincipal()
{
    const QCoreApplication* aplicacion = QCoreApplication::instance();
    return aplicacion == nullptr || QThread::currentThread() == aplicacion->thread();
}

void EjecutarEnHiloPrincipal(const std::function<void()>& procedimiento)
{
    if (EsHiloPrincipal()) {
        procedimiento();
        return;
    }
    // The lambda may use this local by reference because the caller stays blocked until it has
    // run. The exception travels in it rather than through Qt's event loop.
    std::exception_ptr error;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            try {
                procedimiento();
            } catch (...) {
                error = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (error)
        std::rethrow_exception(error);
}

void PublicarEnHiloPrincipal(std::function<void()> procedimiento)
{
    if (EsHiloPrincipal()) {
        procedimiento();
        return;
    }
    // The caller does not wait, so the queued call owns the procedure.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), std::move(procedimiento), Qt::QueuedConnection);
}
