#pragma once

#include "platform/soap/Ajustes.h"

// The service calls' time-outs set for the life of the object; the earlier ones come back after.
class TiemposPrueba {
public:
    explicit TiemposPrueba(const soap::TiemposEspera& tiempos)
        : antes_(soap::TiemposEsperaActuales())
    {
        soap::EstablecerTiemposEspera(tiempos);
    }
    ~TiemposPrueba() { soap::EstablecerTiemposEspera(antes_); }
    TiemposPrueba(const TiemposPrueba&) = delete;
    TiemposPrueba& operator=(const TiemposPrueba&) = delete;

private:
    soap::TiemposEspera antes_;
};
