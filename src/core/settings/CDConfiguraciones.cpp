/*
 * Reads typed per-company settings through the shared setting readers and uses one of them to gate
 * the stock check of product variants. The getters differ in how they treat the value (flag, exact
 * 1 or number) and in whether the company comes from the session or from the caller. Stock itself
 * is not queried here: it arrives in rows or through a callback.
 */
#include "core/settings/CDConfiguraciones.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/settings/ValorConfiguracion.h"
#include "platform/rtl/Errores.h"

#include <algorithm>

namespace CDConfiguraciones {

bool ObtenerSolicitarAutorizacionRetirosDepositos()
{
    return BanderaConfiguracion(ClaveAutorizacionRetirosDepositos, Sesion().IdEmpresaActual());
}

double ObtenerMasPorcentajeCostoProductoParaVenta()
{
    const std::optional<TValor> valor
        = ValorConfiguracion("MasPorcentajeCostoProductoParaVenta", Sesion().IdEmpresaActual());
    return valor ? valor->AsFloat() : 0;
}

bool ObtenerValidacionCostoProductoPorMargenUtilidad()
{
    return UnoConfiguracion("ValidacionCostoProductoPorMargenUtilidad", Sesion().IdEmpresaActual());
}

bool ObtenerSolicitarAutorizacionEliminarProductoDeVenta()
{
    return BanderaConfiguracion(
        "SolicitarAutorizacionEliminarProductoDeVenta", Sesion().IdEmpresaActual());
}

bool ObtenerTodosLosProductosEnCONTPAQiTienenIVA(int IdEmpresa)
{
    try {
        return BanderaConfiguracion("TodosLosProductosEnCONTPAQiTienenIVA", IdEmpresa);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener todos los productos en CONTPAQi tienen IVA. "
                               "LNConfiguraciones.ObtenerTodosLosProductosEnCONTPAQiTienenIVA: "
            + MensajeDe(e));
        return false;
    }
}

bool ValidarExistenciaCaracteristica(const QString& IdCaracteristica, double Cantidad,
    const std::vector<TFilaCaracteristica>& Filas,
    const std::function<double(const QString&)>& Existencia)
{
    // With the check off, the `Existencia` callback is never called.
    if (!ValidarExistenciaConfigurada(Sesion().IdEmpresaActual(), false))
        return true;
    // Clamping matters for a quantity of 0: stock -3 counts as 0 and 0 >= 0 passes.
    if (!IdCaracteristica.isEmpty())
        return std::max(Existencia(IdCaracteristica), 0.0) >= Cantidad;
    // Stock 2 with quantity 3 fails; stock -1 with quantity 0 is skipped. An empty list passes.
    return std::none_of(Filas.begin(), Filas.end(), [](const TFilaCaracteristica& fila) {
        return fila.Cantidad > 0 && fila.Existencia < fila.Cantidad;
    });
}

}
