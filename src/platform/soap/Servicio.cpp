/*
 * Gathers a proxy's address, time-outs and reply limit at call time.
 */
#include "platform/soap/Servicio.h"

namespace soap {

Destino DestinoDe(const Servicio& servicio)
{
    return { DireccionBase(servicio.base) + QString::fromUtf8(servicio.archivo),
        TiemposEsperaActuales(), LimiteRespuesta() };
}

}
