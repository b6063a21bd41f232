/*
 * Keeps a local copy of each register's payment forms and reads it back for the settings page.
 * InsertarDatosFormasPagoPorCaja asks the commercial service and hands a non-empty answer to
 * Reemplazar, which swaps the register's rows. ObtenerFormasPagoPorCajaVenta later reads those
 * rows by register name and adds the series, folio and scale address from the register it is
 * given.
 */
#include "cashoffice/CDFormasPagoCaja.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "masterdata/CDEmpresas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "services/wsComercial.h"

namespace {

void Reemplazar(int idCaja, const soap::RespuestaLista<wsComercial::clCajaFormaPago>& formas)
{
    // Delete and inserts share one transaction, so a failed insert cannot leave the register with
    // part of its forms: with three stored and the second new one failing, the three stay.
    EnTransaccion([&] {
        TConsulta borrado(
            DatosBrivalaVR(), "Delete from idsFormasPagoPorCaja Where IdCaja = :IdCaja");
        borrado.ParamByName("IdCaja").SetAsInteger(idCaja);
        borrado.ExecSQL();
        TConsulta insercion(DatosBrivalaVR(),
            "Insert Into idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, NombreCaja, "
            "FormaPago, Baja, ClaveSAT)Values(:IdCajaFormaPago, :IdCaja, :IdFormaPago, "
            ":NombreCaja, :FormaPago, :Baja, :ClaveSAT)");
        // One prepared insert serves all rows, so each pass must bind all seven parameters or a
        // value of the previous row would be stored again.
        for (const wsComercial::clCajaFormaPago& forma : formas.Filas()) {
            insercion.ParamByName("IdCajaFormaPago").SetAsInteger(forma.IdCajaFormaPago);
            insercion.ParamByName("IdCaja").SetAsInteger(forma.IdCaja);
            insercion.ParamByName("IdFormaPago").SetAsInteger(forma.IdFormaPago);
            insercion.ParamByName("NombreCaja").SetAsString(forma.NombreCaja);
            insercion.ParamByName("FormaPago").SetAsString(forma.FormaPago);
            insercion.ParamByName("Baja").SetAsString(forma.Baja ? "-1" : "0");
            insercion.ParamByName("ClaveSAT").SetAsString(forma.ClaveSAT);
            insercion.ExecSQL();
        }
    });
}

}

namespace CDFormasPagoCaja {

void InsertarDatosFormasPagoPorCaja(int IdCaja)
{
    try {
        // The service is called before the transaction opens, so waiting for the network holds no
        // transaction.
        const auto formas = wsComercial::GetwsComercialSoap().ObtenerFormasPagoPorCaja(IdCaja);
        // Without this check an answer with no rows would reach the delete and empty the
        // register's list.
        if (formas.ConFilas())
            Reemplazar(IdCaja, formas);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al insertar formas de pago por caja "
                               "LNFormasPagoCaja.InsertarDatosFormasPagoPorCaja: "
            + MensajeDe(e));
    }
}

}

namespace CDFormasPagoCaja {

TFormasPagoCajaVenta ObtenerFormasPagoPorCajaVenta(const TCaja& Caja, const QString& NombreCaja)
{
    TFormasPagoCajaVenta r;
    if (Caja.IdInfoUsuarioVendedor > 0) {
        const bool global
            = CDEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual()).FacturacionGlobal;
        r.ConVendedor = true;
        r.UsaSerieFolio = Caja.UsaSerieFolio;
        if (Caja.UsaSerieFolio) {
            // With sale pair V/120 and invoice pair F/45, global invoicing gives V and 120,
            // otherwise F and 45. Both lines must test the same flag, or a series would be shown
            // with the other pair's folio.
            r.Serie = global ? Caja.SerieVenta : Caja.SerieFactura;
            r.Folio = global ? Caja.FolioVenta : Caja.FolioFactura;
        }
        r.UrlBascula = Caja.UrlBascula;
    }
    // The filter is the name, not the register id, so NombreCaja must equal the name the service
    // sent with the forms; otherwise the list comes back empty without an error.
    TConsulta formas(DatosBrivalaVR(),
        "SELECT FormaPago FROM idsFormasPagoPorCaja Where NombreCaja = :PNombreCaja");
    formas.ParamByName("PNombreCaja").SetAsString(NombreCaja);
    formas.Open();
    for (; !formas.Eof(); formas.Next())
        r.FormasPago.append(formas.FieldByName("FormaPago").AsString());
    return r;
}

}
