/*
 * Downloads the seller's registers and stores each one together with its company data.
 * InsertarDatosInformacionVendedor fetches the list and hands it to GuardarCajas, which deletes,
 * inserts or updates each register and then fetches its companies. Failures caught while storing
 * become an EFinDescarga through Terminar, which leaves the loop and is turned into log line,
 * message and error mark in one place. PrimeraCarga is passed down to choose between the
 * first-load and refresh paths.
 */
#include "sync/InformacionVendedorDescarga.h"

#include "cashoffice/LNFormasPagoCaja.h"
#include "core/AvanceDescarga.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/registers/CDCajas.h"
#include "core/registers/CDInformacionVendedor.h"
#include "core/registers/FilaCajaVendedor.h"
#include "core/settings/GanchosConfiguracion.h"
#include "masterdata/DescargaEmpresas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "services/wsComercial.h"
#include "services/wsEmpresas.h"

namespace {

using wsComercial::clCajaComercial;

// A failure that ends the download: logged and shown with its own texts, ErrorDescarga set.
struct EFinDescarga {
    // Empty when there is nothing to log; the message is shown either way.
    QString log;
    QString mensaje;
};

// EFinDescarga does not derive from std::exception, so a handler for std::exception does not stop
// it on its way up to InsertarDatosInformacionVendedor.
[[noreturn]] void Terminar(const QString& log, const QString& mensaje)
{
    throw EFinDescarga { log, mensaje };
}

// The newest configuration row takes a seller that no row names.
void VincularVendedor(int idVendedor)
{
    TConsulta vinculado(DatosBrivalaVR(),
        "SELECT ID FROM IdsConfiguracion WHERE IdVendedorAsociado = :IdVendedorAsociado");
    vinculado.ParamByName("IdVendedorAsociado").SetAsInteger(idVendedor);
    vinculado.Open();
    // A seller already named by some row is left alone, so calling this once per register links
    // the seller at most once.
    if (!vinculado.IsEmpty())
        return;
    // The highest ID stands for the newest row.
    TConsulta ultimo(
        DatosBrivalaVR(), "Select max(IdsConfiguracion.ID) as id from IdsConfiguracion");
    ultimo.Open();
    TConsulta vincular(DatosBrivalaVR(),
        "UPDATE IdsConfiguracion SET IdVendedorAsociado = :IdVendedorAsociado WHERE ID = :ID");
    vincular.ParamByName("IdVendedorAsociado").SetAsInteger(idVendedor);
    vincular.ParamByName("ID").SetAsInteger(ultimo.FieldByName("id").AsInteger());
    vincular.ExecSQL();
}

// Series and next folios of a stored register: the comparison with the central ones, or the
// central next folios when the comparison fails.
TCaja SeriesFolios(const clCajaComercial& caja)
{
    TCaja comparada = CDCajas::CompararSeriesFolios(caja.Serie, caja.folio, caja.SerieCredito,
        caja.FolioCredito, caja.SerieFactura, caja.FolioFactura, caja.SerieFacturaCredito,
        caja.FolioFacturaCredito, caja.IdCaja, caja.IdEmpresa);
    // IdCaja 0 is the sign that the comparison gave no result; any other value means its series
    // and folios can be used.
    if (comparada.IdCaja != 0)
        return comparada;
    TCaja central;
    central.SerieVenta = caja.Serie;
    // The central figure is turned into the next folio by adding one: a central folio of 120 is
    // stored as "121". The other three folios follow the same rule.
    central.FolioVenta = QString::number(caja.folio + 1);
    central.SerieVentaCredito = caja.SerieCredito;
    central.FolioVentaCredito = QString::number(caja.FolioCredito + 1);
    central.SerieFactura = caja.SerieFactura;
    central.FolioFactura = QString::number(caja.FolioFactura + 1);
    central.SerieFacturaCredito = caja.SerieFacturaCredito;
    central.FolioFacturaCredito = QString::number(caja.FolioFacturaCredito + 1);
    return central;
}

// On a first load a register that is already stored keeps its row, but its branch and payment
// forms are still handled. On a refresh the stored row is rewritten with the folios chosen by
// SeriesFolios, and an unknown register is inserted.
void GuardarCaja(const clCajaComercial& caja, bool primeraCarga)
{
    if (primeraCarga) {
        VincularVendedor(caja.IdVendedor);
        if (!CajaGuardada(caja.IdCaja))
            InsertarCajaVendedor(caja);
        // The branch list belongs to the screen, so the hook runs on the main thread. The lambda
        // borrows caja, which must outlive its run.
        EjecutarEnHiloPrincipal([&] { GanchosConfiguracion().AgregarSucursal(caja.Almacen); });
        LNFormasPagoCaja::InsertarDatosFormasPagoPorCaja(caja.IdCaja);
    } else if (CajaGuardada(caja.IdCaja)) {
        // By id: a register renamed centrally keeps its row.
        ActualizarCajaVendedor(caja, SeriesFolios(caja));
    } else {
        InsertarCajaVendedor(caja);
    }
}

// Deleting a register that is not stored changes no row and is not an error.
void EliminarCaja(int idCaja)
{
    TConsulta consulta(
        DatosBrivalaVR(), "Delete from idsInformacionVendedor Where IdCaja = :IdCaja");
    consulta.ParamByName("IdCaja").SetAsString(QString::number(idCaja));
    consulta.ExecSQL();
}

void GuardarEmpresasDeCaja(const clCajaComercial& caja, bool primeraCarga)
{
    soap::RespuestaLista<wsEmpresas::clEmpresa> empresas;
    try {
        empresas = wsEmpresas::GetwsEmpresasSoap().ObtenerEmpresa(caja.IdEmpresa);
    } catch (const std::exception& e) {
        Terminar("Error al obtener Empresas: " + MensajeDe(e), MensajeDe(e));
    }
    if (!empresas.Correcta())
        Terminar(QString(), empresas.Mensaje());
    // The callback is reached for a company that could not be stored. It must return bool to fit
    // the parameter, yet Terminar throws, so the first such company ends the whole download.
    GuardarEmpresasDescargadas(empresas.Filas(), !primeraCarga,
        [&](const wsEmpresas::clEmpresa& empresa, const std::exception& e) -> bool {
            const QString fila = QString::number(empresa.IdEmpresa) + " " + empresa.Nombre;
            Terminar("Error insertar empresa: " + fila + ": " + MensajeDe(e),
                "Error: " + MensajeDe(e) + ": " + fila);
        });
}

void GuardarCajas(const soap::RespuestaLista<clCajaComercial>& cajas, bool primeraCarga)
{
    // Cleared once before the loop, because GuardarCaja adds one branch per register; clearing
    // inside it would leave only the last.
    if (primeraCarga)
        EjecutarEnHiloPrincipal([] { GanchosConfiguracion().LimpiarSucursales(); });
    for (const clCajaComercial& caja : cajas.Filas()) {
        try {
            // A register with another TipoSistema is skipped on a first load and removed on a
            // refresh. In both cases the continue also skips its companies.
            if (caja.TipoSistema != "Desconectado") {
                if (!primeraCarga)
                    EliminarCaja(caja.IdCaja);
                continue;
            }
            GuardarCaja(caja, primeraCarga);
        } catch (const std::exception& e) {
            // The register's name goes into the log text only; the message shown is the bare
            // error.
            const QString texto = primeraCarga ? "Error " + MensajeDe(e) + ": " + caja.NombreCaja
                                               : "Error insertar información de vendedor: "
                    + caja.NombreCaja + ": " + MensajeDe(e);
            Terminar(texto, MensajeDe(e));
        }
        // Runs once per kept register, after it is stored, so two registers of the same company
        // ask for that company twice.
        GuardarEmpresasDeCaja(caja, primeraCarga);
    }
}

}

void CDInformacionVendedor::InsertarDatosInformacionVendedor(bool PrimeraCarga)
{
    soap::RespuestaLista<clCajaComercial> cajas;
    try {
        cajas = wsComercial::GetwsComercialSoap().ObtenerCajasPorIdUsuarioVendedor();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener Datos Vendedor: " + MensajeDe(e));
        MarcarErrorDescarga();
        return;
    }
    if (!cajas.Correcta()) {
        MarcarErrorDescarga();
        return;
    }
    try {
        GuardarCajas(cajas, PrimeraCarga);
    } catch (const EFinDescarga& fin) {
        if (!fin.log.isEmpty())
            EscribirLogExcepciones(fin.log);
        ShowMessage(fin.mensaje);
        MarcarErrorDescarga();
    }
}
