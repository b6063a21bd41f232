/*
 * Builds the ordered list of downloads that the full synchronisation walks through. The downloads
 * take different parameters, so PasoSimple, PasoCompleta and PasoDesde adapt them to one
 * signature, the full flag plus the since stamp, and record in Argumentos which of the two the
 * download really uses. The runner calls Descargar alike for any slot, and reads Argumentos to
 * decide whether a failure holds the stamp back. The list is built once and its order is the order
 * of execution.
 */
#include "sync/PasosSincronizacion.h"

#include "cashoffice/LNConceptosSkims.h"
#include "cashoffice/LNUsuariosGerente.h"
#include "core/database/LNGenerales.h"
#include "core/login/LNPermisos.h"
#include "core/registers/LNInformacionVendedor.h"
#include "masterdata/CDEmpresas.h"
#include "masterdata/LNAlmacenes.h"
#include "masterdata/LNCategoriaClientes.h"
#include "masterdata/LNCategoriaPrecios.h"
#include "masterdata/LNCategoriasHorarios.h"
#include "masterdata/LNCategoriasProductos.h"
#include "masterdata/LNClientes.h"
#include "masterdata/LNEstatusClientes.h"
#include "masterdata/LNEstatusDevolucion.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/LNPaises.h"
#include "masterdata/LNRazonDevoluciones.h"
#include "masterdata/LNTiposCambios.h"
#include "masterdata/LNVendedores.h"
#include "masterdata/LNZonas.h"
#include "printing/LNConfiguracionTicket.h"
#include "products/LNProductos.h"
#include "sales/LNEstatusPedido.h"
#include "sales/LNFormasPago.h"
#include "sales/LNMetodosPago.h"
#include "sync/ActualizacionGenerales.h"
#include "sync/InformacionVendedorDescarga.h"
#include "sync/LNConfiguracionesDescarga.h"

#include <utility>

// Nombre is kept as a bare pointer, so it must outlive the slot; the list below passes string
// literals, which do.
TPasoSincronizacion PasoSimple(const char* Nombre, std::function<void()> Descarga)
{
    // The third member starts as an empty function, which is how the runner recognises a slot to
    // skip.
    TPasoSincronizacion paso { Nombre, TArgumentosPaso::Ninguno, {} };
    // The test is needed because the lambda itself is never empty: wrapping an empty Descarga
    // would give a slot that looks filled and throws std::bad_function_call when it runs. The
    // wrapper drops both the flag and the stamp.
    if (Descarga)
        paso.Descargar = [d = std::move(Descarga)](bool, const QDateTime&) { d(); };
    return paso;
}

// Passes the full flag on and drops the stamp. A failure in such a slot does not stop the
// last-synchronisation stamp from advancing.
TPasoSincronizacion PasoCompleta(const char* Nombre, std::function<void(bool)> Descarga)
{
    // As in PasoSimple, the slot starts empty and is filled below when there is a download to
    // wrap.
    TPasoSincronizacion paso { Nombre, TArgumentosPaso::Completa, {} };
    if (Descarga)
        paso.Descargar
            = [d = std::move(Descarga)](bool completa, const QDateTime&) { d(completa); };
    return paso;
}

// For downloads that ask for changes since a moment. Their Argumentos value matters to the runner:
// if the failure count rises during the slot, the stamp stays where it was and the same changes
// are requested next time.
TPasoSincronizacion PasoDesde(
    const char* Nombre, std::function<void(bool, const QDateTime&)> Descarga)
{
    // No wrapper and no emptiness test here: the signature is already the slot's own, so an empty
    // function moves in as an empty function.
    return { Nombre, TArgumentosPaso::CompletaYDesde, std::move(Descarga) };
}

// The reference stays valid until the program ends, and the list is constant, so callers can
// iterate over it without copying.
const std::vector<TPasoSincronizacion>& PasosSincronizacion()
{
    // Slots without a download are skipped until it is built.
    static const std::vector<TPasoSincronizacion> pasos = {
        PasoCompleta("LNConfiguraciones.InsertarDatosConfiguraciones",
            LNConfiguraciones::InsertarDatosConfiguraciones),
        PasoCompleta("LNAlmacenes.InsertarDatosAlmacenes", LNAlmacenes::InsertarDatosAlmacenes),
        PasoCompleta("LNEstatusDevolucion.InsertarDatosEstatusDevolucion",
            LNEstatusDevolucion::InsertarDatosEstatusDevolucion),
        PasoCompleta("LNRazonDevoluciones.InsertarDatosRazonDevoluciones",
            LNRazonDevoluciones::InsertarDatosRazonDevoluciones),
        PasoCompleta("LNPaises.InsertarDatosPaises", LNPaises::InsertarDatosPaises),
        PasoCompleta("LNEstatusClientes.InsertarDatosEstatusClientes",
            LNEstatusClientes::InsertarDatosEstatusClientes),
        PasoCompleta("LNCategoriaPrecios.InsertarDatosCategoriaPrecios",
            LNCategoriaPrecios::InsertarDatosCategoriaPrecios),
        PasoCompleta("LNCategoriaClientes.InsertarDatosCategoriaClientes",
            LNCategoriaClientes::InsertarDatosCategoriaClientes),
        PasoCompleta("LNInformacionVendedor.InsertarDatosInformacionVendedor",
            CDInformacionVendedor::InsertarDatosInformacionVendedor),
        PasoSimple("LNUsuariosGerente.ActualizarUsuariosGerente",
            LNUsuariosGerente::ActualizarUsuariosGerente),
        PasoSimple("LNVendedores.ActualizarVendedores", LNVendedores::ActualizarVendedores),
        PasoCompleta("LNConfiguracionTicket.InsertarDatosConfiguracionTicket",
            [](bool) {
                // The company ids are read when the slot runs, not when the list is built, so the
                // download works with the companies stored at that moment. The full flag is
                // ignored.
                LNConfiguracionTicket::InsertarDatosConfiguracionTicket(
                    CDEmpresas::ObtenerIdsEmpresasGuardadas());
            }),
        PasoSimple("LNCategoriasProductos.ActualizarCategoriasProductos",
            LNCategoriasProductos::ActualizarCategoriasProductos),
        PasoSimple("LNCategoriasHorarios.ActualizarCategoriasHorarios",
            LNCategoriasHorarios::ActualizarCategoriasHorarios),
        PasoSimple("LNConceptosSkims.ActualizarConceptosSkims",
            LNConceptosSkims::ActualizarConceptosSkims),
        PasoSimple("LNMonedas.ActualizarMonedas", LNMonedas::ActualizarMonedas),
        PasoSimple("LNTiposCambios.ActualizarTiposCambio", LNTiposCambios::ActualizarTiposCambio),
        PasoDesde("LNProductos.InsertarDatosProductos", LNProductos::InsertarDatosProductos),
        PasoSimple("LNGenerales.ActualizarGenerales", CDGenerales::ActualizarGenerales),
        PasoDesde("LNClientes.InsertarDatosClientes", LNClientes::InsertarDatosClientes),
        PasoCompleta("LNZonas.InsertarDatosZonas", LNZonas::InsertarDatosZonas),
        PasoCompleta("LNEstatusPedido.InsertarDatosEstatusPedido",
            LNEstatusPedido::InsertarDatosEstatusPedido),
        PasoCompleta(
            "LNMetodosPago.InsertarDatosMetodosPago", LNMetodosPago::InsertarDatosMetodosPago),
        PasoCompleta("LNFormasPago.InsertarDatosFormasPago", LNFormasPago::InsertarDatosFormasPago),
        PasoSimple("LNPermisos.InsertarDatosPermisos", LNPermisos::InsertarDatosPermisos),
    };
    return pasos;
}
