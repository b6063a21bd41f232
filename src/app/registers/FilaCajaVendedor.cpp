/*
 * Looks up and adds a seller's register rows in the local table idsInformacionVendedor.
 * ExisteCajaVendedor tells whether a seller already has a register, and InsertarCajaVendedor
 * copies a register received from the web service into a new row. Neither starts a transaction or
 * catches errors, so a failed statement reaches the caller, who decides what to undo.
 */
#include "app/registers/FilaCajaVendedor.h"

#include "app/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "services/wsComercial.h"

namespace {

// The row keeps the number after the one received, as text: 41 is stored as "42" and 0 as "1". The
// result is never empty, so it cannot be the blank folio that ValidarSerieyFolio rejects.
QString Siguiente(int folio)
{
    return QString::number(folio + 1);
}

}

// A row matches only when both ids do; the same register under another seller does not count.
bool ExisteCajaVendedor(int IdVendedor, int IdCaja)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT IdCaja FROM idsInformacionVendedor WHERE IdInfoVendedor = :IdInfoVendedor AND "
        "IdCaja = :IdCaja");
    consulta.ParamByName("IdInfoVendedor").SetAsInteger(IdVendedor);
    // The register id is bound as text here and in InsertarCajaVendedor, so the lookup compares
    // the same form that the insert writes.
    consulta.ParamByName("IdCaja").SetAsString(QString::number(IdCaja));
    consulta.Open();
    return !consulta.IsEmpty();
}

// Does not look for an existing row itself; a caller that wants no duplicates asks
// ExisteCajaVendedor first. A new column has to be added in three places: the column list, the
// VALUES list and the bindings below.
void InsertarCajaVendedor(const wsComercial::clCajaComercial& Caja)
{
    TConsulta consulta(DatosBrivalaVR(),
        "INSERT INTO idsInformacionVendedor (IdInfoVendedor ,IdCaja, Caja, IdAlmacen, "
        "Almacen,SerieVenta, FolioVenta, TipoCaja, UsaSerieFolio, IdUsuarioVendedor, IdRol, "
        "PermisoCorte, IdTipoPagoDef, IdClienteDefault, PagoDefault, IdConceptoDoctoCONTPAQ, "
        "IdEmpresa, Usuario, UrlBascula, SerieVentaCredito, FolioVentaCredito, SerieFactura, "
        "FolioFactura, SerieFacturaCredito, FolioFacturaCredito, ParaVentaAgil, "
        "EditableTipoPago, AsociarModalidadPago) VALUES(:IdInfoVendedor, :IdCaja, :Caja, "
        ":IdAlmacen, :Almacen, :SerieVenta, :FolioVenta, :TipoCaja, :UsaSerieFolio, "
        ":IdUsuarioVendedor, :IdRol, :PermisoCorte, :IdTipoPagoDef, :IdClienteDefault, "
        ":PagoDefault, :IdConceptoDoctoCONTPAQ, :IdEmpresa, :Usuario, :UrlBascula, "
        ":SerieVentaCredito, :FolioVentaCredito, :SerieFactura, :FolioFactura, "
        ":SerieFacturaCredito, :FolioFacturaCredito, :ParaVentaAgil, :EditableTipoPago, "
        ":AsociarModalidadPago)");
    // The seller's id goes into IdInfoVendedor, the column ExisteCajaVendedor searches and the one
    // that holds the seller, not the row's own number.
    consulta.ParamByName("IdInfoVendedor").SetAsInteger(Caja.IdVendedor);
    consulta.ParamByName("IdCaja").SetAsString(QString::number(Caja.IdCaja));
    consulta.ParamByName("Caja").SetAsString(Caja.NombreCaja);
    consulta.ParamByName("IdAlmacen").SetAsString(QString::number(Caja.IdAlmacen));
    consulta.ParamByName("Almacen").SetAsString(Caja.Almacen);
    consulta.ParamByName("SerieVenta").SetAsString(Caja.Serie);
    // Each of the four folios goes through Siguiente, while the series are stored as received.
    consulta.ParamByName("FolioVenta").SetAsString(Siguiente(Caja.folio));
    // The loaders of the sale context look for 1 when they want a sale register and 2 when they
    // want a return register.
    consulta.ParamByName("TipoCaja").SetAsInteger(Caja.TipoCaja);
    // Stored as the text "-1" or "0", unlike the integer flags at the end; ValidarUsaSerieFolio
    // compares this column with the text "0".
    consulta.ParamByName("UsaSerieFolio").SetAsString(Caja.UsaSerieFolio ? "-1" : "0");
    consulta.ParamByName("IdUsuarioVendedor").SetAsString(QString::number(Caja.IdUsuarioVendedor));
    consulta.ParamByName("IdRol").SetAsInteger(Caja.IdRolUsuarioVendedor);
    // A fixed value, not taken from the received register: a new row starts with "0".
    consulta.ParamByName("PermisoCorte").SetAsString("0");
    consulta.ParamByName("IdTipoPagoDef").SetAsInteger(Caja.IdTipoPagoDefault);
    // An id of 0 or less makes ObtenerClienteDefaultParaVenta leave the sale without a client and
    // put the focus on the client box.
    consulta.ParamByName("IdClienteDefault").SetAsInteger(Caja.IdClienteDefault);
    consulta.ParamByName("PagoDefault").SetAsString(QString::number(Caja.IdFormaPagoDefault));
    consulta.ParamByName("IdConceptoDoctoCONTPAQ").SetAsInteger(Caja.IdConceptoDoctoCONTPAQ);
    consulta.ParamByName("IdEmpresa").SetAsInteger(Caja.IdEmpresa);
    consulta.ParamByName("Usuario").SetAsString(Caja.UsuarioVendedor);
    consulta.ParamByName("UrlBascula").SetAsString(Caja.UrlBascula);
    consulta.ParamByName("SerieVentaCredito").SetAsString(Caja.SerieCredito);
    consulta.ParamByName("FolioVentaCredito").SetAsString(Siguiente(Caja.FolioCredito));
    consulta.ParamByName("SerieFactura").SetAsString(Caja.SerieFactura);
    consulta.ParamByName("FolioFactura").SetAsString(Siguiente(Caja.FolioFactura));
    consulta.ParamByName("SerieFacturaCredito").SetAsString(Caja.SerieFacturaCredito);
    consulta.ParamByName("FolioFacturaCredito").SetAsString(Siguiente(Caja.FolioFacturaCredito));
    consulta.ParamByName("ParaVentaAgil").SetAsInteger(Caja.ParaVentaAgil ? 1 : 0);
    consulta.ParamByName("EditableTipoPago").SetAsInteger(Caja.EditableTipoPago ? 1 : 0);
    consulta.ParamByName("AsociarModalidadPago").SetAsInteger(Caja.AsociarModalidadPago ? 1 : 0);
    consulta.ExecSQL();
}
