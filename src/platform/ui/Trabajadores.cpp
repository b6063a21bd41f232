#include "platform/ui/Trabajadores.h"

#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QtDebug>

#include <atomic>
#include <thread>

namespace {

QMutex mutexGanchos;
std::function<void(bool)> indicadorOcupado;
std::function<void(const QString&)> manejadorError;
std::atomic<int> enCurso { 0 };
// Workers that switch the busy indicator (all but the background ones).
std::atomic<int> ocupados { 0 };

void ReportarError(const QString& mensaje)
{
    std::function<void(const QString&)> manejador;
    {
        QMutexLocker bloqueo(&mutexGanchos);
        manejador = manejadorError;
    }
    if (manejador)
        manejador(mensaje);
    else
        qWarning().noquote() << mensaje;
}

// Runs `accion`, turning any exception into a report.
void Protegido(const std::function<void()>& accion)
{
    try {
        accion();
    } catch (const std::exception& e) {
        ReportarError(MensajeDe(e));
    } catch (...) {
        ReportarError(QStringLiteral("Excepción desconocida en un hilo de trabajo"));
    }
}

// On the main thread: counts a worker in (+1) or out (-1); one that shows the busy indicator
// switches it when the count of such workers leaves or reaches zero.
void Contar(int cambio, bool ocupa)
{
    enCurso.fetch_add(cambio);
    if (!ocupa)
        return;
    const int despues = ocupados.fetch_add(cambio) + cambio;
    if (despues == (cambio > 0 ? 1 : 0)) {
        std::function<void(bool)> indicador;
        {
            QMutexLocker bloqueo(&mutexGanchos);
            indicador = indicadorOcupado;
        }
        if (indicador)
            Protegido([&] { indicador(despues > 0); });
    }
}

void CorrerTrabajo(std::function<void()> trabajo, bool ocupa)
{
    Protegido(trabajo);
    trabajo = nullptr; // release what the work captured before the worker counts out
    EjecutarEnHiloPrincipal([ocupa] { Contar(-1, ocupa); });
}

void Iniciar(std::function<void()> trabajo, bool ocupa)
{
    EjecutarEnHiloPrincipal([ocupa] { Contar(+1, ocupa); });
    try {
        std::thread(CorrerTrabajo, std::move(trabajo), ocupa).detach();
    } catch (...) {
        EjecutarEnHiloPrincipal([ocupa] { Contar(-1, ocupa); });
        throw;
    }
}

}

void IniciarTrabajador(std::function<void()> trabajo)
{
    Iniciar(std::move(trabajo), true);
}

void IniciarTrabajadorDeFondo(std::function<void()> trabajo)
{
    Iniciar(std::move(trabajo), false);
}

int TrabajadoresEnCurso()
{
    return enCurso.load();
}

void EstablecerIndicadorOcupado(std::function<void(bool)> indicador)
{
    QMutexLocker bloqueo(&mutexGanchos);
    indicadorOcupado = std::move(indicador);
}

void EstablecerManejadorErrorTrabajador(std::function<void(const QString&)> manejador)
{
    QMutexLocker bloqueo(&mutexGanchos);
    manejadorError = std::move(manejador);
}

bool EsperarTrabajadores(int milisegundos)
{
    const QDeadlineTimer limite(milisegundos);
    while (enCurso.load() > 0 && !limite.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return enCurso.load() == 0;
}
