#include "core/AvanceDescarga.h"

#include "core/GanchosVentana.h"
#include "core/database/CDGenerales.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/ui/HiloPrincipal.h"

#include <atomic>
#include <mutex>

namespace {

std::atomic<int> fallas { 0 };

// The newest progress not yet shown; one hand-off to the main thread at a time carries it.
struct TAvancePendiente {
    std::mutex cerrojo;
    int indice = 0;
    int total = 0;
    QString tabla;
    bool enCamino = false;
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
        if (p.enCamino)
            return;
        p.enCamino = true;
    }
    PublicarEnHiloPrincipal(MostrarPendiente);
}
