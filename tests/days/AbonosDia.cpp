#include "AbonosDia.h"

#include "core/FilasBD.h"

std::vector<qint64> PlanAbonos(const VentaLibro& Venta)
{
    const qint64 total = CuentasDia::Total(Venta);
    const qint64 primero = CuentasDia::Dividir(total * 2, 5);
    return { primero, total - primero };
}

QString AbonosGuardados(const VentaLibro& Venta, int IdPedido, QStringList& Pagos)
{
    Pagos = FilasBD(QStringLiteral("SELECT CAST(ROUND(ImporteMovimiento * 100) AS INTEGER) FROM "
                                   "IdsMovtosVentas WHERE IdVenta = %1 AND Referencia = 'PAGO' "
                                   "ORDER BY IdMovtoVenta")
                        .arg(IdPedido));
    const std::vector<qint64> plan = PlanAbonos(Venta);
    qint64 pagado = 0;
    for (qsizetype i = 0; i < Pagos.size(); ++i) {
        if (i >= qsizetype(plan.size()) || Pagos[i].toLongLong() != plan[std::size_t(i)])
            return QStringLiteral("pagos posteriores guardados (centavos) «%1» donde el cajero "
                                  "pagó %2 y luego %3")
                .arg(Pagos.join(u' '))
                .arg(plan[0])
                .arg(plan[1]);
        pagado += plan[std::size_t(i)];
    }
    const QString saldo = FilasBD(QStringLiteral("SELECT CAST(ROUND(COALESCE(Saldo, -1) * 100) AS "
                                                 "INTEGER) FROM IdsPedidos WHERE ID = %1")
                                      .arg(IdPedido))
                              .value(0);
    const qint64 debe = CuentasDia::Total(Venta) - pagado;
    if (saldo.toLongLong() != debe)
        return QStringLiteral("saldo guardado %1 centavos donde el libro dice %2 - %3 = %4")
            .arg(saldo)
            .arg(CuentasDia::Total(Venta))
            .arg(pagado)
            .arg(debe);
    return {};
}
