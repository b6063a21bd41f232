#include "FallasDia.h"

#include <csignal>
#include <sys/types.h>

thread_local FallasDia::Falla FallasDia::pendiente_ = FallasDia::Falla::Ninguna;

FallasDia::FallasDia(FakeCentral& Central, quint32 Semilla)
    : azar_(Semilla)
{
    Central.Vigilar(
        [this](const PeticionRecibida& p, bool atendida) { return Llega(p, atendida); });
    Central.Estropear([this](const PeticionRecibida& p, RespuestaFake& r) { Estropear(p, r); });
}

int FallasDia::Entre(int Desde, int Hasta)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    return std::uniform_int_distribution<int>(Desde, Hasta)(azar_);
}

// One call in twelve meets a fault: a third of them dropped, lost and cut each, and one in
// ten of them kills the till instead.
FallasDia::Falla FallasDia::Sortear()
{
    if (!activas_ || Entre(1, 12) > 1)
        return Falla::Ninguna;
    const int d = Entre(1, 30);
    if (d <= 3)
        return Falla::Muerte;
    return d <= 12 ? Falla::Caida : d <= 21 ? Falla::Perdida : Falla::Cortada;
}

bool FallasDia::Llega(const PeticionRecibida& Peticion, bool Atendida)
{
    if (!Atendida) {
        if (llegada_)
            llegada_(Peticion);
        pendiente_ = respetadas_.contains(Peticion.operacion) ? Falla::Ninguna : Sortear();
        if (pendiente_ != Falla::Caida)
            return true;
        pendiente_ = Falla::Ninguna;
        ++caidas_;
        return false;
    }
    // The fault stays drawn until the reply goes, so that a killed till is told nothing.
    if (pendiente_ == Falla::Muerte)
        if (const qint64 pid = pid_; pid > 0 && ::kill(pid_t(pid), SIGKILL) == 0)
            ++muertes_;
    return true;
}

void FallasDia::Estropear(const PeticionRecibida& Peticion, RespuestaFake& Respuesta)
{
    if (pendiente_ == Falla::Ninguna && !Respuesta.perdida && !Respuesta.cortada && entrega_)
        entrega_(Peticion);
    if (pendiente_ == Falla::Perdida) {
        Respuesta.perdida = true;
        ++perdidas_;
    } else if (pendiente_ == Falla::Cortada) {
        Respuesta.cortada = true;
        ++cortadas_;
    }
    pendiente_ = Falla::Ninguna;
}

QString FallasDia::Resumen() const
{
    return QStringLiteral("%1 caídas, %2 perdidas, %3 cortadas, %4 muertes en una llamada")
        .arg(caidas_.load())
        .arg(perdidas_.load())
        .arg(cortadas_.load())
        .arg(muertes_.load());
}
