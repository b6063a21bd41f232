/*
 * Works out the limits of the next cash cut from the session and the local tables.
 * VentanaCorteActual joins the last cut's date, the user's returns register, the newest movement
 * and skim ids and the current time into one window. Nothing is written here.
 */
#include "cashoffice/CDCorteCaja.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/login/UsuarioNormalizado.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"

namespace {

// The returns register the signed-in user works with (his NumeroCajaDevolucion); 0 without one.
int IdCajaDevolucionUsuario()
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT IdCaja FROM IdsInformacionVendedor WHERE TipoCaja = 2 AND Caja = (SELECT "
        "NumeroCajaDevolucion FROM IdsConfiguracion WHERE Usuario = :PUsuario)");
    consulta.ParamByName("PUsuario").SetAsString(UsuarioActual());
    consulta.Open();
    // A user without a row or with a null register makes the comparison match nothing, which gives
    // 0.
    return consulta.IsEmpty() ? 0 : consulta.FieldByName("IdCaja").AsInteger();
}

// The newest id of a table's key column; 0 when the table is empty.
int UltimoIdDeTabla(const QString& tabla, const QString& clave)
{
    // Table and column names cannot be bound as parameters, so they are joined into the text; pass
    // only fixed names, as VentanaCorteActual does.
    TConsulta consulta(
        DatosBrivalaVR(), "SELECT COALESCE(MAX(" + clave + "), 0) AS Id FROM " + tabla);
    consulta.Open();
    return consulta.FieldByName("Id").AsInteger();
}

}

namespace CDCorteCaja {

QDateTime ObtenerFechaUltimoCorte()
{
    // The first form relies on SQLite taking the other columns from the row that holds the
    // maximum; the second finds that row with a subquery.
    TConsulta consulta(DatosBrivalaVR(),
        SQLSegunMotor("Select Max(ID), * from IdsCortesEncabezado where IdCaja = :PIdCaja",
            "Select * from IdsCortesEncabezado where ID= (SELECT Max(ID) FROM "
            "IdsCortesEncabezado WHERE IdCaja = :PIdCaja)"));
    consulta.ParamByName("PIdCaja").SetAsInteger(Sesion().IdCajaActual());
    consulta.Open();
    // An aggregate without GROUP BY returns one row even when no cut matches, with null columns,
    // so the ID is tested as well as IsEmpty.
    if (consulta.IsEmpty() || consulta.FieldByName("ID").AsInteger() < 1)
        return StrToDateTimeSqlLite(QStringLiteral("01/01/1900 00:00:00"));
    return StrToDateTimeSqlLite(consulta.FieldByName("FechaHoraAplicaCorte").AsString());
}

TVentanaCorte VentanaCorteActual()
{
    TVentanaCorte ventana;
    ventana.IdEmpresa = Sesion().IdEmpresaActual();
    ventana.IdCaja = Sesion().IdCajaActual();
    ventana.IdAlmacen = Sesion().IdAlmacenActual();
    ventana.Desde = ObtenerFechaUltimoCorte();
    ventana.IdCajaDevolucion = IdCajaDevolucionUsuario();
    ventana.IdMovtoHasta
        = UltimoIdDeTabla(QStringLiteral("idsMovtosVentas"), QStringLiteral("IdMovtoVenta"));
    ventana.IdSkimHasta = UltimoIdDeTabla(QStringLiteral("IdsSkims"), QStringLiteral("IdSkim"));
    // Stored sale times keep whole seconds; so does the cut instant.
    const QDateTime ahora = Ahora();
    // For example, 10:15:30.750 becomes 10:15:30.000.
    ventana.Hasta = ahora.addMSecs(-ahora.time().msec());
    return ventana;
}

}
