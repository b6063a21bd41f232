/*
 * Returns the system time unless a valid moment has been fixed; a mutex lets threads read and fix
 * it concurrently.
 */
#include "sync/RelojSincronizacion.h"

#include <mutex>

namespace {

std::mutex cerrojo;
QDateTime fijo;

}

QDateTime AhoraSincronizacion()
{
    const std::lock_guard bloqueo(cerrojo);
    return fijo.isValid() ? fijo : QDateTime::currentDateTime();
}

void FijarRelojSincronizacion(const QDateTime& Momento)
{
    const std::lock_guard bloqueo(cerrojo);
    fijo = Momento;
}
