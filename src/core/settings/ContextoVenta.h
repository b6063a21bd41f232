#pragma once

#include "platform/db/Consulta.h"

#include <QStringList>

// The sale context of the signed-in user, computed from the local tables: his sale and returns
// registers and their series and folios. "The user" is the one of the log-in page.

// The automatic synchronisation interval, loaded by CargaMetodosDeImpresion.
inline qint64 IntervaloSincronizacionMs = 0;

namespace CDConfiguracion {

// The user's sale register (NumeroCaja of his row) in the current company becomes the session's
// (Sesion().CajaVenta(), with IdCajaActual and IdAlmacenActual); the empty register without one.
// Errors are shown and logged.
void ObtenerSerieFolioVenta();
// The returns register of the user's row in the current company becomes the session's
// (Sesion().CajaDevolucion(); the empty register without one), so the returns upload finds its
// returns without a returns page being opened.
void ObtenerCajaDevolucion();

// Those columns of the first IdsInformacionVendedor row named as the user's sale register
// (Tipo 1, NumeroCaja of his row) or return register (other, NumeroCajaDevolucion); empty
// without one. Database errors reach the caller.
TConsulta RegistroCajaDelUsuario(int Tipo, const char* Columnas);

// Whether the user's sale register (Tipo 1) or return register (other) uses series and folios:
// true unless its UsaSerieFolio is "0" (also true without a register). Database errors reach the
// caller.
bool ValidarUsaSerieFolio(int Tipo);

}
