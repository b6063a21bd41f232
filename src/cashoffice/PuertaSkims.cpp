#include "cashoffice/PuertaSkims.h"

#include "app/Logs.h"
#include "app/Sesion.h"
#include "app/settings/ContextoVenta.h"
#include "app/settings/ImporteEnCaja.h"
#include "cashoffice/Cajon.h"
#include "cashoffice/LNTurnos.h"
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
        CDConfiguracion::ValidarImporteMaximoATenerEnCaja();
        if (Cajon().CajaExcedida() || !ValidarAbrirCaja())
            GanchosPuertaSkims().AbrirModalDeposito();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            NombreClase(e) + " Error al validar el efectivo en caja: " + MensajeDe(e));
    }
}
