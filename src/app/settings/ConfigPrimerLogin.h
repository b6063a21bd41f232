#pragma once

#include "app/settings/DatosConfiguracion.h"

// The choices kept by AlmacenarConfigPrimerLogin.
inline TDatosConfiguracion ConfigPrimerLogin;

namespace CDConfiguracion {

// Copies the page's choices into ConfigPrimerLogin (the combos' texts only when selected), on
// the main thread.
void AlmacenarConfigPrimerLogin();

// Selects the kept texts again and restores the kept values; a sale or return register no
// longer offered disables and empties its series and folio. With a sale register selected the
// payment-form list is refilled from its forms. Screen changes run on the main thread.
void CargarInfoPrimerLogin();

}
