/*
 * Keeps synchronisation stamps as text rows of IdsControl, found by their Descripcion, and works
 * out whether the current company still has sales to upload. Two private readers do the queries
 * and let errors through; the public functions decide whether a failure is logged, turned into a
 * default or passed on. Adding and updating a stamp are separate steps, and neither falls back to
 * the other.
 */
#include "sync/CDControl.h"

#include "core/Configuracion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"

#include <QLocale>

#include <optional>

namespace {

// The stored text of the first row of that key, nothing without a row.
std::optional<QString> LeerFechaSincronizacion(const QString& descripcion)
{
    // A key may have several rows, since inserting does not look for an existing one; the order
    // makes the row with the lowest IdControl the one that is read.
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT ValorFechaSincronizacion FROM IdsControl WHERE Descripcion = :PDescripcion "
        "ORDER BY IdControl");
    consulta.ParamByName("PDescripcion").SetAsString(descripcion);
    consulta.Open();
    // Keeps a missing row apart from a row whose text is empty, which ObtenerTextoFechaUltimaSinc
    // relies on.
    if (consulta.IsEmpty())
        return std::nullopt;
    return consulta.FieldByName("ValorFechaSincronizacion").AsString();
}

bool HayVentasPendientes()
{
    // The parentheses matter: AND binds tighter than OR, so without them pending sales of other
    // companies and cancelled sales not yet uploaded would be counted too.
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT COUNT(*) AS Pendientes FROM IdsPedidos WHERE IdEstatus <> 1 AND (Pendiente = "
        ":PPendiente OR Enviado = 0) AND IdEmpresa = :PIdEmpresa");
    consulta.ParamByName("PPendiente").SetAsString("1");
    consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    consulta.Open();
    // COUNT gives one row even when no sale matches, so the field is read without checking for an
    // empty result.
    return consulta.FieldByName("Pendientes").AsInteger() > 0;
}

}

namespace CDControl {

void AgregarUltimaFechaHoraSincronizacion(
    const QString& Descripcion, int Valor, const QString& ValorFechaSincronizacion)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "INSERT INTO IdsControl (Descripcion, Valor, ValorFechaSincronizacion)  "
            "VALUES(:Descripcion, :Valor, :ValorFechaSincronizacion)");
        consulta.ParamByName("Descripcion").SetAsString(Descripcion);
        consulta.ParamByName("Valor").SetAsInteger(Valor);
        consulta.ParamByName("ValorFechaSincronizacion").SetAsString(ValorFechaSincronizacion);
        consulta.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al agregar ultima fecha hora sincronizacion "
                               "CDControl.AgregarUltimaFechaHoraSincronizacion "
            + MensajeDe(e));
    }
}

void ActualizarValorFechaSincronizacion(
    const QString& ValorFechaSincronizacion, const QString& Descripcion)
{
    try {
        // A key without a row is no error: the update touches nothing and nothing is logged, so
        // the row must have been added before.
        TConsulta consulta(DatosBrivalaVR(),
            "UPDATE IdsControl SET ValorFechaSincronizacion = :ValorFechaSincronizacion  WHERE "
            "Descripcion =:Descripcion ");
        consulta.ParamByName("ValorFechaSincronizacion").SetAsString(ValorFechaSincronizacion);
        consulta.ParamByName("Descripcion").SetAsString(Descripcion);
        consulta.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error Actualizar Valor Fecha Sincronizacion "
                               "CDControl.ActualizarValorFechaSincronizacion: "
            + MensajeDe(e));
    }
}

void EliminarValorFechaSincronizacion(const QString& Descripcion)
{
    TConsulta consulta(DatosBrivalaVR(), "DELETE FROM IdsControl WHERE Descripcion = :Descripcion");
    consulta.ParamByName("Descripcion").SetAsString(Descripcion);
    consulta.ExecSQL();
}

QString ObtenerValorFechaSincronizacion(const QString& Descripcion)
{
    try {
        return LeerFechaSincronizacion(Descripcion).value_or(QString());
    } catch (const std::exception&) {
        return QString();
    }
}

QString ObtenerTextoFechaUltimaSinc()
{
    // Uses the private reader because ObtenerValorFechaSincronizacion would turn a database error
    // into an empty text, the same as no stamp.
    const std::optional<QString> sello = LeerFechaSincronizacion(ClaveUltimaSincronizacion);
    if (!sello)
        return QString();
    return "Última sincronización: "
        + QLocale::system().toString(StrToDateTimeSqlLite(*sello), "dd/MM/yyyy hh:mm:ss Ap");
}

bool ValidarVentasPendientesDeSincronizar()
{
    try {
        return HayVentasPendientes();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al consultar ventas pendientes de sincronizar. "
                               "LNControl.ValidarVentasPendientesDeSincronizar: "
            + MensajeDe(e));
        // False thus also means that the count failed, not only that no sale is pending.
        return false;
    }
}

void ActualizarDatoVentasPendientesSincronizar()
{
    try {
        // The count runs before the write, so when it throws the key is not touched.
        // ValidarVentasPendientesDeSincronizar would not do here: it answers false on an error,
        // and "0" would be written.
        EscribirValorConfiguracion("VentasPendientes", HayVentasPendientes() ? "1" : "0");
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al actualizar el dato de ventas pendientes de sincronizar. "
                               "LNControl.ActualizarDatoVentasPendientesSincronizar: "
            + MensajeDe(e));
    }
}

}
