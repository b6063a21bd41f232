#pragma once

#include "core/settings/DatosConfiguracion.h"
#include "entities/ECaja.h"

namespace CDConfiguracion {

// Stores the page in the signed-in user's row of IdsConfiguracion, replaces the station's
// payment-form catalogue and, when it changed, gives the chosen sale register its scale address:
// all in one transaction, every value bound, no other user's row touched. The heading lines and
// observations are written only for the delivery-note method. Errors reach the caller with
// nothing stored.
void GuardarConfiguracion(const TDatosConfiguracion& Datos, const TCaja& CajaVenta);

// The printing-method text stored for the page's two check boxes ("Ticket", "Remisión" or both
// joined by ", ").
QString TextoTipoImpresion(bool Ticket, bool Remision);

}
