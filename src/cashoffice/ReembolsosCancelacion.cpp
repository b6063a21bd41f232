#include "cashoffice/ReembolsosCancelacion.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"
#include "sales/LiquidacionCancelada.h"

namespace {

// The cancelled sales (p) of register :PIdCaja a cut counted as paid (dc), cancelled at
// Cancelada, up to :PFechaFin, with no cut of the register between the sale's cut and cut
// :PIdCorte (0: none yet) made at or after that moment.
const QString Canceladas = QStringLiteral(
    "SELECT p.ID, p.NumeroOrden, p.Serie, p.FolioVenta FROM IdsPedidos p INNER JOIN "
    "IdsDetallesCorteCaja dc ON dc.IdPedido = p.ID AND dc.IdEstatusPedido <> 3 INNER JOIN "
    "(SELECT NumeroOrdenPedido, MIN(FechaMovto) AS Cancelada FROM idsMovtosVentas WHERE "
    "Referencia = 'CANCELACION' GROUP BY NumeroOrdenPedido) m ON m.NumeroOrdenPedido = "
    "p.NumeroOrden WHERE p.IdEstatus = 3 AND p.IdCaja = :PIdCaja AND m.Cancelada <= :PFechaFin "
    "AND (:PIdCorte = 0 OR dc.IdEncabezadoCorte < :PIdCorte) AND NOT EXISTS (SELECT 1 FROM "
    "IdsCortesEncabezado h WHERE h.IdCaja = p.IdCaja AND h.ID > dc.IdEncabezadoCorte AND "
    "(:PIdCorte = 0 OR h.ID < :PIdCorte) AND h.FechaCorteRealizado >= m.Cancelada) ORDER BY "
    "p.ID");

struct TCorteGuardado {
    int IdCaja = 0;
    QString Fecha; // "YYYY-MM-DD hh:nn:ss"
};

TCorteGuardado CorteGuardado(int idCorte)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT IdCaja, FechaCorteRealizado FROM IdsCortesEncabezado WHERE ID = :PIdCorte");
    c.ParamByName("PIdCorte").SetAsInteger(idCorte);
    c.Open();
    return { c.FieldByName("IdCaja").AsInteger(), c.FieldByName("FechaCorteRealizado").AsString() };
}

}

namespace CDCorteCaja {

std::vector<TDevolucionCorte> ObtenerReembolsosCancelacion(
    int IdCorte, const TVentanaCorte& Ventana)
{
    const TCorteGuardado corte = IdCorte == 0
        ? TCorteGuardado { Ventana.IdCaja, MarcaTiempoATexto(Ventana.Hasta) }
        : CorteGuardado(IdCorte);
    TConsulta ventas(DatosBrivalaVR(), Canceladas);
    ventas.ParamByName("PIdCaja").SetAsInteger(corte.IdCaja);
    ventas.ParamByName("PFechaFin").SetAsString(corte.Fecha);
    ventas.ParamByName("PIdCorte").SetAsInteger(IdCorte);
    std::vector<TDevolucionCorte> reembolsos;
    for (ventas.Open(); !ventas.Eof(); ventas.Next()) {
        const QString folio = ventas.FieldByName("Serie").AsString() + "-"
            + ventas.FieldByName("FolioVenta").AsString().trimmed();
        const TLiquidacionCancelada l
            = LiquidacionCancelada::Liquidar(ventas.FieldByName("ID").AsInteger(),
                ventas.FieldByName("NumeroOrden").AsString(), false);
        for (auto it = l.PorDevolver.cbegin(); it != l.PorDevolver.cend(); ++it)
            reembolsos.push_back({ folio, it.key(), it.value() });
    }
    return reembolsos;
}

}
