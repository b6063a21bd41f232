#include "core/database/CortesAnteriores.h"

#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"

namespace {

const QString MarcaCortesAsignados = QStringLiteral("MovimientosCortesAsignados");

// The first cut of the register of sale `venta`, from the sale's own cut on, made at or after
// the movement's date: the cut whose span held the movement when the cuts chose by date. The
// statements read the same on SQLite and SQL Server.
QString CorteQueLoTomo(const QString& venta)
{
    return "(SELECT MIN(h.ID) FROM IdsDetallesCorteCaja dc INNER JOIN IdsPedidos p ON p.ID = "
           "dc.IdPedido INNER JOIN IdsCortesEncabezado h ON h.IdCaja = p.IdCaja AND h.ID >= "
           "dc.IdEncabezadoCorte WHERE dc.IdPedido = "
        + venta + " AND h.FechaCorteRealizado >= idsMovtosVentas.FechaMovto)";
}

bool AsignacionHecha(TConexion& conexion)
{
    TConsulta c(conexion, "SELECT COUNT(*) AS Marcas FROM IdsControl WHERE Descripcion = :PMarca");
    c.ParamByName("PMarca").SetAsString(MarcaCortesAsignados);
    c.Open();
    return c.FieldByName("Marcas").AsInteger() > 0;
}

void EjecutarAsignacion(TConexion& conexion, const QString& sql)
{
    TConsulta c(conexion, sql);
    c.ExecSQL();
}

void AsignarPorReglaAnterior(TConexion& conexion)
{
    EjecutarAsignacion(conexion,
        "UPDATE idsMovtosVentas SET IdCorteCaja = "
            + CorteQueLoTomo(QStringLiteral("idsMovtosVentas.IdVenta"))
            + " WHERE IdCorteCaja IS NULL AND COALESCE(Referencia, '') <> 'CANCELACION' AND "
              "IdVenta IN (SELECT IdPedido FROM IdsDetallesCorteCaja)");
    EjecutarAsignacion(conexion,
        "UPDATE idsMovtosVentas SET IdCorteCaja = "
            + CorteQueLoTomo(QStringLiteral("(SELECT MAX(v.ID) FROM IdsPedidos v WHERE "
                                            "v.NumeroOrden = idsMovtosVentas.NumeroOrdenPedido)"))
            + " WHERE IdCorteCaja IS NULL AND Referencia = 'CANCELACION'");
    EjecutarAsignacion(conexion,
        "UPDATE IdsSkims SET IdCorteCaja = (SELECT MIN(t.IdCorteCaja) FROM IdsTurnos t WHERE "
        "t.IdTurno = IdsSkims.IdTurno AND t.IdCorteCaja > 0) WHERE IdCorteCaja IS NULL AND "
        "IdTurno IN (SELECT IdTurno FROM IdsTurnos WHERE IdCorteCaja > 0)");
    TConsulta marca(conexion, "INSERT INTO IdsControl (Descripcion, Valor) VALUES (:PMarca, 1)");
    marca.ParamByName("PMarca").SetAsString(MarcaCortesAsignados);
    marca.ExecSQL();
}

}

void AsignarMovimientosCortesAnteriores(TConexion& Conexion)
{
    if (AsignacionHecha(Conexion))
        return;
    Conexion.StartTransaction();
    try {
        AsignarPorReglaAnterior(Conexion);
    } catch (...) {
        Conexion.Rollback();
        throw;
    }
    Conexion.Commit();
}
