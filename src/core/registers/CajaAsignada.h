#pragma once

#include <QString>

// Whether the station holds a sale register assigned to the user `Usuario` (normalised): the
// settings page offers him branches and registers only then. A user set up through a seller
// whose registers are all assigned to other users signs in with nothing to choose.

// What he is told then: why, and what to ask for; empty when he has a register. Database errors
// reach the caller.
QString AvisoSinCajaAsignada(const QString& Usuario);
