/*
 * Passes a cancel request from one thread to the download run on another through state shared by
 * the whole process. TCorrida opens and closes the period in which Cancelar is accepted, and the
 * run calls Revisar between steps to turn the request into an exception.
 */
#include "sync/CancelacionDescarga.h"

#include "platform/soap/Transporte.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace CancelacionDescarga {

namespace {

    std::mutex candado;
    bool enCurso = false;
    std::unique_ptr<soap::TDetencionLlamadas> detencion;
    // Atomic because Revisar reads it without taking the lock.
    std::atomic<bool> cancelada { false };

}

TCorrida::TCorrida()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    enCurso = true;
    cancelada = false;
}

TCorrida::~TCorrida()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    enCurso = false;
    cancelada = false;
    detencion.reset();
}

bool Cancelar()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    if (!enCurso || detencion)
        return false;
    detencion = std::make_unique<soap::TDetencionLlamadas>();
    cancelada = true;
    return true;
}

ECancelada::ECancelada()
    : std::runtime_error("Se canceló la sincronización; no se guardó nada de ella.")
{
}

void Revisar()
{
    if (cancelada)
        throw ECancelada();
}

}
