#pragma once

#include "platform/soap/Ajustes.h"
#include "platform/soap/Llamada.h"

#include <span>

namespace soap {

// The static description of a service unit: its name, its interface (port) name, its endpoint
// file under one of the base addresses, and every operation of the interface in slot order.
struct Servicio {
    const char* nombre;
    const char* interfaz;
    const char* archivo;
    Base base;
    std::span<const char* const> operaciones;
};

// The destination of a new proxy: base address followed by the endpoint file (no separator
// added; an empty base leaves the bare file name, which fails like a connection failure) and
// the current time-outs.
Destino DestinoDe(const Servicio& servicio);

}
