/*
 * Finds the preset payment type in two steps: the current user leads to a register number, and
 * that number leads to the type.
 */
#include "screens/TipoPagoCaja.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

std::optional<ETipoPago> ObtenerTipoPagoDefaultCaja()
{
    // Both queries run inside this block, so a failure in either one ends in the same message, log
    // entry and empty result.
    try {
        TConsulta caja(
            DatosBrivalaVR(), "SELECT NumeroCaja FROM IdsConfiguracion WHERE Usuario = :Usuario");
        caja.ParamByName("Usuario").SetAsString(UsuarioActual());
        caja.Open();
        TConsulta tipo(DatosBrivalaVR(),
            "SELECT IdTipoPagoDef FROM IdsInformacionVendedor WHERE Caja = :PCaja");
        // The register number is passed on as text, and the first query must already be open to
        // supply it.
        tipo.ParamByName("PCaja").SetAsString(caja.FieldByName("NumeroCaja").AsString());
        tipo.Open();
        switch (tipo.FieldByName("IdTipoPagoDef").AsInteger()) {
        case 1:
            return ETipoPago::Credito;
        case 2:
            return ETipoPago::Contado;
        default:
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error obtener métodos pago : " + MensajeDe(e);
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
        return std::nullopt;
    }
}
