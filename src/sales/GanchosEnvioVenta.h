#pragma once

#include <functional>

// The reconciliation of the local sales with the central orders, run after a sale's upload.
// Filled by the synchronisation when it is built; until then the call does nothing.
inline std::function<void()> GanchoActualizarVentasDesconectado;

inline void ActualizarVentasDesconectado()
{
    if (GanchoActualizarVentasDesconectado)
        GanchoActualizarVentasDesconectado();
}
