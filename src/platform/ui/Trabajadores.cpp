#include "platform/ui/Trabajadores.h"

#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/TrabajoOcupado.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QtDebug>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace {

QMutex mutexGanchos;
std::function<void(bool)> indicadorOcupado;
std::function<void(const QString&)> manejadorError;
std::atomic<int> enCurso { 0 };
// Workers that switch the busy indicator (all but the background ones).
std::atomic<int> ocupados { 0 };
// Of those, the ones the busy overlay offers to cancel.
std::atomic<int> cancelables { 0 };

// What waits for the busy workers to end (main thread).
std::vector<std::function<void()>> alTerminar;

enum class EClase { Ocupa, DeFondo, Cancelable };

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

void AvisarIndicador(bool activo)
{
    std::function<void(bool)> indicador;
    {
        QMutexLocker bloqueo(&mutexGanchos);
        indicador = indicadorOcupado;
    }
    if (indicador)
        Protegido([&] { indicador(activo); });
}

// On the main thread: counts a worker in (+1) or out (-1). The busy indicator is told when the
// count of workers that show it leaves or reaches zero, and whenever a cancellable one comes or
// goes, so that the overlay offers to cancel exactly while one runs.
void Contar(int cambio, EClase clase)
{
    enCurso.fetch_add(cambio);
    if (clase == EClase::DeFondo)
        return;
    if (clase == EClase::Cancelable)
        cancelables.fetch_add(cambio);
    const int despues = ocupados.fetch_add(cambio) + cambio;
    if (clase == EClase::Cancelable || despues == (cambio > 0 ? 1 : 0))
        AvisarIndicador(despues > 0);
    if (despues == 0)
        for (const std::function<void()>& accion : std::exchange(alTerminar, {}))
            Protegido(accion);
}

void CorrerTrabajo(std::function<void()> trabajo, EClase clase)
{
    Protegido(trabajo);
    trabajo = nullptr; // release what the work captured before the worker counts out
    EjecutarEnHiloPrincipal([clase] { Contar(-1, clase); });
}

void Iniciar(std::function<void()> trabajo, EClase clase)
{
    EjecutarEnHiloPrincipal([clase] { Contar(+1, clase); });
    try {
        std::thread(CorrerTrabajo, std::move(trabajo), clase).detach();
    } catch (...) {
        EjecutarEnHiloPrincipal([clase] { Contar(-1, clase); });
        throw;
    }
}

}

void IniciarTrabajador(std::function<void()> trabajo)
{
    Iniciar(std::move(trabajo), EClase::Ocupa);
}

void IniciarTrabajadorDeFondo(std::function<void()> trabajo)
{
    Iniciar(std::move(trabajo), EClase::DeFondo);
}

void IniciarTrabajadorCancelable(std::function<void()> trabajo)
{
    Iniciar(std::move(trabajo), EClase::Cancelable);
}

bool HayTrabajoCancelable()
{
    return cancelables.load() > 0;
}

int TrabajadoresEnCurso()
{
    return enCurso.load();
}

bool HayTrabajoOcupado()
{
    return ocupados.load() > 0;
}

void CuandoSinTrabajo(std::function<void()> accion)
{
    if (!HayTrabajoOcupado())
        Protegido(accion);
    else
        alTerminar.push_back(std::move(accion));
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
