#pragma once

#include "core/login/ValidacionIngreso.h"

// The sign-in sequence.
namespace CDConfiguracion {

// The credential check of the sign-in: True after an offline sign-in; otherwise asks the
// security service with the credentials as typed, True when it answers success with a true
// value. A refusal carries the service's reason, or the connection text when the call failed
// (logged).
TValidacionIngreso ValidarAccesoUsuario();

// The screen the user lands on after signing in (run on the sign-in worker): the settings page
// while his branch, register or sale permission is missing, otherwise the sale page once the
// register's series and folio are in order. Fetches the permissions when none are stored.
// Errors are logged and shown.
void ValidaConfiguracion();

}
