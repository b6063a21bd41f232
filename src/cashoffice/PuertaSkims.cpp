#include "cashoffice/PuertaSkims.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/settings/ContextoVenta.h"
#include "app/unidadTovanel.h"
#include "platform/rtl/Errores.h"

void RevisarCajaAntesDeVender()
{
    try {
        CDConfiguracion::ValidarImporteMaximoATenerEnCaja();
        if (CajaExcedida || !frmTovanel->ValidarAbrirCaja())
            frmTovanel->AbrirModalDeposito();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            NombreClase(e) + " Error al validar el efectivo en caja: " + MensajeDe(e));
    }
}
