/*
 * Reads, edits and adds exchange rates in IdsTiposCambio and converts amounts with them. The
 * look-ups end in ObtenerTipoCambioHoy, which accepts only the newest row, and only if it is of
 * today. They differ in how they treat a missing rate: TasaHoy and the conversions built on it
 * give 0, two look-ups give 1, and TipoCambioMoneda requests a capture through the hooks.
 * Successful writes move a shared counter, which tells holders of an earlier rate to read it
 * again.
 */
#include "masterdata/CDTiposCambios.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/database/TransaccionBD.h"
#include "masterdata/GanchosTipoCambio.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/HiloPrincipal.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace {

// Atomic, so threads can raise and read it without a lock. It starts at 0 in each run, so a count
// is only meaningful within that run.
std::atomic<int> versionTiposCambio { 0 };

const QString ErrorFechaTipoCambio
    = QStringLiteral("Error al convertir la fecha del tipo de cambio: ");

// Compares calendar days, not elapsed hours: a rate stamped 23:50 yesterday no longer counts at
// 00:05. Only a conversion error is turned into "not today"; other exceptions go on to the caller.
bool EsDeHoy(const QString& FechaAplica, const QString& ErrorFecha)
{
    try {
        return StrToDateTimeSqlLite(FechaAplica).date() == Hoy();
    } catch (const EConvertError& e) {
        EscribirLogExcepciones(ErrorFecha + MensajeDe(e));
        return false;
    }
}

// The shared shape of the look-ups that take a currency record: base or no currency count as
// rate 1; a missing rate opens the panel.
TValorTipoCambio TipoCambioMoneda(
    const TMoneda& Moneda, int IdEmpresa, const QString& Origen, const QString& Error)
{
    // Starts empty so that an exception logged below still returns "no rate". A failed query also
    // skips PedirCaptura, so a database error does not open the panel.
    TValorTipoCambio resultado = TipoCambioVacio();
    try {
        if (CDTiposCambios::EsMonedaBase(Moneda) || Moneda.IdMoneda <= 0)
            return CDTiposCambios::TipoCambioBase();
        resultado = CDTiposCambios::ObtenerTipoCambioHoy(Moneda.Clave, IdEmpresa, Error);
        // The result stays empty even after the request, as nothing entered in the panel is read
        // back here. Only the payment origin asks for the panel to be emptied.
        if (!resultado.Encontrado)
            CDTiposCambios::PedirCaptura(Origen, Moneda.Clave, Origen == "Pago");
    } catch (const std::exception& e) {
        EscribirLogExcepciones(Error + MensajeDe(e));
    }
    return resultado;
}
}

TGanchosTipoCambio& GanchosTipoCambio()
{
    // Code that sets a hook and PedirCaptura, which calls it, meet in this one object. Being built
    // on first use, it does not depend on the order of static initialization.
    static TGanchosTipoCambio ganchos;
    return ganchos;
}

namespace CDTiposCambios {

int VersionTiposCambio()
{
    return versionTiposCambio.load();
}

void TiposCambioModificados()
{
    ++versionTiposCambio;
}

TValorTipoCambio ObtenerTipoCambioHoy(
    const QString& Clave, int IdEmpresa, const QString& ErrorFecha)
{
    // SQLite takes the bare columns next to Max from the row holding the maximum; SQL Server does
    // not accept that form, so it finds the id in a subquery.
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor("select IfNull(Max(IdTipoCambio),0) as IdTipoCambio, Valor, FechaAplica "
                      "from IdsTiposCambio where IdEmpresa = :PIdEmpresa and ClaveMoneda= "
                      ":PClaveMoneda",
            "SELECT IdTipoCambio as IdTipoCambio,valor, fechaAplica  From IdsTiposCambio Where "
            "IdTipoCambio= (SELECT ISNULL(MAX(IdTipoCambio),0) from IdsTiposCambio WHere "
            "IdEmpresa=:PIdEmpresa and ClaveMoneda=:PClaveMoneda)"));
    consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    consulta.ParamByName("PClaveMoneda").SetAsString(Clave);
    consulta.Open();
    const int id = consulta.FieldByName("IdTipoCambio").AsInteger();
    // Both checks are needed: without rates the aggregate form still returns one row, with id 0,
    // while the subquery form returns none. Older rows are not tried: if id 8 is of yesterday and
    // id 5 of today, the answer is empty.
    if (consulta.IsEmpty() || id <= 0
        || !EsDeHoy(consulta.FieldByName("FechaAplica").AsString(), ErrorFecha))
        return TipoCambioVacio();
    return { id, true, consulta.FieldByName("Valor").AsFloat() };
}

TValorTipoCambio TipoCambioBase()
{
    return { 0, true, 1 };
}

// Compares ids, while EsClaveBase compares keys; a record with the base key but another id is the
// base only for the latter.
bool EsMonedaBase(const TMoneda& Moneda)
{
    return Moneda.IdMoneda == Sesion().MonedaBase().IdMoneda;
}

bool EsClaveBase(const QString& Clave)
{
    return Clave == Sesion().MonedaBase().Clave;
}

TValorTipoCambio TipoCambioHoy(const QString& Clave, const QString& ErrorFecha)
{
    return ObtenerTipoCambioHoy(Clave, Sesion().IdEmpresaActual(),
        ErrorFecha.isEmpty() ? ErrorFechaTipoCambio : ErrorFecha);
}

double TasaHoy(const QString& Clave, const QString& ErrorFecha)
{
    if (EsClaveBase(Clave))
        return 1;
    const TValorTipoCambio tasa = TipoCambioHoy(Clave, ErrorFecha);
    return tasa.Encontrado ? tasa.Valor : 0;
}

void PedirCaptura(const QString& Origen, const QString& Clave, bool Vaciar)
{
    // The lambda borrows the arguments by reference, so it must run before this function returns;
    // a deferred call would need copies.
    EjecutarEnHiloPrincipal([&] { GanchosTipoCambio().PedirTipoCambio(Origen, Clave, Vaciar); });
}

TRespuesta ModificarValorTipoCambio(int IdTipoCambio, double Valor)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Update IdsTiposCambio Set Valor = :PValor Where IdTipoCambio = :PIdTipoCambio and "
            "IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PValor").SetAsFloat(RedondearDecimalesEmpresa(Valor));
        consulta.ParamByName("PIdTipoCambio").SetAsInteger(IdTipoCambio);
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        // A rate of another company, or one no longer stored, is not a change made.
        if (consulta.ExecSQL() == 0)
            throw std::runtime_error("no existe el tipo de cambio " + std::to_string(IdTipoCambio)
                + " de la empresa " + std::to_string(Sesion().IdEmpresaActual()));
        // Reached only after a row was changed. The exception for zero rows lands in the catch
        // below, so a refused edit leaves the count alone.
        TiposCambioModificados();
        return { 0, QStringLiteral("Éxito!"), QString() };
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al modificar el valor tipo cambio CDTiposCambios.ModificarValorTipoCambio: "
            + MensajeDe(e));
        return { -1, QStringLiteral("Error al modificar el valor tipo cambio"), QString() };
    }
}

double ConversionMonedaBase(const QString& Clave, double Importe)
{
    const double tasa = TasaHoy(Clave,
        QStringLiteral("Error al convertit la fecha del tipo de cambio en ConversionMonedaBase: "));
    return tasa > 0 ? RedondearDecimalesEmpresa(Importe * tasa) : 0;
}

// Has no shortcut for the base key, which is looked up like the others. A result of 1 may mean a
// missing rate, so use TasaHoy where that matters.
double ObtenerValorTipoCambioPorClave(const QString& Clave)
{
    const TValorTipoCambio tasa = TipoCambioHoy(Clave);
    return tasa.Encontrado ? tasa.Valor : 1;
}

double ConvertirImporteConTipoCambio(const QString& Clave, double Importe, double TipoCambio)
{
    // Goes through the base currency: 345 at TipoCambio 1, into a currency at 17.25 today, gives
    // 20. The test for a rate above 0 also prevents a division by zero.
    const double tasa = TasaHoy(Clave);
    return tasa > 0 ? Importe * TipoCambio / tasa : 0;
}

// Unlike TipoCambioMoneda, it neither opens the panel nor catches database errors.
double ObtenerValorTipoCambioMonedaEmpresa(const TMoneda& Moneda, int IdEmpresa)
{
    if (EsMonedaBase(Moneda) || Moneda.IdMoneda <= 0)
        return 1;
    const TValorTipoCambio tasa
        = ObtenerTipoCambioHoy(Moneda.Clave, IdEmpresa, ErrorFechaTipoCambio);
    return tasa.Encontrado ? tasa.Valor : 1;
}

TValorTipoCambio ObtenreValorTipoCambioCliente(const TMoneda& Moneda)
{
    return TipoCambioMoneda(Moneda, Sesion().IdEmpresaActual(), "Cliente",
        "Error al obtener el tipo cambio. LNTiposCambio.ObtenreValorTipoCambioCliente: ");
}

TValorTipoCambio ObtenerValorTipoCambioListaPreciosAgil(const TMoneda& Moneda)
{
    return TipoCambioMoneda(Moneda, Sesion().IdEmpresaActual(), "Producto",
        "Error al obtener el tipo cambio. LNTiposCambio.ObtenerValorTipoCambioListaPreciosAgil: ");
}

TValorTipoCambio ObtenerValorTipoCambioPagoAgli(const TMoneda& Moneda, int IdEmpresa)
{
    return TipoCambioMoneda(Moneda, IdEmpresa, "Pago",
        "Error al obtener el tipo cambio. LNTiposCambio.ObtenerValorTipoCambioPagoAgli: ");
}

TValorTipoCambio AgregarValorTipoCambioRetId(const TMoneda& Moneda, double Valor)
{
    TValorTipoCambio resultado = TipoCambioVacio();
    try {
        EnTransaccion([&] {
            TConsulta maximo(DatosBrivalaVR(),
                SQLSegunMotor("Select IfNull(Max(IdTipoCambio), 0) as IdTipoCambio From "
                              "IdsTiposCambio",
                    "Select IsNull(Max(IdTipoCambio), 0) as IdTipoCambio From IdsTiposCambio"));
            maximo.Open();
            // The maximum spans all companies because they share the key. With 41 as the greatest
            // id the new row gets 42, which makes it the newest for its own company and currency.
            const int id = maximo.FieldByName("IdTipoCambio").AsInteger() + 1;
            // SQL Server refuses explicit values in an identity column unless this is switched on,
            // so the object has to outlive the insert.
            const TIdentityInsert identidad("IdsTiposCambio");
            TConsulta insercion(DatosBrivalaVR(),
                "Insert Into IdsTiposCambio(IdTipoCambio, Valor, FechaAplica, IdEmpresa, "
                "ClaveMoneda, IdTipoCambioWeb) Values(:PIdTipoCambio, :PValor, :PFechaAplica, "
                ":PIdEmpresa, :PClaveMoneda, :PIdTipoCambioWeb)");
            insercion.ParamByName("PIdTipoCambio").SetAsInteger(id);
            insercion.ParamByName("PValor").SetAsFloat(Valor);
            insercion.ParamByName("PFechaAplica").SetAsString(DateTimeToTexto(Ahora()));
            insercion.ParamByName("PIdEmpresa").SetAsInteger(Moneda.IdEmpresa);
            insercion.ParamByName("PClaveMoneda").SetAsString(Moneda.Clave);
            // Web id 0 marks a captured rate; the download uses it to find the rows it must move
            // instead of overwrite.
            insercion.ParamByName("PIdTipoCambioWeb").SetAsInteger(0);
            insercion.ExecSQL();
            resultado = { id, true, Valor };
        });
        TiposCambioModificados();
    } catch (const std::exception& e) {
        // The lambda fills the result before the transaction ends, so a failure at its close would
        // otherwise return an id that was not stored.
        resultado = TipoCambioVacio();
        EscribirLogExcepciones(
            "Error al obtener el tipo cambio. LNTiposCambio.AgregarValorTipoCambioRetId: "
            + MensajeDe(e));
    }
    return resultado;
}

}
