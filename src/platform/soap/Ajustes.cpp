#include "platform/soap/Ajustes.h"

#include <array>
#include <mutex>

namespace soap {

namespace {

    std::mutex candado;
    std::array<QString, 3> direcciones;
    TiemposEspera tiemposActuales;
    qint64 limiteRespuesta = LimiteRespuestaPredeterminado;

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
    limiteRespuesta = bytes;
}

qint64 LimiteRespuesta()
{
    const std::lock_guard<std::mutex> bloqueo(candado);
    return limiteRespuesta;
}

}
