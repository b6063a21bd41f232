#pragma once

#include "platform/soap/Ajustes.h"

// While it lives, every reply is read within `bytes` of reading budget; the usual budget comes
// back at its end.
class TPresupuestoLecturaPrueba {
public:
    explicit TPresupuestoLecturaPrueba(qint64 bytes) { soap::EstablecerPresupuestoLectura(bytes); }
    ~TPresupuestoLecturaPrueba()
    {
        soap::EstablecerPresupuestoLectura(soap::PresupuestoLecturaPredeterminado);
    }
    TPresupuestoLecturaPrueba(const TPresupuestoLecturaPrueba&) = delete;
    TPresupuestoLecturaPrueba& operator=(const TPresupuestoLecturaPrueba&) = delete;
};
