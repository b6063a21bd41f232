/*
 * Holds the settings of the service calls in variables of the process behind one mutex. Readers
 * get copies, so a value already obtained does not change when a setter runs later.
 */
#include "platform/soap/Ajustes.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace soap {

namespace {

    std::mutex candado;
    // One slot for each value of Base, which serves as the index; a new value needs a larger
    // array.
    std::array<QString, 3> direcciones;
    TiemposEspera tiemposActuales;
    qint64 limiteRespuesta = LimiteRespuestaPredeterminado;
    qint64 presupuestoLectura = PresupuestoLecturaPredeterminado;

}

void EstablecerDireccionBase(Base base, const QString& direccion)
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    direcciones[std::size_t(base)] = direccion;
}

QString DireccionBase(Base base)
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    return direcciones[std::size_t(base)];
}

void EstablecerTiemposEspera(const TiemposEspera& tiempos)
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    tiemposActuales = tiempos;
}

TiemposEspera TiemposEsperaActuales()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    return tiemposActuales;
}

void EstablecerLimiteRespuesta(qint64 bytes)
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    limiteRespuesta = std::clamp<qint64>(bytes, 1, LimiteRespuestaMaximo);
}

qint64 LimiteRespuesta()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    return limiteRespuesta;
}

void EstablecerPresupuestoLectura(qint64 bytes)
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    // Only the lower end is bounded: a negative budget becomes 0, and there is no ceiling as there
    // is for the reply limit.
    presupuestoLectura = std::max<qint64>(bytes, 0);
}

qint64 PresupuestoLectura()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    return presupuestoLectura;
}

}
