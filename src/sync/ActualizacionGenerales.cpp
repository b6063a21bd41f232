/*
 * Runs a fixed sequence of catalogue downloads once for each stored company. DescargasPorEmpresa
 * holds the sequence as data, and ActualizarGeneralesCon walks it, with the companies in the outer
 * loop and the downloads in the inner one. ActualizarGenerales only joins the two, so the loop can
 * also run with another list. Errors end in a message and a log entry here and do not reach the
 * caller.
 */
#include "sync/ActualizacionGenerales.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/LNConversionesUnidadesMedida.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNUnidadesMedida.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "products/LNConfiguracionesBascula.h"
#include "products/LNExistenciaCapas.h"
#include "products/LNExistenciaCaracteristicas.h"
#include "products/LNPaquetes.h"
#include "products/LNPaquetesImpuestos.h"
#include "products/LNProductos.h"
#include "products/LNProductosCaracteristicas.h"
#include "sales/LNPromociones.h"
#include "sales/LNPromocionesAplica.h"

namespace {

// A per-company download whose result the sequence does not read.
template <class R> std::function<void(int)> Por(R (*descargar)(int))
{
    // Captures the plain function pointer by value, so the wrapper stays valid after Por returns.
    // Whatever the download returns is dropped; only an exception can stop the sequence.
    return [descargar](int IdEmpresa) { descargar(IdEmpresa); };
}

}

namespace CDGenerales {

// The list is built on the first call and the same object is returned from then on, so the
// reference stays valid for the rest of the program. The order of the entries is the order of
// execution.
const std::vector<TDescargaPorEmpresa>& DescargasPorEmpresa()
{
    // Entries without a download are skipped until it is built.
    static const std::vector<TDescargaPorEmpresa> descargas = {
        { "LNProductos.ActualizarProductosCapas", Por(LNProductos::ActualizarProductosCapas) },
        { "LNExistenciaCapas.ActualizarExistenciaCapas",
            Por(LNExistenciaCapas::ActualizarExistenciaCapas) },
        { "LNProductosCaracteristicas.ActualizarProductosCaracteristicas",
            LNProductosCaracteristicas::ActualizarProductosCaracteristicas },
        { "LNExistenciaCaracteristicas.ActualizarExistenciaCaracteristicas",
            LNExistenciaCaracteristicas::ActualizarExistenciaCaracteristicas },
        { "LNPaquetes.ActualizarPaquetes", LNPaquetes::ActualizarPaquetes },
        { "LNPromociones.ActualizarPromociones", Por(LNPromociones::ActualizarPromociones) },
        { "LNPromocionesAplica.ActualizarPromocionesAplica",
            Por(LNPromocionesAplica::ActualizarPromocionesAplica) },
        { "LNUnidadesMedida.ActualizarUnidadesDeMedida",
            Por(LNUnidadesMedida::ActualizarUnidadesDeMedida) },
        { "LNConversionesUnidadesMedida.ActualizarConversionesUnidadesMedida",
            Por(LNConversionesUnidadesMedida::ActualizarConversionesUnidadesMedida) },
        { "LNEmpresas.ActualizarEmpresasExtras", &LNEmpresas::ActualizarEmpresasExtras },
        { "LNPaquetesImpuestos.ActualizarPaquetesImpuestos",
            LNPaquetesImpuestos::ActualizarPaquetesImpuestos },
        { "LNEmpresas.ActualizarEmpesasImpuestos", &LNEmpresas::ActualizarEmpesasImpuestos },
        { "LNConfiguracionesBascula.ActualizarConfiguracionesBasculas",
            LNConfiguracionesBascula::ActualizarConfiguracionesBasculas },
    };
    return descargas;
}

void ActualizarGenerales()
{
    ActualizarGeneralesCon(DescargasPorEmpresa());
}

void ActualizarGeneralesCon(const std::vector<TDescargaPorEmpresa>& Descargas)
{
    // One try covers both loops, so an error skips more than its own download. With companies 1
    // and 2, a failure in the third download of company 1 leaves out the rest of company 1 and all
    // of company 2. With no stored companies nothing runs and no message appears.
    try {
        for (const int empresa : CDEmpresas::ObtenerIdsEmpresasGuardadas())
            for (const TDescargaPorEmpresa& descarga : Descargas)
                if (descarga.Descargar)
                    descarga.Descargar(empresa);
    } catch (const std::exception& e) {
        // The exception is not thrown again: the caller gets a normal return, and what earlier
        // downloads wrote is not undone here.
        ShowMessage(MensajeDe(e));
        EscribirLogExcepciones("Error: " + MensajeDe(e));
    }
}

}
