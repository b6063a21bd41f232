/*
 * Implements the cash gate, with the drawer object Cajon() carrying the limit state and the loaded
 * shift between its steps.
 */
#include "cashoffice/PuertaSkims.h"

#include "cashoffice/Cajon.h"
#include "cashoffice/ImporteEnCaja.h"
#include "cashoffice/LNTurnos.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/settings/ContextoVenta.h"
#include "platform/rtl/Errores.h"

bool ValidarAbrirCaja()
{
    Cajon().CargarTurno(LNTurnos::ObtenerTurnoAbiertoPorIdCaja(Sesion().IdCajaActual()));
    return Cajon().TurnoActual().IdTurno > 0;
}

TGanchosPuertaSkims& GanchosPuertaSkims()
{
    static TGanchosPuertaSkims ganchos;
    return ganchos;
}

void RevisarCajaAntesDeVender()
{
    try {
        // Must come before CajaExcedida is read below, so that the answer reflects this check.
        CDConfiguracion::ValidarImporteMaximoATenerEnCaja();
        // An exceeded drawer settles the test, and the shift is then not reloaded.
        if (Cajon().CajaExcedida() || !ValidarAbrirCaja())
            GanchosPuertaSkims().AbrirModalDeposito();
    } catch (const std::exception& e) {
        // A failed check is logged and goes no further, so the caller carries on.
        EscribirLogExcepciones(
            NombreClase(e) + " Error al validar el efectivo en caja: " + MensajeDe(e));
    }
}
