/*
 * Writes a sale of the book and an order of the office in one common textual form and tells where
 * they first differ. ModeloVenta works from the book and ModeloCentral from the office's record;
 * DiferenciaOficina pairs them by key and passes each pair to Comparar. Because the match is plain
 * text equality, both builders must keep the same field order, units and sorting.
 */
#include "ModeloOficina.h"

#include "fakes/VentasCentrales.h"

#include <cmath>

namespace {

using namespace CuentasDia;

// Serves both money and percentages: 159.73 gives 15973, and 10 % gives 1000.
qint64 Centesimas(double valor)
{
    return std::llround(valor * 100);
}

// Skips the first character of the customer's number and reads the rest as a whole number, without
// leading zeros; toInt gives 0 if the rest is not one.
int IdCliente(const ClienteDia& Cliente)
{
    return QString::fromUtf8(Cliente.Numero).mid(1).toInt();
}

// The quantity the till keeps for the line, in thousandths: the agile page keeps a weight to
// two decimals.
qint64 MilesimasGuardadas(const LineaLibro& l, bool EnPaginaAgil)
{
    // Only lines with a scale's label are rounded, to the nearest ten grams: 1254 becomes 1250 and
    // 1255 becomes 1260.
    const qint64 milesimas = Milesimas(l, l.Cantidad);
    return EnPaginaAgil && !l.Etiqueta.isEmpty() ? Dividir(milesimas, 10) * 10 : milesimas;
}

// One text per payment row, with the amount as typed and the change not taken off. The order does
// not matter here, as ModeloVenta sorts the result.
QStringList PagosDe(const VentaLibro& v)
{
    switch (v.Forma) {
    case FormaPagoDia::Efectivo:
        return { QString::number(v.Efectivo) };
    case FormaPagoDia::Tarjeta:
        return { QString::number(v.Tarjeta) };
    case FormaPagoDia::Transferencia:
        return { QString::number(v.Transferencia) };
    case FormaPagoDia::Dolares:
        return { QString::number(v.Dolares) };
    case FormaPagoDia::EfectivoYTarjeta:
        return { QString::number(v.Efectivo), QString::number(v.Tarjeta) };
    case FormaPagoDia::Credito:
        return {};
    }
    return {};
}

QString Campo(const char* Que, const QString& Modelo, const QString& Oficina)
{
    return Modelo == Oficina ? QString()
                             : QStringLiteral("%1: modelo «%2», oficina «%3»")
                                   .arg(QString::fromUtf8(Que), Modelo, Oficina);
}

// The key is not compared, since the caller has already paired the two by it. The header goes
// first, so a wrong total is reported before the line that may explain it.
QString Comparar(const PedidoModelo& m, const PedidoModelo& o)
{
    for (const QString& d :
        { Campo("encabezado (cliente|total en centavos|descuento global en centésimas de %)",
              m.Encabezado, o.Encabezado),
            Campo("líneas (producto|milésimas|precio en centavos)", m.Lineas.join(u' '),
                o.Lineas.join(u' ')),
            Campo("pagos (centavos)", m.Pagos.join(u' '), o.Pagos.join(u' ')) })
        if (!d.isEmpty())
            return d;
    return {};
}

}

PedidoModelo ModeloVenta(const VentaLibro& v, const QString& Clave, bool EnPaginaAgil)
{
    PedidoModelo m;
    m.Clave = Clave;
    // The sale needs a customer, and each line below a product: both pointers are followed without
    // a test.
    const ClienteDia& cliente = *v.Cliente;
    m.Encabezado = QStringLiteral("%1|%2|%3")
                       .arg(IdCliente(cliente))
                       .arg(Total(v))
                       .arg(qint64(v.DescuentoGlobalPorciento) * 100);
    for (const LineaLibro& l : v.Lineas)
        m.Lineas.append(QStringLiteral("%1|%2|%3")
                            .arg(l.Producto->Id)
                            .arg(MilesimasGuardadas(l, EnPaginaAgil))
                            .arg(PrecioLinea(l)));
    // Sorted as text because the office may list the lines in another order; equal lines stay
    // repeated, so a missing duplicate is still noticed.
    m.Lineas.sort();
    m.Pagos = PagosDe(v);
    m.Pagos.sort();
    return m;
}

PedidoModelo ModeloCentral(const PedidoCentral& c)
{
    PedidoModelo m;
    // Must have the same form as the keys given to ModeloVenta, or no order would be paired with
    // its sale.
    m.Clave = QStringLiteral("%1|%2|%3").arg(c.idCaja).arg(c.serie).arg(c.folio);
    m.Encabezado = QStringLiteral("%1|%2|%3")
                       .arg(c.idCliente)
                       .arg(Centesimas(c.importe))
                       .arg(Centesimas(c.porcDescuento));
    for (const LineaCentral& l : c.lineas)
        m.Lineas.append(QStringLiteral("%1|%2|%3")
                            .arg(l.idProducto)
                            .arg(std::llround(l.cantidad * 1000))
                            .arg(Centesimas(l.precioUnitario)));
    m.Lineas.sort();
    for (const PagoCentral& p : c.pagos)
        m.Pagos.append(QString::number(Centesimas(p.importe)));
    m.Pagos.sort();
    return m;
}

QString DiferenciaOficina(const std::vector<PedidoModelo>& Ventas, const QSet<QString>& Canceladas,
    const std::vector<PedidoCentral>& Oficina, int IdCaja)
{
    QSet<QString> claves;
    for (const PedidoModelo& venta : Ventas) {
        claves.insert(venta.Clave);
        std::vector<const PedidoCentral*> vivos;
        for (const PedidoCentral& c : Oficina)
            if (!c.cancelado && ModeloCentral(c).Clave == venta.Clave)
                vivos.push_back(&c);
        const QString nombre = QStringLiteral("venta %1").arg(venta.Clave);
        // Cancelled orders are not in `vivos`, so a sale the office cancelled passes with none
        // left, and its content is not compared.
        if (Canceladas.contains(venta.Clave)) {
            if (!vivos.empty())
                return QStringLiteral("%1: la oficina canceló su pedido y guarda %2 vivos")
                    .arg(nombre)
                    .arg(vivos.size());
            continue;
        }
        // None means the sale is not live at the office, two or more that it is there repeatedly;
        // either way there is no single order to compare.
        if (vivos.size() != 1)
            return QStringLiteral("%1: %2 pedidos vivos en la oficina")
                .arg(nombre)
                .arg(vivos.size());
        if (const QString d = Comparar(venta, ModeloCentral(*vivos.front())); !d.isEmpty())
            return QStringLiteral("%1 (pedido %2): %3").arg(nombre).arg(vivos.front()->id).arg(d);
    }
    // Orders of other registers are skipped, as the office's list may hold them too and `Ventas`
    // covers only this till.
    for (const PedidoCentral& c : Oficina)
        if (!c.cancelado && c.idCaja == IdCaja && !claves.contains(ModeloCentral(c).Clave))
            return QStringLiteral("pedido vivo %1 (%2) de ninguna venta de la caja")
                .arg(c.id)
                .arg(ModeloCentral(c).Clave);
    return {};
}
