/*
 * Keeps one process-wide copy of the service credentials behind a mutex. Readers get a copy taken
 * under the lock, so the three texts come from the same update and never from a half-written one.
 */
#include "services/Credenciales.h"

#include "platform/rtl/Texto.h"

#include <mutex>

namespace {

std::mutex candado;
CredencialesServicio actuales;

}

void EstablecerCredencialesServicio(const CredencialesServicio& credenciales)
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    actuales = credenciales;
}

CredencialesServicio CredencialesServicioTalCual()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    return actuales;
}

CredencialesServicio CredencialesServicioRecortadas()
{
    // The lock is already released here; holding it around this call would deadlock, as the mutex
    // is not recursive.
    const CredencialesServicio c = CredencialesServicioTalCual();
    return { Trim(c.EditLicencia), Trim(c.EditUsuario), Trim(c.EditPass) };
}
