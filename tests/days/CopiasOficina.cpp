/*
 * Looks for parts the office stored twice. Each office order is put in the model's form and
 * matched by Clave to the sales, and its lines and then its payments are struck off against the
 * sale's own; the first one left over is worded as the difference.
 */
#include "CopiasOficina.h"

#include "fakes/VentasCentrales.h"

namespace {

// The first part of `oficina` left over once each takes one equal part of `venta`; empty when
// none.
QString Sobrante(QStringList venta, const QStringList& oficina)
{
    // `venta` is a copy, so each match uses up one part: X, Y against an office X, X returns the
    // second X.
    for (const QString& parte : oficina)
        if (!venta.removeOne(parte))
            return parte;
    return {};
}

}

QString DiferenciaCopias(
    const std::vector<PedidoModelo>& Ventas, const std::vector<PedidoCentral>& Oficina)
{
    for (const PedidoCentral& c : Oficina) {
        const PedidoModelo central = ModeloCentral(c);
        for (const PedidoModelo& venta : Ventas) {
            if (venta.Clave != central.Clave)
                continue;
            const QString nombre
                = QStringLiteral("venta %1 (pedido %2%3)")
                      .arg(venta.Clave)
                      .arg(c.id)
                      .arg(c.cancelado ? QStringLiteral(", cancelado") : QString());
            // Only a surplus at the office counts; a part it lacks passes.
            if (const QString l = Sobrante(venta.Lineas, central.Lineas); !l.isEmpty())
                return nombre + QStringLiteral(": línea «%1» de más en la oficina").arg(l);
            if (const QString p = Sobrante(venta.Pagos, central.Pagos); !p.isEmpty())
                return nombre + QStringLiteral(": pago «%1» de más en la oficina").arg(p);
        }
    }
    return {};
}
