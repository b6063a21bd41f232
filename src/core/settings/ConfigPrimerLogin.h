#pragma once

#include "core/settings/DatosConfiguracion.h"

namespace CDConfiguracion {

// The page's choices (the combos' texts only when selected), read on the main thread.
TDatosConfiguracion AlmacenarConfigPrimerLogin();

// Selects the texts of `Elecciones` again and restores its values; a sale or return register no
// longer offered disables and empties its series and folio. With a sale register selected the
// payment-form list is refilled from its forms. Screen changes run on the main thread.
void CargarInfoPrimerLogin(const TDatosConfiguracion& Elecciones);

}
