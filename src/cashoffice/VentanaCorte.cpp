#include "cashoffice/VentanaCorte.h"

#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"

// "+p.IdCaja" keeps the engine off the index by register and date (IxPedidosCajaFecha): the
// uncut window holds most of a register's sales, which a scan reads in order faster than that
// index looks them up one by one.
const QString CondicionVentanaCorte = QStringLiteral(
    "+p.IdCaja = :PIdCaja AND p.IdAlmacen = :PIdAlmacen AND p.CorteCajaRealizado = 0 AND "
    "p.Fecha <= :PFechaFin");

void EnlazarVentanaCorte(TConsulta& Consulta, const TVentanaCorte& Ventana)
{
    Consulta.ParamByName("PIdCaja").SetAsInteger(Ventana.IdCaja);
    Consulta.ParamByName("PIdAlmacen").SetAsInteger(Ventana.IdAlmacen);
    Consulta.ParamByName("PFechaFin").SetAsString(MarcaTiempoATexto(Ventana.Hasta));
}

// A payment taken after its sale's cut stays counted when the sale is cancelled later: the
// cancellation's refund is counted apart, by the cut that takes it.
const QString CondicionPagosCorte = QStringLiteral(
    "m.IdCorteCaja IS NULL AND m.IdMovtoVenta <= :PIdMovtoHasta AND +p.IdCaja = :PIdCaja AND "
    "p.IdAlmacen = :PIdAlmacen AND ((p.IdEstatus <> 3 AND p.IdEstatus <> 1 AND "
    "p.CorteCajaRealizado = 0 AND p.Fecha <= :PFechaFin) OR p.CorteCajaRealizado = 1)");

void EnlazarPagosCorte(TConsulta& Consulta, const TVentanaCorte& Ventana)
{
    EnlazarVentanaCorte(Consulta, Ventana);
    Consulta.ParamByName("PIdMovtoHasta").SetAsInteger(Ventana.IdMovtoHasta);
}

const QString CondicionPagosCorteGuardado = QStringLiteral(
    "m.IdCorteCaja = :PIdCorte AND m.IdVenta IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
    "IdsDetallesCorteCaja cc WHERE cc.IdEncabezadoCorte = :PIdCorte AND cc.IdPedido = m.IdVenta "
    "AND cc.IdEstatusPedido = 3)");
