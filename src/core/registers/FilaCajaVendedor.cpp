/*
 * Writes the registers received from the commercial service into idsInformacionVendedor and tells
 * whether one is already there. EnlazarCaja binds the columns that the insert and the update fill
 * alike; each of them then binds its own series and folios. The insert derives the next folios
 * from the service's last ones, while the update takes them ready from a TCaja, such as the one
 * CDCajas::CompararSeriesFolios builds. Neither write looks for an existing row, so the caller has
 * to check first and choose between them.
 */
#include "core/registers/FilaCajaVendedor.h"

#include "core/database/BaseDatosLocal.h"
#include "entities/ECaja.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Texto.h"
#include "services/wsComercial.h"

namespace {

// The service gives the last folio used and the table keeps the next one: 0 for an unused series
// is stored as "1", and 41 as "42".
QString Siguiente(int folio)
{
    return QString::number(folio + 1);
}

// The register's own columns, shared by the insert and the update.
void EnlazarCaja(TConsulta& c, const wsComercial::clCajaComercial& Caja)
{
    // Each name bound here must appear in both statements, and a column added here has to be added
    // to the two SQL texts as well. Series, folios and Usuario are left out because the insert and
    // the update treat them differently.
    c.ParamByName("IdInfoVendedor").SetAsInteger(Caja.IdVendedor);
    c.ParamByName("IdCaja").SetAsString(QString::number(Caja.IdCaja));
    // The stored name can differ from the service's: "Caja 'A'" is kept as "Caja A". A search by
    // name, as in ObtenerPorCajaVenta, has to use the stored form.
    c.ParamByName("Caja").SetAsString(SinComillas(Caja.NombreCaja));
    c.ParamByName("IdAlmacen").SetAsString(QString::number(Caja.IdAlmacen));
    c.ParamByName("Almacen").SetAsString(SinComillas(Caja.Almacen));
    c.ParamByName("TipoCaja").SetAsInteger(Caja.TipoCaja);
    // This flag is written as the text "-1" or "0", while the flags at the end of this function
    // are the integers 1 and 0. LeerCaja reads them all with AsBoolean.
    c.ParamByName("UsaSerieFolio").SetAsString(Caja.UsaSerieFolio ? "-1" : "0");
    c.ParamByName("IdUsuarioVendedor").SetAsString(QString::number(Caja.IdUsuarioVendedor));
    c.ParamByName("IdRol").SetAsInteger(Caja.IdRolUsuarioVendedor);
    // Not taken from the service: each insert and each update sets it to "0", so a value put in
    // the row by other means is lost at the next update.
    c.ParamByName("PermisoCorte").SetAsString("0");
    c.ParamByName("IdTipoPagoDef").SetAsInteger(Caja.IdTipoPagoDefault);
    c.ParamByName("IdClienteDefault").SetAsInteger(Caja.IdClienteDefault);
    c.ParamByName("PagoDefault").SetAsString(QString::number(Caja.IdFormaPagoDefault));
    c.ParamByName("IdConceptoDoctoCONTPAQ").SetAsInteger(Caja.IdConceptoDoctoCONTPAQ);
    c.ParamByName("IdEmpresa").SetAsInteger(Caja.IdEmpresa);
    c.ParamByName("UrlBascula").SetAsString(Caja.UrlBascula);
    c.ParamByName("ParaVentaAgil").SetAsInteger(Caja.ParaVentaAgil ? 1 : 0);
    c.ParamByName("EditableTipoPago").SetAsInteger(Caja.EditableTipoPago ? 1 : 0);
    c.ParamByName("AsociarModalidadPago").SetAsInteger(Caja.AsociarModalidadPago ? 1 : 0);
}

}

// Asks for the seller and the register together. For a register stored under another seller this
// is false while CajaGuardada is true, and an insert would then add a second row with the same
// IdCaja.
bool ExisteCajaVendedor(int IdVendedor, int IdCaja)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT IdCaja FROM idsInformacionVendedor WHERE IdInfoVendedor = :IdInfoVendedor AND "
        "IdCaja = :IdCaja");
    consulta.ParamByName("IdInfoVendedor").SetAsInteger(IdVendedor);
    consulta.ParamByName("IdCaja").SetAsString(QString::number(IdCaja));
    consulta.Open();
    return !consulta.IsEmpty();
}

void InsertarCajaVendedor(const wsComercial::clCajaComercial& Caja)
{
    // Columns and values are matched by position, so both lists must keep the same order when one
    // is changed.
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
    EnlazarCaja(consulta, Caja);
    consulta.ParamByName("SerieVenta").SetAsString(Caja.Serie);
    // The four folios are raised by one here because there is no local count to compare with in a
    // new row.
    consulta.ParamByName("FolioVenta").SetAsString(Siguiente(Caja.folio));
    // Bound only on insert. The lists of registers by user and AvisoSinCajaAsignada search by this
    // column, so it decides who is offered the register.
    consulta.ParamByName("Usuario").SetAsString(Caja.UsuarioVendedor);
    consulta.ParamByName("SerieVentaCredito").SetAsString(Caja.SerieCredito);
    consulta.ParamByName("FolioVentaCredito").SetAsString(Siguiente(Caja.FolioCredito));
    consulta.ParamByName("SerieFactura").SetAsString(Caja.SerieFactura);
    consulta.ParamByName("FolioFactura").SetAsString(Siguiente(Caja.FolioFactura));
    consulta.ParamByName("SerieFacturaCredito").SetAsString(Caja.SerieFacturaCredito);
    consulta.ParamByName("FolioFacturaCredito").SetAsString(Siguiente(Caja.FolioFacturaCredito));
    consulta.ExecSQL();
}

// Looks at the register id alone, the same key the update uses, so a true answer means that
// ActualizarCajaVendedor has a row to change.
bool CajaGuardada(int IdCaja)
{
    TConsulta consulta(
        DatosBrivalaVR(), "SELECT IdCaja FROM idsInformacionVendedor WHERE IdCaja = :IdCaja");
    consulta.ParamByName("IdCaja").SetAsString(QString::number(IdCaja));
    consulta.Open();
    return !consulta.IsEmpty();
}

// Since the row is found by IdCaja, a register that passed to another seller is moved by writing
// the new IdInfoVendedor. The id comes from `Caja`; the one in `SeriesFolios` is not looked at, so
// a record that CompararSeriesFolios returned with IdCaja 0 must be discarded by the caller
// beforehand.
void ActualizarCajaVendedor(const wsComercial::clCajaComercial& Caja, const TCaja& SeriesFolios)
{
    TConsulta consulta(DatosBrivalaVR(),
        "UPDATE idsInformacionVendedor SET IdInfoVendedor = :IdInfoVendedor, Caja = :Caja, "
        "IdAlmacen = :IdAlmacen, Almacen = :Almacen, SerieVenta = :SerieVenta, FolioVenta = "
        ":FolioVenta, TipoCaja = :TipoCaja, UsaSerieFolio = :UsaSerieFolio, IdUsuarioVendedor = "
        ":IdUsuarioVendedor, IdRol = :IdRol, PermisoCorte = :PermisoCorte, IdTipoPagoDef = "
        ":IdTipoPagoDef, IdClienteDefault = :IdClienteDefault, PagoDefault = :PagoDefault, "
        "IdConceptoDoctoCONTPAQ = :IdConceptoDoctoCONTPAQ, IdEmpresa = :IdEmpresa, UrlBascula = "
        ":UrlBascula, SerieVentaCredito = :SerieVentaCredito, FolioVentaCredito = "
        ":FolioVentaCredito, SerieFactura = :SerieFactura, FolioFactura = :FolioFactura, "
        "SerieFacturaCredito = :SerieFacturaCredito, FolioFacturaCredito = :FolioFacturaCredito, "
        "ParaVentaAgil = :ParaVentaAgil, EditableTipoPago = :EditableTipoPago, "
        "AsociarModalidadPago = :AsociarModalidadPago WHERE IdCaja = :IdCaja");
    // The IdCaja bound in here serves as the WHERE value; it is not among the columns set.
    EnlazarCaja(consulta, Caja);
    consulta.ParamByName("SerieVenta").SetAsString(SeriesFolios.SerieVenta);
    // Stored as it comes, without Siguiente: these folios are already the next ones. With a local
    // "15" and a central 12 the record holds "15", and adding one again would skip a number.
    consulta.ParamByName("FolioVenta").SetAsString(SeriesFolios.FolioVenta);
    consulta.ParamByName("SerieVentaCredito").SetAsString(SeriesFolios.SerieVentaCredito);
    consulta.ParamByName("FolioVentaCredito").SetAsString(SeriesFolios.FolioVentaCredito);
    consulta.ParamByName("SerieFactura").SetAsString(SeriesFolios.SerieFactura);
    consulta.ParamByName("FolioFactura").SetAsString(SeriesFolios.FolioFactura);
    consulta.ParamByName("SerieFacturaCredito").SetAsString(SeriesFolios.SerieFacturaCredito);
    consulta.ParamByName("FolioFacturaCredito").SetAsString(SeriesFolios.FolioFacturaCredito);
    consulta.ExecSQL();
}
