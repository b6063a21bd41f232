/*
 * Checks each local sale of status 2 against the central orders and stops at the first mismatch.
 * PrimeraDiferencia pairs them by register, series and folio, then Local and Central turn each
 * side into the same VentaLocal texts, which Comparar sets side by side. Both builders must
 * therefore keep identical formats, field order and sorting, or equal sales would be reported as
 * different.
 */
#include "CentralContraLocal.h"

#include "app/FilasBD.h"

#include <QStringList>

#include <algorithm>

namespace {

// Whole cents make both sides comparable as text: 104.4 becomes "10440" whatever the double's last
// digits are.
QString Centavos(double Importe)
{
    return QString::number(qRound64(Importe * 100));
}

// The local sale's rows, as the same texts the central order gives.
struct VentaLocal {
    QString Encabezado; // web id|customer|the sale's charge in cents
    QStringList Lineas; // central id|product|quantity, by central id
    QStringList Pagos; // cents, sorted
    QString Marcas; // sent|pending|lines unsent|payments unsent
};

VentaLocal Local(const QString& Id)
{
    VentaLocal v;
    // The left join keeps a sale that has no charge movement, which then compares with a charge of
    // 0 instead of vanishing.
    const QStringList e
        = FilasBD("SELECT COALESCE(p.IDPedido, 0), p.IDCliente, COALESCE(m.ImporteMovimiento, 0), "
                  "COALESCE(p.Enviado, 0), COALESCE(p.Pendiente, '') FROM IdsPedidos p LEFT JOIN "
                  "idsMovtosVentas m ON m.IdVenta = p.ID AND m.TipoMovimiento = 'C' AND "
                  "m.Referencia = 'Monto Total Pedido Nuevo' WHERE p.ID = "
            + Id)
              .value(0)
              .split(u'|');
    v.Encabezado = e.value(0) + u'|' + e.value(1) + u'|' + Centavos(e.value(2).toDouble());
    // The %g format drops trailing zeros, so 2.0 reads "2" and 1.250 reads "1.25", as the central
    // quantity is written.
    v.Lineas = FilasBD("SELECT COALESCE(IDPEdidoDetalle, 0) || '|' || IDPRoducto || '|' || "
                       "printf('%g', Cantidad) FROM IdsPedidosDetalle WHERE IDPEd = "
        + Id + " ORDER BY IDPEdidoDetalle");
    for (const QString& p : FilasBD("SELECT m.ImporteMovimiento FROM idsMovtosVentas m JOIN "
                                    "IdsPedidos p ON m.NumeroOrdenPedido = p.NumeroOrden WHERE "
                                    "m.Referencia = 'PAGO' AND p.ID = "
             + Id))
        v.Pagos.append(Centavos(p.toDouble()));
    // This is text order, "1000" before "200", which is enough because Central sorts its payments
    // the same way.
    v.Pagos.sort();
    // Gives "lines|payments" still unsent; a null mark counts as unsent through COALESCE.
    const QString sinEnviar = FilasBD("SELECT (SELECT COUNT(*) FROM IdsPedidosDetalle WHERE IDPEd "
                                      "= p.ID AND COALESCE(EnviadoWeb, 0) <> 1) || '|' || (SELECT "
                                      "COUNT(*) FROM idsMovtosVentas m WHERE m.NumeroOrdenPedido = "
                                      "p.NumeroOrden AND m.Referencia = 'PAGO' AND "
                                      "COALESCE(m.EnviadoWeb, 0) <> 1) FROM IdsPedidos p WHERE "
                                      "p.ID = "
        + Id)
                                  .value(0);
    v.Marcas = e.value(3) + u'|' + e.value(4) + u'|' + sinEnviar;
    return v;
}

VentaLocal Central(const PedidoCentral& c)
{
    VentaLocal v;
    v.Encabezado = QStringLiteral("%1|%2|%3").arg(c.id).arg(c.idCliente).arg(Centavos(c.importe));
    // Sorted in a copy, as the order is const, to follow the ORDER BY of the local lines.
    std::vector<LineaCentral> lineas = c.lineas;
    std::sort(lineas.begin(), lineas.end(),
        [](const LineaCentral& a, const LineaCentral& b) { return a.id < b.id; });
    for (const LineaCentral& l : lineas)
        v.Lineas.append(QStringLiteral("%1|%2|%3").arg(l.id).arg(l.idProducto).arg(l.cantidad));
    for (const PagoCentral& p : c.pagos)
        v.Pagos.append(Centavos(p.importe));
    v.Pagos.sort();
    // A central order carries no local marks, so this is what a fully sent sale must show: sent 1,
    // pending 0, no unsent lines or payments. "cancelado" can't equal local marks, which always
    // contain bars, so a cancelled order paired with a sale of status 2 is always a difference.
    v.Marcas = c.cancelado ? QStringLiteral("cancelado") : QStringLiteral("1|0|0|0");
    return v;
}

QString Diferencia(const char* Que, const QString& Local, const QString& Central)
{
    return Local == Central
        ? QString()
        : QStringLiteral("%1: local «%2», central «%3»").arg(QString::fromUtf8(Que), Local, Central);
}

QString Comparar(const VentaLocal& l, const VentaLocal& c)
{
    // Every text is built first, but only the first non-empty one is returned, so a wrong header
    // hides differences in lines, payments or marks.
    for (const QString& d : { Diferencia("encabezado (id web|cliente|cargo en centavos)", l.Encabezado,
                                  c.Encabezado),
             Diferencia("líneas (id web|producto|cantidad)", l.Lineas.join(u' '),
                 c.Lineas.join(u' ')),
             Diferencia("pagos (centavos)", l.Pagos.join(u' '), c.Pagos.join(u' ')),
             Diferencia("marcas (enviado|pendiente|líneas y pagos sin enviar)", l.Marcas,
                 c.Marcas) })
        if (!d.isEmpty())
            return d;
    return {};
}

}

QString PrimeraDiferencia(const std::vector<PedidoCentral>& Centrales)
{
    const QStringList locales = FilasBD(
        "SELECT ID || '|' || IdCaja || '|' || Serie || '|' || FolioVenta FROM IdsPedidos WHERE "
        "IdEstatus = '2' ORDER BY ID");
    for (const QString& fila : locales) {
        const QStringList k = fila.split(u'|');
        // Collects every match instead of stopping at the first, so a sale stored twice centrally
        // is reported with its count, just like one with none.
        std::vector<const PedidoCentral*> hallados;
        for (const PedidoCentral& c : Centrales)
            if (c.idCaja == k.value(1).toInt() && c.serie == k.value(2)
                && c.folio == k.value(3).toInt())
                hallados.push_back(&c);
        const QString venta = QStringLiteral("venta %1%2").arg(k.value(2), k.value(3));
        if (hallados.size() != 1)
            return QStringLiteral("%1: %2 pedidos centrales").arg(venta).arg(hallados.size());
        if (const QString d = Comparar(Local(k.value(0)), Central(*hallados.front()));
            !d.isEmpty())
            return venta + ": " + d;
    }
    // By now each local sale has exactly one match, so 3 orders for 2 sales means one belongs to
    // no listed sale. With no local sales the loop is skipped and any central order is reported
    // here.
    if (Centrales.size() != std::size_t(locales.size()))
        return QStringLiteral("%1 pedidos centrales para %2 ventas locales")
            .arg(Centrales.size())
            .arg(locales.size());
    return {};
}
