#include "core/AvanceDescarga.h"

#include "core/GanchosVentana.h"
#include "core/database/CDGenerales.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/ui/HiloPrincipal.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

namespace {

using Reloj = std::chrono::steady_clock;

std::atomic<int> fallas { 0 };

// A count waits this long after the one shown before it: a row's work is often shorter than
// drawing its count.
constexpr Reloj::duration IntervaloAvance = std::chrono::milliseconds(100);

// The newest progress not yet shown; one hand-off to the main thread at a time carries it.
struct TAvancePendiente {
    std::mutex cerrojo;
    int indice = 0;
    int total = 0;
    QString tabla;
    bool enCamino = false;
    std::optional<Reloj::time_point> mostrado; // when a count was last handed off; none after
                                               // a bar starts
};

TAvancePendiente& Pendiente()
{
    static TAvancePendiente pendiente;
    return pendiente;
}

void MostrarPendiente()
{
    TAvancePendiente& p = Pendiente();
    std::unique_lock cerrojo(p.cerrojo);
    const int indice = p.indice;
    const int total = p.total;
    const QString tabla = p.tabla;
    p.enCamino = false;
    cerrojo.unlock();
    GanchosVentana().MoverBarraSincronizacion(indice);
    CDGenerales::MostrarAvanceSincronizacion(indice, tabla, total);
}

}

void LimpiarErrorDescarga()
{
    EjecutarEnHiloPrincipal([] { EstadoSincronizacion().EmpezarDescarga(); });
}

void MarcarErrorDescarga()
{
    ++fallas;
    EjecutarEnHiloPrincipal([] { EstadoSincronizacion().FallarDescarga(); });
}

void MarcarFilaFallida()
{
    EjecutarEnHiloPrincipal([] { EstadoSincronizacion().FallarDescarga(); });
}

int FallasDescarga()
{
    return fallas;
}

void IniciarAvanceDescarga(const QString& Mensaje, int Maximo)
{
    {
        TAvancePendiente& p = Pendiente();
        const std::lock_guard cerrojo(p.cerrojo);
        p.mostrado.reset();
    }
    EjecutarEnHiloPrincipal([&] {
        GanchosVentana().MostrarMensajeSincronizacion(Mensaje);
        GanchosVentana().IniciarBarraSincronizacion(Maximo);
    });
}

void MoverAvanceDescarga(int Valor)
{
    EjecutarEnHiloPrincipal([&] { GanchosVentana().MoverBarraSincronizacion(Valor); });
}

void AvisarAvanceDescarga(int Indice, const QString& Tabla, int Total)
{
    TAvancePendiente& p = Pendiente();
    {
        const std::lock_guard cerrojo(p.cerrojo);
        p.indice = Indice;
        p.total = Total;
        p.tabla = Tabla;
        const Reloj::time_point ahora = Reloj::now();
        if (p.enCamino || (p.mostrado && ahora - *p.mostrado < IntervaloAvance))
            return;
        p.enCamino = true;
        p.mostrado = ahora;
    }
    PublicarEnHiloPrincipal(MostrarPendiente);
}
