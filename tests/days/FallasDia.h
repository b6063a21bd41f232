#pragma once

#include "fakes/FakeCentral.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <random>

// The faults of a long day on the link to the central service, drawn from a seed: a call
// dropped before the service keeps it, a reply lost (the connection closes after the service
// kept the call) or cut halfway, and the till killed with SIGKILL once the service kept a call.
// Each call meets at most one fault.
class FallasDia {
public:
    FallasDia(FakeCentral& Central, quint32 Semilla);

    // The till's process, killed by a fault; 0 none.
    void Caja(qint64 Pid) { pid_ = Pid; }
    void Activar(bool Activas) { activas_ = Activas; }
    // Calls of that operation meet no fault from now on.
    void Respetar(const QString& Operacion) { respetadas_.append(Operacion); }
    // A number in [Desde, Hasta] from the day's draws.
    int Entre(int Desde, int Hasta);
    // Called on the service's thread with every call as it arrives, before its fault is drawn.
    void AlLlegar(std::function<void(const PeticionRecibida&)> Llegada) { llegada_ = Llegada; }
    // Called with every handled call whose reply goes out whole to a till still alive.
    void AlEntregar(std::function<void(const PeticionRecibida&)> Entrega) { entrega_ = Entrega; }

    int Caidas() const { return caidas_; }
    int Perdidas() const { return perdidas_; }
    int Cortadas() const { return cortadas_; }
    int Muertes() const { return muertes_; }
    // "12 caídas, 9 perdidas, 11 cortadas, 4 muertes en una llamada".
    QString Resumen() const;

private:
    enum class Falla { Ninguna, Caida, Perdida, Cortada, Muerte };
    bool Llega(const PeticionRecibida& Peticion, bool Atendida);
    void Estropear(const PeticionRecibida& Peticion, RespuestaFake& Respuesta);
    Falla Sortear();

    std::mutex candado_;
    std::mt19937 azar_;
    std::atomic<qint64> pid_ { 0 };
    std::atomic<bool> activas_ { false };
    // The fault drawn for the call being handled, applied to its reply.
    thread_local static Falla pendiente_;
    QStringList respetadas_;
    std::function<void(const PeticionRecibida&)> llegada_;
    std::function<void(const PeticionRecibida&)> entrega_;
    std::atomic<int> caidas_ { 0 };
    std::atomic<int> perdidas_ { 0 };
    std::atomic<int> cortadas_ { 0 };
    std::atomic<int> muertes_ { 0 };
};
