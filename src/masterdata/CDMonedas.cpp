/*
 * Looks up currencies in IdsMonedas and sets the session's base currency. ConsultaMoneda and
 * ConsultaPorClave open the queries that several lookups share, and LeerMoneda converts a row.
 * Functions differ in scope: some search the session's current company, some take the company as
 * an argument, and others search across companies. They also differ on failure: some log and
 * return an empty value, while those without a try block let the exception reach the caller.
 */
#include "masterdata/CDMonedas.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "masterdata/CDTiposCambios.h"
#include "masterdata/GanchosTipoCambio.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"

namespace {

// Filters by id alone, whatever the company, unlike ObtenerMonedaPorIdMoneda. The query is
// returned already open, so callers can test and read it at once.
TConsulta ConsultaMoneda(int IdMoneda)
{
    TConsulta consulta(DatosBrivalaVR(), "Select * From IdsMonedas Where IdMoneda = :PIdMoneda");
    consulta.ParamByName("PIdMoneda").SetAsInteger(IdMoneda);
    consulta.Open();
    return consulta;
}

// The key is matched within the session's current company, so the result changes when the session
// moves to another company.
TConsulta ConsultaPorClave(const QString& Clave)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select * From IdsMonedas Where Clave = :PClave and IdEmpresa = :PIdEmpresa");
    consulta.ParamByName("PClave").SetAsString(Clave);
    consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    consulta.Open();
    return consulta;
}

// The current row; flags read as integers (non-zero is true).
TMoneda LeerMoneda(const TConsulta& consulta)
{
    const auto campo
        = [&](const char* nombre) -> const TValor& { return consulta.FieldByName(nombre); };
    // Filled by position, in the order of TMoneda's members. Comparing the flags with 0 makes -1,
    // the value the collection list searches for, count as true.
    return { campo("IdMoneda").AsInteger(), campo("IdEmpresa").AsInteger(),
        campo("Clave").AsString(), campo("Descripcion").AsString(),
        campo("ParaCobro").AsInteger() != 0, campo("ParaCambio").AsInteger() != 0,
        campo("DescripcionPlural").AsString() };
}
}

namespace CDMonedas {

// An empty optional means that there is no such row; a database error is thrown instead, so the
// two are not confused.
std::optional<TMoneda> LeerMonedaPorId(int IdMoneda)
{
    const TConsulta consulta = ConsultaMoneda(IdMoneda);
    if (consulta.IsEmpty())
        return std::nullopt;
    return LeerMoneda(consulta);
}

TMoneda ObtenerMonedaPorIdMoneda(int IdMoneda)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT * FROM IdsMonedas WHERE IdMoneda = :PIdMoneda and IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PIdMoneda").SetAsInteger(IdMoneda);
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        // A currency stored for another company gives the same empty TMoneda as an unknown id or
        // an error.
        return consulta.IsEmpty() ? TMoneda() : LeerMoneda(consulta);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Moneda CDMonedas.ObtenerMonedaPorIdMoneda: " + MensajeDe(e));
        return {};
    }
}

TMoneda ObtenerMonedaPrecioProducto(const TEmpresaExtra& EmpresaExtra, int ListaPrecio)
{
    // Holds pointers, so only the chosen currency is copied, on return. List n is at index n - 1:
    // list 4 returns monedas[3].
    const TMoneda* monedas[]
        = { &EmpresaExtra.MonedaPrecioProducto1, &EmpresaExtra.MonedaPrecioProducto2,
              &EmpresaExtra.MonedaPrecioProducto3, &EmpresaExtra.MonedaPrecioProducto4,
              &EmpresaExtra.MonedaPrecioProducto5, &EmpresaExtra.MonedaPrecioProducto6,
              &EmpresaExtra.MonedaPrecioProducto7, &EmpresaExtra.MonedaPrecioProducto8,
              &EmpresaExtra.MonedaPrecioProducto9, &EmpresaExtra.MonedaPrecioProducto10 };
    // Must come before the array access: lists 0 and 11 give an empty currency instead of reading
    // outside the array.
    if (ListaPrecio < 1 || ListaPrecio > 10)
        return {};
    return *monedas[ListaPrecio - 1];
}

void ObtenerDatosMonedaPorIdMoneda(int IdMoneda)
{
    // An unset id leaves the session's base currency as it was, just as an id without a row does
    // below.
    if (IdMoneda <= 0)
        return;
    try {
        const TConsulta consulta = ConsultaMoneda(IdMoneda);
        if (consulta.IsEmpty())
            return;
        // The session keeps the plural description, not the singular one.
        CambiarSesion().EstablecerMonedaBase({ consulta.FieldByName("IdMoneda").AsInteger(),
            consulta.FieldByName("Clave").AsString(),
            consulta.FieldByName("DescripcionPlural").AsString() });
    } catch (const std::exception& e) {
        const QString texto = "Error CDMonedas.ObtenerDatosMonedaPorIdMoneda: " + MensajeDe(e);
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
    }
}

bool ExisteMonedaPorClave(const QString& Clave)
{
    return !ConsultaPorClave(Clave).IsEmpty();
}

bool ObtenerMonedaParaCobroPorClave(const QString& Clave)
{
    const TConsulta consulta = ConsultaPorClave(Clave);
    // The flag is read only when there is a row, so an unknown key is simply not valid for
    // collection.
    return !consulta.IsEmpty() && consulta.FieldByName("ParaCobro").AsBoolean();
}

bool EsMonedaBasePorDescripcion(const QString& Descripcion)
{
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor("Select * From IdsMonedas Where Descripcion = :PDescripcion LIMIT 1",
            "Select TOP 1 * From IdsMonedas Where Descripcion = :PDescripcion"));
    consulta.ParamByName("PDescripcion").SetAsString(Descripcion);
    consulta.Open();
    // A description that is not stored counts as the base currency. Otherwise the row's key
    // decides, compared with the session's base key.
    return consulta.IsEmpty()
        || consulta.FieldByName("Clave").AsString() == Sesion().MonedaBase().Clave;
}

bool ExisteMonedaPorDescripcion(const QString& Descripcion)
{
    // The first text ignores case through NOCASE; in the second, case follows the collation of the
    // database.
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor("Select * From IdsMonedas Where IdEmpresa = :PIdEmpresa and Descripcion = "
                      ":PDescripcion COLLATE NOCASE",
            "Select * From IdsMonedas Where IdEmpresa = :PIdEmpresa and Descripcion = "
            ":PDescripcion"));
    consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    consulta.ParamByName("PDescripcion").SetAsString(Descripcion);
    consulta.Open();
    return !consulta.IsEmpty();
}

QString ObtenerDescripcionPluralPorClave(const QString& Clave)
{
    if (Clave.isEmpty())
        return {};
    // PIdMoneda carries the key here, not an id, and the search is not limited to a company.
    TConsulta consulta(DatosBrivalaVR(), "Select * From IdsMonedas Where Clave = :PIdMoneda");
    consulta.ParamByName("PIdMoneda").SetAsString(Clave);
    consulta.Open();
    return consulta.FieldByName("DescripcionPlural").AsString();
}

int ObtenerIdMonedaPorClave(const QString& Clave)
{
    // The temporary query lives until the end of the statement, so the field is still valid when
    // AsInteger reads it.
    return ConsultaPorClave(Clave).FieldByName("IdMoneda").AsInteger();
}

AMoneda ObtenerMonedasPorIdEmpresa(int IdEmpresa)
{
    AMoneda monedas;
    try {
        TConsulta consulta(
            DatosBrivalaVR(), "SELECT * FROM IdsMonedas WHERE IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.Open();
        for (; !consulta.Eof(); consulta.Next())
            monedas.push_back(LeerMoneda(consulta));
    } catch (const std::exception& e) {
        // Rows read before the failure are dropped, so a partial list is not returned.
        monedas.clear();
        EscribirLogExcepciones(
            "Error al obtener Monedas LNMonedas.ObtenerMonedasPorIdEmpresa: " + MensajeDe(e));
    }
    return monedas;
}

QString ObtenerDescripcionPorClaveMoneda(const QString& Clave, int IdEmpresa)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT Descripcion FROM IdsMonedas WHERE IdEmpresa = :PIdEmpresa and Clave = :PClave");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        consulta.ParamByName("PClave").SetAsString(Clave);
        consulta.Open();
        return consulta.FieldByName("Descripcion").AsString();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Descripcion Moneda LNMonedas.ObtenerDescripcionPorClaveMoneda: "
            + MensajeDe(e));
        return {};
    }
}

ADatosMonedaVenta ObtenerMonedasParaCobroPorIdEmpresa(int IdEmpresa)
{
    ADatosMonedaVenta monedas;
    try {
        // "Order by 1" sorts by the first column of SELECT *, so the order of the list depends on
        // the table's column order.
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT * FROM IdsMonedas WHERE IdEmpresa = :PIdEmpresa and ParaCobro = :PParaCobro "
            "Order by 1 desc");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        // Bound as text and matched exactly, so only -1 qualifies, which is narrower than the
        // non-zero test in LeerMoneda.
        consulta.ParamByName("PParaCobro").SetAsString("-1");
        consulta.Open();
        for (; !consulta.Eof(); consulta.Next()) {
            TDatosMonedaVenta datos;
            datos.Moneda = LeerMoneda(consulta);
            // No exchange rate is looked up here, so each entry leaves with id 0.
            datos.IdValorTipoCambio = 0;
            monedas.push_back(datos);
        }
    } catch (const std::exception& e) {
        monedas.clear();
        EscribirLogExcepciones(
            "Error al obtener Monedas LNMonedas.ObtenerMonedasPorIdEmpresa: " + MensajeDe(e));
    }
    return monedas;
}

}
