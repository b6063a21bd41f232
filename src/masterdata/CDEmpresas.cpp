/*
 * Turns stored company rows into entities and into session state. LeerEmpresa is the single
 * conversion from a full row to a TEmpresa, used by the lookup by id and by the full list, and
 * TipoDeEmpresa gives it and the legend the same rule for the type. ObtenerCantidadDecimales and
 * MostrarLeyendaEmpresa write to the session instead of returning data, and the latter also passes
 * the name to the hook kept by GanchosEmpresa. Errors are caught and logged where they occur,
 * except in ObtenerIdsEmpresasGuardadas.
 */
#include "masterdata/CDEmpresas.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "masterdata/CDMonedas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "services/Credenciales.h"

namespace {

// The company type of a row: an empty column is type 1.
int TipoDeEmpresa(const TConsulta& consulta)
{
    const TValor& tipo = consulta.FieldByName("IdTipoLicencia");
    // The text is tested, not the number, so an empty column gives 1 while a stored 0 stays 0.
    return tipo.AsString().isEmpty() ? 1 : tipo.AsInteger();
}

// Fills TEmpresa by position, so the order of the values must follow the order of its members; a
// new member in the middle shifts all that come after it.
TEmpresa LeerEmpresa(const TConsulta& consulta)
{
    const auto texto = [&](const char* campo) { return consulta.FieldByName(campo).AsString(); };
    const auto entero = [&](const char* campo) {
        return texto(campo).isEmpty() ? 0 : consulta.FieldByName(campo).AsInteger();
    };
    TEmpresa empresa { entero("IdEmpresa"), texto("RazonSocial"), texto("RFC"), texto("Calle"),
        texto("NoExt"), texto("Colonia"), texto("Ciudad"), texto("Municipio"), texto("Telefono"),
        texto("RegimenFiscal"), texto("CP"), texto("CorreoContacto"), texto("Estado"),
        texto("Nombre"), entero("IdMoneda"), TipoDeEmpresa(consulta), entero("NumeroDecimales"),
        entero("FacturacionGlobal") != 0, texto("ClaveRegimenFiscal") };
    // Runs after the type is resolved, so a row with an empty type and FacturacionGlobal 0 ends up
    // as type 1 with the flag true.
    if (empresa.TipoLicencia == 1)
        empresa.FacturacionGlobal = true;
    return empresa;
}

}

namespace CDEmpresas {

TGanchosEmpresa& GanchosEmpresa()
{
    // One instance, created on the first call and returned by reference, so a hook installed by
    // one caller is the one that later callers run.
    static TGanchosEmpresa ganchos;
    return ganchos;
}

TEmpresaExtra ObtenerEmpresaExtra(int IdEmpresa)
{
    TEmpresaExtra extra;
    try {
        TConsulta consulta(
            DatosBrivalaVR(), "SELECT * FROM IdsEmpresasExtras WHERE IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        if (consulta.IsEmpty())
            return extra;
        // Builds the column name from the list number, so list 3 reads IdMonedaPrecioProducto3.
        // Each list costs a query of its own, and an id that the current company lacks gives an
        // empty TMoneda.
        const auto moneda = [&](int lista) {
            return CDMonedas::ObtenerMonedaPorIdMoneda(
                consulta.FieldByName(QStringLiteral("IdMonedaPrecioProducto%1").arg(lista))
                    .AsInteger());
        };
        extra = { consulta.FieldByName("IdEmpresaExtra").AsInteger(),
            consulta.FieldByName("IdEmpresa").AsInteger(), moneda(1), moneda(2), moneda(3),
            moneda(4), moneda(5), moneda(6), moneda(7), moneda(8), moneda(9), moneda(10),
            consulta.FieldByName("BuscarImpuestosEn").AsString() };
    } catch (const std::exception& e) {
        extra.IdEmpresaExtra = 0;
        extra.IdEmpresa = 0;
        EscribirLogExcepciones(
            "Error al obtener empresa extra CDEmpresas.ObtenerEmpresaExtra: " + MensajeDe(e));
    }
    return extra;
}

void ObtenerCantidadDecimales(int IdEmpresa)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT NumeroDecimales FROM IdsEmpresa WHERE IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        int decimales = 2;
        if (!consulta.IsEmpty() && !consulta.FieldByName("NumeroDecimales").AsString().isEmpty())
            decimales = consulta.FieldByName("NumeroDecimales").AsInteger();
        // Three decimals give "000" and the mask "#,##0.000"; 0 gives no zeros and leaves the mask
        // ending in the point. A negative value is raised to 0, because it becomes the length of
        // the string.
        const QString ceros(qMax(decimales, 0), u'0');
        CambiarSesion().EstablecerMascaras("#,##0." + ceros, "$ #,##0." + ceros);
    } catch (const std::exception& e) {
        // The masks are set on failure too, so the session does not go on with those of a
        // previously loaded company.
        CambiarSesion().EstablecerMascaras("#,##0.00", "$ #,##0.00");
        EscribirLogExcepciones("Error al obtener Cantidad Decimales: " + MensajeDe(e));
    }
}

void MostrarLeyendaEmpresa(int IdEmpresa)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            SQLSegunMotor("Select Nombre,IdMoneda, IfNull(IdTipoLicencia, 1) as IdTipoLicencia "
                          "From IdsEmpresa Where IdEmpresa = :PIdEmpresa",
                "SELECT Nombre,IdMoneda, ISNULL(IdTipoLicencia, 1) AS IdTipoLicencia FROM "
                "IdsEmpresa WHERE IdEmpresa = :PIdEmpresa"));
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        if (!consulta.IsEmpty()) {
            // ObtenerEmpresaExtra handles its own errors: if it fails, the session gets extras
            // with ids 0 and the legend is still shown.
            CambiarSesion().EmpresaCargada(consulta.FieldByName("IdMoneda").AsInteger(),
                TipoDeEmpresa(consulta), ObtenerEmpresaExtra(IdEmpresa));
        }
        const QString nombre = consulta.FieldByName("Nombre").AsString();
        // The name is copied out of the query first, so the main thread does not touch the query.
        // The lambda holds it by reference and must therefore have run before this function
        // returns.
        EjecutarEnHiloPrincipal([&] { GanchosEmpresa().MostrarLeyenda(nombre); });
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error: " + MensajeDe(e));
        ShowMessage(MensajeDe(e));
    }
}

TEmpresa ObtenerEmpresaPorIdEmpresa(int IdEmpresa)
{
    try {
        TConsulta consulta(
            DatosBrivalaVR(), "SELECT * FROM IdsEmpresa WHERE IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        return consulta.IsEmpty() ? TEmpresa() : LeerEmpresa(consulta);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener la empresa LNEmpresas.ObtenerEmpresaPorIdEmpresa: " + MensajeDe(e));
        return {};
    }
}

AEmpresa ObtenerEmpresas()
{
    AEmpresa empresas;
    try {
        TConsulta consulta(DatosBrivalaVR(), "SELECT * FROM IdsEmpresa");
        consulta.Open();
        for (; !consulta.Eof(); consulta.Next())
            empresas.push_back(LeerEmpresa(consulta));
    } catch (const std::exception& e) {
        // A failure halfway drops the rows already read, so the caller gets the whole list or none
        // of it.
        empresas.clear();
        EscribirLogExcepciones(
            "Error al obtener empresas LNEmpresas.ObtenerEmpresas: " + MensajeDe(e));
    }
    return empresas;
}

AEmpresa ObtenerIdEmpresasPorCajasUsuario(const TCaja& Caja)
{
    AEmpresa empresas;
    try {
        TConsulta consulta(DatosBrivalaVR());
        if (Caja.IdCaja <= 0) {
            // Stored user names are lower case; the typed one is folded the same way.
            consulta.SetSQL(SQLSegunMotor("Select distinct IdEmpresa from idsInformacionVendedor "
                                          "WHERE  Usuario = :PUsuario COLLATE NOCASE",
                "Select distinct IdEmpresa from idsInformacionVendedor WHERE LOWER(Usuario) = "
                ":PUsuario"));
            // The typed name is lowered and then trimmed, so " Ana " is searched as "ana". The
            // column side ignores case through NOCASE in one text and through LOWER in the other.
            consulta.ParamByName("PUsuario")
                .SetAsString(Trim(CredencialesServicioTalCual().EditUsuario.toLower()));
        } else {
            consulta.SetSQL("Select distinct IdEmpresa from idsInformacionVendedor WHERE "
                            "IdUsuarioVendedor = :PIdUsuario");
            consulta.ParamByName("PIdUsuario").SetAsInteger(Caja.IdUsuarioVendedor);
        }
        consulta.Open();
        // The query is distinct, so a user with several registers in one company gets that company
        // once.
        for (; !consulta.Eof(); consulta.Next()) {
            TEmpresa empresa;
            empresa.IdEmpresa = consulta.FieldByName("IdEmpresa").AsInteger();
            empresas.push_back(empresa);
        }
    } catch (const std::exception& e) {
        empresas.clear();
        EscribirLogExcepciones(
            "Error al obtener ids empresas LNEmpresas.ObtenerIdEmpresasPorCajasUsuario: "
            + MensajeDe(e));
    }
    return empresas;
}

std::vector<int> ObtenerIdsEmpresasGuardadas()
{
    // Without a try block here, the caller can tell a failed read from a station that has no
    // companies.
    TConsulta consulta(DatosBrivalaVR(), "SELECT IdEmpresa FROM IdsEmpresa");
    consulta.Open();
    std::vector<int> empresas;
    for (; !consulta.Eof(); consulta.Next())
        empresas.push_back(consulta.FieldByName("IdEmpresa").AsInteger());
    return empresas;
}

}
