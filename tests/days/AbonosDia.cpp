/*
 * Works out how a sale is paid off in two later payments and checks the stored payments and
 * balance against that plan. Amounts are whole centavos: the queries round each stored amount to
 * an integer before adding, so no fractions build up. The plan feeds both the next payment and the
 * check, and what is owed is the total less payments and credited returns, with zero as the floor.
 */
#include "AbonosDia.h"

#include "core/FilasBD.h"

#include <algorithm>

std::vector<qint64> PlanAbonos(const VentaLibro& Venta)
{
    const qint64 total = CuentasDia::Total(Venta);
    const qint64 primero = CuentasDia::Dividir(total * 2, 5);
    // The second part is the remainder, not a division of its own, so both always add up to the
    // total: 1000 gives 400 and 600.
    return { primero, total - primero };
}

// Adds the returned lines of one order, reached through its detail rows and limited to returns in
// status 2; COALESCE gives 0 when there are none.
qint64 DevueltoACredito(int IdPedido)
{
    return FilasBD(QStringLiteral("SELECT COALESCE(SUM(CAST(ROUND(dd.Importe * 100) AS INTEGER)), "
                                  "0) FROM IdsDevolucionesDetalle dd JOIN IdsDevoluciones d ON "
                                  "d.IdDevolucionLocal = dd.IdDevolucion JOIN IdsPedidosDetalle l "
                                  "ON l.ID = dd.IdDetallePedido WHERE d.IdEstatusDevolucion = 2 "
                                  "AND l.IDPEd = %1")
                       .arg(IdPedido))
        .value(0)
        .toLongLong();
}

namespace {

qint64 Pagado(int idPedido)
{
    return FilasBD(QStringLiteral("SELECT COALESCE(SUM(CAST(ROUND(ImporteMovimiento * 100) AS "
                                  "INTEGER)), 0) FROM IdsMovtosVentas WHERE IdVenta = %1 AND "
                                  "Referencia = 'PAGO'")
                       .arg(idPedido))
        .value(0)
        .toLongLong();
}

}

qint64 Debe(const VentaLibro& Venta, int IdPedido)
{
    // Stops at zero when payments and returns exceed the total: 1000 - 400 - 700 gives 0, not
    // -100.
    return std::max<qint64>(
        CuentasDia::Total(Venta) - Pagado(IdPedido) - DevueltoACredito(IdPedido), 0);
}

qint64 SiguienteAbono(const VentaLibro& Venta, std::size_t Hechos, qint64 Debe)
{
    const std::vector<qint64> plan = PlanAbonos(Venta);
    // The first payment is capped by the debt, so with a plan of 400 and 250 still owed it is 250.
    // Any later one settles everything that is left.
    return Hechos == 0 ? std::min(plan[0], Debe) : Debe;
}

// Returns an empty text when the database agrees, otherwise a description of the first difference.
// `Pagos` is overwritten with the stored payments in either case.
QString AbonosGuardados(const VentaLibro& Venta, int IdPedido, bool Devuelta, QStringList& Pagos)
{
    Pagos = FilasBD(QStringLiteral("SELECT CAST(ROUND(ImporteMovimiento * 100) AS INTEGER) FROM "
                                   "IdsMovtosVentas WHERE IdVenta = %1 AND Referencia = 'PAGO' "
                                   "ORDER BY IdMovtoVenta")
                        .arg(IdPedido));
    const std::vector<qint64> plan = PlanAbonos(Venta);
    qint64 pagado = 0;
    for (qsizetype i = 0; i < Pagos.size(); ++i) {
        const qint64 pago = Pagos[i].toLongLong();
        // A third payment fails here because the plan has two. With a return, a payment may be
        // smaller than planned but must be above zero; without one it must match exactly.
        const bool delPlan = i < qsizetype(plan.size())
            && (Devuelta ? pago > 0 && pago <= plan[std::size_t(i)] : pago == plan[std::size_t(i)]);
        if (!delPlan)
            return QStringLiteral("pagos posteriores guardados (centavos) «%1» donde el cajero "
                                  "pagó %2 y luego %3")
                .arg(Pagos.join(u' '))
                .arg(plan[0])
                .arg(plan[1]);
        pagado += pago;
    }
    // A NULL balance reads as -100 centavos, which cannot equal a debt that is at least 0, so it
    // is reported.
    const QString saldo = FilasBD(QStringLiteral("SELECT CAST(ROUND(COALESCE(Saldo, -1) * 100) AS "
                                                 "INTEGER) FROM IdsPedidos WHERE ID = %1")
                                      .arg(IdPedido))
                              .value(0);
    const qint64 devuelto = DevueltoACredito(IdPedido);
    // Same sum as Debe, but using the payments already added up in the loop.
    const qint64 debe = std::max<qint64>(CuentasDia::Total(Venta) - pagado - devuelto, 0);
    if (saldo.toLongLong() != debe)
        return QStringLiteral("saldo guardado %1 centavos donde el libro dice %2 - %3 pagados - %4 "
                              "devueltos = %5")
            .arg(saldo)
            .arg(CuentasDia::Total(Venta))
            .arg(pagado)
            .arg(devuelto)
            .arg(debe);
    return {};
}
