#pragma once

#include "cashoffice/VentanaCorte.h"

// Stored cash cuts (IdsCortesEncabezado) as the next cut sees them.
namespace CDCorteCaja {

// The date of the current register's newest cut (its FechaHoraAplicaCorte), or 01/01/1900
// 00:00:00 when the register has none. Database and date-text errors reach the caller.
QDateTime ObtenerFechaUltimoCorte();

// The window of a cut of the current company, register and warehouse accepted now: from the
// last cut's date to the clock's now, read once, with the signed-in user's returns register and
// the newest movement and skim stored so far. Errors reach the caller.
TVentanaCorte VentanaCorteActual();

}
