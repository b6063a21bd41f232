#include "core/database/CortesAnteriores.h"

#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"

namespace {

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
}

}

void AnadirLibroCortes(TConexion& Conexion, bool SkimsSinLibro)
{
    Conexion.StartTransaction();
    try {
        EjecutarAsignacion(Conexion, "ALTER TABLE idsMovtosVentas ADD COLUMN IdCorteCaja INTEGER");
        if (SkimsSinLibro)
            EjecutarAsignacion(Conexion, "ALTER TABLE IdsSkims ADD COLUMN IdCorteCaja INTEGER");
        AsignarPorReglaAnterior(Conexion);
    } catch (...) {
        Conexion.Rollback();
        throw;
    }
    Conexion.Commit();
}
