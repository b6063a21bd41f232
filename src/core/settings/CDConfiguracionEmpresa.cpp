/*
 * Answers four settings of a company by passing a fixed key and a company id to the shared setting
 * readers. Three getters take the id from the session on each call.
 * ObtenerCambioPrecioProductoUnitario takes it from its caller and is the one that turns an
 * exception into false.
 */
#include "core/settings/CDConfiguracionEmpresa.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/settings/ValorConfiguracion.h"
#include "platform/rtl/Errores.h"

namespace CDConfiguracion {

bool ObtenerValidacionCostoProductoParaVenta()
{
    return UnoConfiguracion("ValidacionCostoProductoParaVenta", Sesion().IdEmpresaActual());
}

bool ObtenerCambioPrecioProductoUnitario(int IdEmpresa)
{
    try {
        return BanderaConfiguracion("CambioPrecioProductoUnitario", IdEmpresa);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener configuracion CambioPrecioProductoUnitario. "
                               "LNConfiguracion.ObtenerCambioPrecioProductoUnitario: "
            + MensajeDe(e));
        return false;
    }
}

QString ObtenerMensajeRetirosMaximoEnCaja()
{
    const std::optional<TValor> valor
        = ValorConfiguracion("MensajeRetirosMaximoEnCaja", Sesion().IdEmpresaActual());
    return valor ? valor->AsString() : QString();
}

bool ObtenerPermitirPagarVentaConDetalleEn0()
{
    const std::optional<TValor> valor
        = ValorConfiguracion("PermitirPagarVentaConDetalleEn0", Sesion().IdEmpresaActual());
    // The comparison is on text, so "01" or "true" gives false just as a missing value does.
    return valor && valor->AsString() == "1";
}

}
