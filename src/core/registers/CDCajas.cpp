/*
 * Turns rows of idsInformacionVendedor into TCaja records and works out which series and folios a
 * register should keep when the central ones are known. The list queries and the lookup by id pass
 * each row through LeerCaja, so a column is read the same way wherever a register is loaded.
 * CompararSeriesFolios starts from the lookup by id and merges four series-and-folio pairs in one
 * loop, using EnteroFolio for the local text. Database errors are logged here and become an empty
 * list or an empty record, so callers have to look at the result instead of catching.
 */
#include "core/registers/CDCajas.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/login/UsuarioNormalizado.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"

namespace {

ACaja CajasPorAlmacen(const TAlmacen& almacen, int tipoCaja)
{
    // Only the integer type is put into the text; warehouse, company and user are bound. The user
    // condition has to stay last, because the collation added below applies to the expression just
    // before it.
    const QString filtro = QStringLiteral("SELECT * FROM idsInformacionVendedor WHERE IdAlmacen = "
                                          ":PIdAlmacen AND IdEmpresa = :PIdEmpresa AND TipoCaja = "
                                          "%1 AND Usuario = :PUsuario")
                               .arg(tipoCaja);
    TConsulta consulta(DatosBrivalaVR(), SQLSegunMotor(filtro + " COLLATE NOCASE", filtro));
    // IdAlmacen is compared as text, the same form in which InsertarCajaVendedor stores it.
    consulta.ParamByName("PIdAlmacen").SetAsString(QString::number(almacen.IdAlmacen));
    consulta.ParamByName("PIdEmpresa").SetAsInteger(almacen.IdEmpresa);
    consulta.ParamByName("PUsuario").SetAsString(UsuarioActual());
    consulta.Open();
    ACaja cajas;
    for (; !consulta.Eof(); consulta.Next())
        cajas.push_back(CDCajas::LeerCaja(consulta));
    return cajas;
}

// The local folio, when it is a number, and the central next folio: the larger one.
QString SiguienteFolio(const QString& local, int central)
{
    // With local "15" and central 12 the result is max(15, 13) = "15", so folios already used here
    // are not given again; with local "10" it is "13". A local text that is not an integer throws
    // from EnteroFolio.
    return QString::number(std::max(CDCajas::EnteroFolio(local), central + 1));
}

// Joins two fields of TCaja, named through member pointers, with the central values meant for
// them, so that one loop treats the four pairs alike. The folio here is the last one used
// centrally, while the field it points to holds the next one.
struct TParCentral {
    QString TCaja::*serie;
    QString TCaja::*folio;
    QString serieCentral;
    int folioCentral;
};

}

namespace CDCajas {

// The values are given by position, so their order must follow the field order of TCaja. A field
// added or moved there needs the same change here, or values of like type change places without a
// compile error.
TCaja LeerCaja(const TConsulta& c)
{
    const auto texto = [&](const char* campo) { return c.FieldByName(campo).AsString(); };
    // The text is tested first, so an empty column gives 0 and is not converted; the flags below
    // do the same and give false.
    const auto entero = [&](const char* campo) {
        return texto(campo).isEmpty() ? 0 : c.FieldByName(campo).AsInteger();
    };
    const auto bandera = [&](const char* campo) {
        return !texto(campo).isEmpty() && c.FieldByName(campo).AsBoolean();
    };
    return { entero("IdsInfoUsuarioVendedor"), entero("IdInfoVendedor"), entero("IdCaja"),
        texto("Caja"), entero("IdAlmacen"), texto("Almacen"), texto("SerieVenta"),
        texto("FolioVenta"), entero("TipoCaja"), bandera("UsaSerieFolio"),
        entero("IdUsuarioVendedor"), entero("IdRol"), bandera("PermisoCorte"),
        entero("IdTipoPagoDef"), entero("IdClienteDefault"), bandera("PagoDefault"),
        entero("IdConceptoDoctoCONTPAQ"), entero("IdEmpresa"), texto("Usuario"),
        texto("UrlBascula"), texto("SerieVentaCredito"), texto("FolioVentaCredito"),
        texto("SerieFactura"), texto("FolioFactura"), texto("SerieFacturaCredito"),
        texto("FolioFacturaCredito"), bandera("ParaVentaAgil"), bandera("EditableTipoPago"),
        bandera("AsociarModalidadPago") };
}

ACaja ObtenerCajasPorAlmacen(const TAlmacen& Almacen)
{
    try {
        return CajasPorAlmacen(Almacen, 1);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Cajas. LNCajas.ObtenerCajasPorAlmacen: " + MensajeDe(e));
        return {};
    }
}

ACaja ObtenerCajasDevPorAlmacen(const TAlmacen& Almacen)
{
    try {
        return CajasPorAlmacen(Almacen, 2);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Cajas para devolución. LNCajas.ObtenerCajasDevPorAlmacen: "
            + MensajeDe(e));
        return {};
    }
}

TCaja ObtenerCajaPorIdCaja(int IdCaja, int IdEmpresa)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT * FROM idsInformacionVendedor WHERE IdCaja = :PIdCaja AND IdEmpresa = "
            ":PIdEmpresa");
        consulta.ParamByName("PIdCaja").SetAsString(QString::number(IdCaja));
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        return consulta.IsEmpty() ? TCaja() : LeerCaja(consulta);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Caja. LNCajas.ObtenerCajaPorIdCaja: " + MensajeDe(e));
        return {};
    }
}

TCaja CompararSeriesFolios(const QString& SerieVenta, int FolioVenta,
    const QString& SerieVentaCredito, int FolioVentaCredito, const QString& SerieFactura,
    int FolioFactura, const QString& SerieFacturaCredito, int FolioFacturaCredito, int IdCaja,
    int IdEmpresa)
{
    const TParCentral pares[] = {
        { &TCaja::SerieVenta, &TCaja::FolioVenta, SerieVenta, FolioVenta },
        { &TCaja::SerieVentaCredito, &TCaja::FolioVentaCredito, SerieVentaCredito,
            FolioVentaCredito },
        { &TCaja::SerieFactura, &TCaja::FolioFactura, SerieFactura, FolioFactura },
        { &TCaja::SerieFacturaCredito, &TCaja::FolioFacturaCredito, SerieFacturaCredito,
            FolioFacturaCredito },
    };
    TCaja caja = ObtenerCajaPorIdCaja(IdCaja, IdEmpresa);
    // No stored row to compare with: only the id and the four pairs are filled, and the rest of
    // the record keeps its defaults. A central folio 0 gives "1".
    if (caja.IdCaja == 0) {
        caja.IdCaja = IdCaja;
        for (const TParCentral& par : pares) {
            caja.*par.serie = par.serieCentral;
            caja.*par.folio = QString::number(par.folioCentral + 1);
        }
        return caja;
    }
    try {
        for (const TParCentral& par : pares) {
            // A new series must not inherit the old count, so the local folio is overwritten
            // before the comparison. Local A/50 against central B/7 becomes "7" and then max(7, 8)
            // = "8"; without this step it would stay at 50. It also means that an unreadable local
            // folio matters only while the series is unchanged.
            if (caja.*par.serie != par.serieCentral) {
                caja.*par.serie = par.serieCentral;
                caja.*par.folio = QString::number(par.folioCentral);
            }
            caja.*par.folio = SiguienteFolio(caja.*par.folio, par.folioCentral);
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al comparar series y folios. LNCajas.CompararSeriesFolios: " + MensajeDe(e));
        // Pairs handled before the failing one are already changed, so the id is cleared to mark
        // the whole record as not to be stored.
        caja.IdCaja = 0;
    }
    return caja;
}

}
