#pragma once

#include "entities/EPaquete.h"
#include "entities/EPaqueteDetalle.h"

#include <QString>

// The package being added to a sale, from its look-up until its lines are built; the choice
// modal records the cashier's choices in its components. Main thread only.
inline TPaquete PaqueteActual;
inline APaqueteDetalle DetallesPaqueteActual;
// Errors of the last component look-up; empty when every component passed.
inline QString ErroresPaquete;
// The component shown in the choice modal, -1 when none.
inline int IndiceDetallePaquete = -1;

// Forgets the package being added and its components.
inline void OlvidarPaqueteActual()
{
    PaqueteActual = PaqueteVacio();
    DetallesPaqueteActual.clear();
    IndiceDetallePaquete = -1;
}
