/*
 * Compares what a simulated cashier's day recorded in memory with the rows the shop stored and the
 * cut tickets it printed. The private helpers each query the database afresh, turn the text cells
 * into whole cents or thousandths and compare them with the figures LibroDia.h works out from the
 * recorded sale. The public functions chain those helpers and pass on the first non-empty failure
 * text, an empty text meaning that the rule holds. No state is kept between calls, so a result
 * reflects the database and the LibroDia as they stand at that moment; both must already include
 * the operation being checked.
 */
#include "ReglasDia.h"

#include "TicketCorte.h"
#include "core/FilasBD.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace CuentasDia;

// Rounds instead of truncating, because a product such as 62.64 * 100 can land just under 6264 in
// floating point. Blank or non-numeric text reads as 0, so callers for which a blank cell is a
// failure test the text before converting it.
qint64 Centavos(const QString& importe)
{
    return std::llround(importe.toDouble() * 100);
}

QString Nombre(const VentaLibro& v)
{
    return v.Serie + u'-' + v.Folio + (v.Agil ? QStringLiteral(" (venta ágil)") : QString());
}

// Pairs stored rows with recorded lines by position, which relies on the rows having been inserted
// in the order the cashier entered them. Rows marked Baja are left out on the database side.
QString Lineas(const VentaLibro& v)
{
    const QStringList filas
        = FilasBD(QStringLiteral("SELECT IDPRoducto, Cantidad, PrecioUnitario, Total, "
                                 "COALESCE(IdProdCapa, 0), CantidadBase FROM IdsPedidosDetalle "
                                 "WHERE IDPEd = %1 AND COALESCE(Baja, 0) = 0 ORDER BY ID")
                      .arg(v.IdPedido));
    // The counts must agree before the loop, since filas is indexed with the positions of
    // v.Lineas.
    if (filas.size() != qsizetype(v.Lineas.size()))
        return QStringLiteral("la venta %1 guarda %2 líneas donde el cajero dejó %3")
            .arg(Nombre(v))
            .arg(filas.size())
            .arg(v.Lineas.size());
    for (std::size_t i = 0; i < v.Lineas.size(); ++i) {
        const LineaLibro& l = v.Lineas[i];
        // FilasBD joins the columns of a row with '|', so the positions used below follow the
        // order of the SELECT.
        const QStringList f = filas[qsizetype(i)].split(u'|');
        const ImportesLinea e = Importes(v, l);
        // The agile page stores a weight rounded to two decimals and the weight its amounts
        // use as the base quantity.
        const qint64 milesimas = Milesimas(l, l.Cantidad);
        // Only a labelled line of an agile sale gets the two-decimal treatment. With a weight of
        // 1.234, that is 1234 thousandths, Cantidad must read 1.23 (1230) while CantidadBase must
        // still read 1.234.
        const bool pesoAgil = v.Agil && !l.Etiqueta.isEmpty();
        // Quantities are compared in thousandths and money in cents, so the text format of a
        // number ("46.4" or "46.40") makes no difference. A line without a layer expects 0, the
        // value COALESCE gives a null IdProdCapa.
        if (f.value(0).toInt() != l.Producto->Id
            || std::llround(f.value(1).toDouble() * 1000)
                != (pesoAgil ? Dividir(milesimas, 10) * 10 : milesimas)
            || (pesoAgil && std::llround(f.value(5).toDouble() * 1000) != milesimas)
            || Centavos(f.value(2)) != PrecioLinea(l) || Centavos(f.value(3)) != e.Total
            || f.value(4).toInt() != (l.Capa ? l.Capa->Id : 0))
            return QStringLiteral("línea %1 de %2: %3 x %4 - %5 + IVA %6 = %7 de la capa %8, "
                                  "guardada como producto %9, %10 x %11 = %12 de la capa %13")
                .arg(i + 1)
                .arg(Nombre(v), TextoCantidad(l, l.Cantidad), Pesos(PrecioLinea(l)),
                    Pesos(e.Descuento), Pesos(e.Iva), Pesos(e.Total),
                    QString::number(l.Capa ? l.Capa->Id : 0), f.value(0))
                .arg(f.value(1), f.value(2), f.value(3), f.value(4));
    }
    return {};
}

// A sale without tax rows sums to 0 through COALESCE, which is what a sale of untaxed products
// expects.
QString Impuestos(const VentaLibro& v)
{
    // Both pages store the tax rows their tickets print.
    const qint64 guardado = Centavos(
        FilasBD(QStringLiteral("SELECT COALESCE(SUM(Impuesto), 0) FROM IdsImpuestosDetalles "
                               "WHERE IdPedido = %1")
                    .arg(v.IdPedido))
            .value(0));
    if (guardado != Iva(v))
        return QStringLiteral(
            "los impuestos guardados de %1 suman %2 donde sus líneas llevan IVA %3")
            .arg(Nombre(v), Pesos(guardado), Pesos(Iva(v)));
    return {};
}

// Checks the totals first, then takes one of two paths: a credit sale must have a charge and no
// payment rows, while the others must have payments that, less the change, cover the total.
QString Pagos(const VentaLibro& v)
{
    // The sale's charge row holds its total; the header's ImporteTotal too when it is written.
    const QStringList totales = FilasBD(
        QStringLiteral("SELECT (SELECT SUM(ImporteMovimiento) FROM idsMovtosVentas WHERE IdVenta "
                       "= p.ID AND TipoMovimiento = 'C'), COALESCE(p.ImporteTotal, ''), (SELECT "
                       "SUM(Total) FROM IdsPedidosDetalle WHERE IDPEd = p.ID AND COALESCE(Baja, "
                       "0) = 0) FROM IdsPedidos p WHERE p.ID = %1")
            .arg(v.IdPedido))
                                    .value(0)
                                    .split(u'|');
    // An agile sale keeps its total in its header alone.
    const QString cargo
        = totales.value(0).isEmpty() && v.Agil ? totales.value(1) : totales.value(0);
    // A blank header total falls back to the charge and so passes here; Encabezado is the check
    // that insists on it being written. If the charge is missing too, both read as 0 and fail
    // against the sale's total.
    const QString encabezado = totales.value(1).isEmpty() ? cargo : totales.value(1);
    // The charge, the header and the sum of the live lines are compared separately with the
    // expected total, so two wrong figures that agree with each other still fail.
    if (Centavos(cargo) != Total(v) || Centavos(encabezado) != Total(v)
        || Centavos(totales.value(2)) != Total(v))
        return QStringLiteral("la venta %1 guarda un cargo de %2, un total de %3 y líneas que "
                              "suman %4 donde sus líneas suman %5")
            .arg(Nombre(v), totales.value(0), totales.value(1), totales.value(2), Pesos(Total(v)));
    if (v.Forma == FormaPagoDia::Credito) {
        // A held sale was numbered when it was held, before its payment was known: the cash pair.
        const QString serie = v.Retenidas > 0 ? QStringLiteral("A") : QStringLiteral("CR");
        if (v.Serie != serie)
            return QStringLiteral(
                "la venta a crédito %1 se guardó en la serie \"%2\" donde la caja "
                "la numera con \"%3\"")
                .arg(Nombre(v), v.Serie, serie);
        // GROUP_CONCAT exposes the number of charges as well as their type: a single charge of
        // type 1 gives "1", two would give "1,1". The expected "1|0" therefore means exactly one
        // such charge and no payment.
        const QStringList credito = FilasBD(
            QStringLiteral("SELECT (SELECT GROUP_CONCAT(TipoPagoCreCon) FROM idsMovtosVentas "
                           "WHERE IdVenta = p.ID AND TipoMovimiento = 'C'), (SELECT COUNT(*) FROM "
                           "idsMovtosVentas WHERE IdVenta = p.ID AND TipoMovimiento = 'A') FROM "
                           "IdsPedidos p WHERE p.ID = %1")
                .arg(v.IdPedido));
        if (credito != QStringList { QStringLiteral("1|0") })
            return QStringLiteral("la venta a crédito %1 de %2 guarda cargo de tipo y pagos "
                                  "\"%3\" donde se debe todo")
                .arg(Nombre(v), Pesos(Total(v)), credito.join(u','));
        // Leaves before the payment sums, which would find nothing received for a sale that is
        // wholly owed.
        return {};
    }
    // Both sums are in peso cents, whatever currency the customer paid in. Ten dollars at 17.50
    // for a sale of 116.00 give 17500 received and 5900 of change, and 17500 - 5900 = 11600.
    qint64 recibido = 0;
    qint64 cambio = 0;
    for (const QString& fila :
        FilasBD(QStringLiteral("SELECT ImporteMovimiento, "
                               "ValorTipoCambio, CambioVenta, ClaveMoneda FROM "
                               "idsMovtosVentas WHERE IdVenta = %1 AND "
                               "TipoMovimiento = 'A'")
                    .arg(v.IdPedido))) {
        const QStringList f = fila.split(u'|');
        const bool dolares = f.value(3) == QStringLiteral("USD");
        // A dollar row adds the pesos worked out from the recorded sale, not from the row itself,
        // which is why the row's own amount and rate are compared just below. Other rows are
        // multiplied by their stored rate and rounded once, after the product.
        recibido += dolares ? PesosDeDolares(v)
                            : std::llround(f.value(0).toDouble() * f.value(1).toDouble() * 100);
        if (dolares && (Centavos(f.value(0)) != v.Dolares || Centavos(f.value(1)) != v.TasaDolar))
            return QStringLiteral("la venta %1 guarda %2 dólares a %3 donde el cajero recibió %4 "
                                  "a %5")
                .arg(Nombre(v), f.value(0), f.value(1), Pesos(v.Dolares), Pesos(v.TasaDolar));
        cambio += Centavos(f.value(2));
    }
    // The first two comparisons tie the stored rows to what the cashier took and handed back; the
    // third ties their difference to the price of the sale, which the other two do not prove.
    if (recibido != Recibido(v) || cambio != Cambio(v) || recibido - cambio != Total(v))
        return QStringLiteral("los pagos de %1 guardan %2 recibidos y %3 de cambio donde el "
                              "cajero recibió %4 y dio %5 de cambio por %6")
            .arg(Nombre(v), Pesos(recibido), Pesos(cambio), Pesos(Recibido(v)), Pesos(Cambio(v)),
                Pesos(Total(v)));
    return {};
}

// The header holds the sale's own money in the sale's currency (pesos): its total, what was
// paid (all of it, nothing on credit) and what is still owed.
QString Encabezado(const VentaLibro& v)
{
    // Without a matching row, value(0) is an empty text and split returns a single piece. The size
    // test in vacio catches that and stops the condition below before it indexes f.
    const QStringList f
        = FilasBD(QStringLiteral("SELECT COALESCE(ImporteTotal, ''), COALESCE(ImportePagado, ''), "
                                 "COALESCE(Saldo, ''), ClaveMoneda FROM IdsPedidos WHERE ID = %1")
                      .arg(v.IdPedido))
              .value(0)
              .split(u'|');
    // What was paid is derived from what is owed, so the two expected figures add up to the total.
    // A credit sale of 116.00 expects 0 paid and 116.00 owed; a settled one expects 116.00 and 0.
    const qint64 saldo = Adeudado(v);
    const qint64 pagado = Total(v) - saldo;
    // Blanks are tested as text because Centavos reads them as 0, and 0 is a valid expected
    // balance or paid amount.
    const bool vacio = f.size() != 4 || f[0].isEmpty() || f[1].isEmpty() || f[2].isEmpty();
    if (vacio || Centavos(f[0]) != Total(v) || Centavos(f[1]) != pagado || Centavos(f[2]) != saldo
        || f[3] != QStringLiteral("MXN"))
        return QStringLiteral("la venta %1 de %2 guarda total \"%3\", pagado \"%4\" y saldo "
                              "\"%5\" en \"%6\" donde se pagaron %7 y se deben %8 pesos")
            .arg(Nombre(v), Pesos(Total(v)), f.value(0), f.value(1), f.value(2), f.value(3),
                Pesos(pagado), Pesos(saldo));
    return {};
}

// The stored line of the sale the return takes back (by its order among the sale's lines).
QString IdLineaVenta(const VentaLibro& v, int linea)
{
    // The filter and the order must stay the same as in Lineas, since the offset is the zero-based
    // position of the line in v.Lineas. A position past the last live row gives an empty text.
    return FilasBD(QStringLiteral("SELECT ID FROM IdsPedidosDetalle WHERE IDPEd = %1 AND "
                                  "COALESCE(Baja, 0) = 0 ORDER BY ID LIMIT 1 OFFSET %2")
                       .arg(v.IdPedido)
                       .arg(linea))
        .value(0);
}

// The return's one line: the product and quantity the cashier took back, and at least what its
// units paid, less a cent (the line's earlier returns may have taken that cent).
QString LineaDevuelta(const LibroDia& Libro, const DevolucionLibro& d)
{
    // d.Venta and d.Linea are used as unchecked indexes, so they must point at an existing sale
    // and line of this LibroDia.
    const VentaLibro& v = Libro.Ventas[std::size_t(d.Venta)];
    const LineaLibro& l = v.Lineas[std::size_t(d.Linea)];
    const QStringList filas = FilasBD(
        QStringLiteral("SELECT d.IdProducto, d.Cantidad, d.Importe, h.ImporteTotal, "
                       "d.IdDetallePedido FROM IdsDevolucionesDetalle d JOIN IdsDevoluciones h "
                       "ON h.IdDevolucionLocal = d.IdDevolucion WHERE h.IdDevolucionLocal = %1")
            .arg(d.IdDevolucion));
    // The join yields one row per returned line, so this also fails when the header is missing or
    // has no lines.
    if (filas.size() != 1)
        return QStringLiteral("la devolución %1 guarda %2 líneas donde el cajero devolvió una")
            .arg(d.Folio)
            .arg(filas.size());
    const QStringList f = filas.first().split(u'|');
    const qint64 pagado = Reembolso(v, d.Linea, d.Cantidad);
    // Only a lower limit is set on the refund here; the upper one belongs to DevueltoDeLaLinea,
    // which sees the earlier returns too. The header total must equal the line's amount because
    // the return has just that line.
    if (f.value(0).toInt() != l.Producto->Id
        || std::llround(f.value(1).toDouble() * 1000) != Milesimas(l, d.Cantidad)
        || Centavos(f.value(2)) < pagado - 1 || Centavos(f.value(3)) != Centavos(f.value(2))
        || f.value(4) != IdLineaVenta(v, d.Linea))
        return QStringLiteral("la devolución %1 de %2 x %3 de %4 (%5 x %6 - %7 % + IVA %8 % "
                              "pagados %9) reembolsa %10, total %11, de la línea %12")
            .arg(d.Folio, TextoCantidad(l, d.Cantidad), l.Producto->Codigo, Nombre(v),
                TextoCantidad(l, l.Cantidad), Pesos(PrecioLinea(l)),
                QString::number(l.DescuentoPorciento), QString::number(l.Producto->IvaPorciento),
                Pesos(pagado))
            .arg(f.value(2), f.value(3), f.value(4));
    return {};
}

// The return keeps the moment it was confirmed, its header as a sale's date
// ("2024-03-05 10:07:00") and its end and line as a sale's completion ("05/03/2024 10:07:00"),
// and the IVA of its units: their share of the line's, to a cent, none for an untaxed product;
// its amount is its subtotal (after its discount) plus that IVA.
QString TiempoEImpuestos(const LibroDia& Libro, const DevolucionLibro& d)
{
    const VentaLibro& v = Libro.Ventas[std::size_t(d.Venta)];
    const LineaLibro& l = v.Lineas[std::size_t(d.Linea)];
    const QStringList f = FilasBD(
        QStringLiteral("SELECT h.FechaHoraAlta, h.FechaHoraTermino, d.FechaHoraAlta, "
                       "COALESCE(h.ImporteImpuestos, ''), COALESCE(d.ImporteImpuestos, ''), "
                       "d.SubTotal, d.ImporteDesc, d.Importe FROM IdsDevolucionesDetalle d JOIN "
                       "IdsDevoluciones h ON h.IdDevolucionLocal = d.IdDevolucion WHERE "
                       "h.IdDevolucionLocal = %1")
            .arg(d.IdDevolucion))
                              .value(0)
                              .split(u'|');
    // The two columns named FechaHoraAlta use different formats: the header's is year first, while
    // the line's matches the header's FechaHoraTermino, day first. They are compared as text, so a
    // change of format fails as well as a change of time.
    const QString alta = d.Momento.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const QString termino = d.Momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (f.value(0) != alta || f.value(1) != termino || f.value(2) != termino)
        return QStringLiteral("la devolución %1 confirmada el %2 guarda alta \"%3\", término "
                              "\"%4\" y línea \"%5\"")
            .arg(d.Folio, alta, f.value(0), f.value(1), f.value(2));
    const qint64 ivaLinea = Importes(v, l).Iva;
    // Multiplies before dividing to keep the cents. One of three units on a line with 8.64 of IVA
    // expects 864 * 1000 / 3000 = 288, that is 2.88.
    const qint64 iva = Dividir(ivaLinea * Milesimas(l, d.Cantidad), Milesimas(l, l.Cantidad));
    const qint64 impuestos = Centavos(f.value(4));
    // The one-cent margin absorbs the rounding of a split line. An untaxed line gets no margin, or
    // a stray cent of IVA on it would pass.
    const bool fuera = ivaLinea == 0 ? impuestos != 0 : std::abs(impuestos - iva) > 1;
    // A blank IVA fails even where 0 is expected. The amounts must also add up exactly: one of
    // three units from a line of 54.00 + 8.64 gives 18.00 + 2.88 = 20.88.
    if (f.value(3).isEmpty() || f.value(4).isEmpty() || fuera || Centavos(f.value(3)) != impuestos
        || Centavos(f.value(5)) + impuestos != Centavos(f.value(7)))
        return QStringLiteral("la devolución %1 de %2 x %3 de %4 (IVA %5 de la línea) guarda "
                              "IVA \"%6\" en el encabezado y \"%7\" en la línea, subtotal %8, "
                              "descuento %9 e importe %10 donde sus unidades llevan IVA %11")
            .arg(d.Folio, TextoCantidad(l, d.Cantidad), l.Producto->Codigo, Nombre(v),
                Pesos(ivaLinea), f.value(3), f.value(4), f.value(5), f.value(6))
            .arg(f.value(7), Pesos(iva));
    return {};
}

// The line's confirmed returns together give back at most the share of its charge of the
// units returned so far, and once all of it came back, its charge exactly: its subtotal after
// discount, its discount and its IVA.
QString DevueltoDeLaLinea(const LibroDia& Libro, const DevolucionLibro& d)
{
    // Sums the stored returns of the line and compares them with l.Devueltas, so the recorded line
    // must already count the units of this return. Otherwise the stored sum would include units
    // that the limit leaves out.
    const VentaLibro& v = Libro.Ventas[std::size_t(d.Venta)];
    const LineaLibro& l = v.Lineas[std::size_t(d.Linea)];
    const QStringList f = FilasBD(
        QStringLiteral("SELECT COUNT(*), SUM(d.Importe), SUM(d.SubTotal), SUM(d.ImporteDesc), "
                       "SUM(d.ImporteImpuestos) FROM IdsDevolucionesDetalle d JOIN "
                       "IdsDevoluciones h ON h.IdDevolucionLocal = d.IdDevolucion WHERE "
                       "h.IdEstatusDevolucion = 2 AND d.IdDetallePedido = %1")
            .arg(IdLineaVenta(v, d.Linea)))
                              .value(0)
                              .split(u'|');
    const ImportesLinea e = Importes(v, l);
    const bool toda = l.Devueltas == l.Cantidad;
    const qint64 tope = Reembolso(v, d.Linea, l.Devueltas);
    const qint64 devuelto = Centavos(f.value(1));
    // While units are still out, only the limit applies, since partial refunds may differ by
    // rounding. Once the whole line is back, each component must match: three units charged 62.64
    // must total 54.00 of subtotal, 6.00 of discount and 8.64 of IVA.
    const bool exacta = !toda
        || (devuelto == e.Total && Centavos(f.value(2)) == e.Base - e.Descuento
            && Centavos(f.value(3)) == e.Descuento && Centavos(f.value(4)) == e.Iva);
    if (devuelto > tope || !exacta)
        return QStringLiteral("las %1 devoluciones de %2 de %3 x %4 de %5 (%6 - %7 + IVA %8 = %9) "
                              "dan %10, subtotal %11, descuento %12 e IVA %13 donde lo devuelto "
                              "pagó %14")
            .arg(f.value(0), TextoCantidad(l, l.Devueltas), TextoCantidad(l, l.Cantidad),
                l.Producto->Codigo, Nombre(v), Pesos(e.Base), Pesos(e.Descuento), Pesos(e.Iva),
                Pesos(e.Total))
            .arg(f.value(1), f.value(2), f.value(3), f.value(4), Pesos(tope));
    return {};
}

// What the invoice of a sale with these returns must answer: refused, naming the sale by its
// order number (series and folio joined) and the returns; or, without any, stamped.
QString RespuestaFactura(const VentaLibro& v, const QStringList& devoluciones)
{
    // This text is only the start of the answer, as the folio of the invoice follows it; Factura
    // therefore compares it as a prefix, but the refusal as a whole.
    if (devoluciones.isEmpty())
        return QStringLiteral("Factura generada correctamente.\r\nFolio: ");
    return QStringLiteral("No es posible facturar la venta %1%2 porque tiene productos devueltos "
                          "(%3 %4); la factura se generaría por el total de la venta, incluyendo "
                          "lo devuelto.")
        .arg(v.Serie, v.Folio,
            devoluciones.size() == 1 ? QStringLiteral("devolución")
                                     : QStringLiteral("devoluciones"),
            devoluciones.join(QStringLiteral(", ")));
}

}

namespace ReglasDia {

// The braced list runs all four checks before the loop looks at the first result. Their order
// decides only which failure is reported, so each check has to cope with rows that an earlier one
// found missing.
QString Venta(const VentaLibro& v)
{
    for (const QString& falla : { Lineas(v), Impuestos(v), Pagos(v), Encabezado(v) })
        if (!falla.isEmpty())
            return falla;
    return {};
}

// As in Venta, the three checks all run before one is reported, so the later two must tolerate a
// return without rows; they read it through value(), which gives empty texts.
QString Devolucion(const LibroDia& Libro, const DevolucionLibro& d)
{
    for (const QString& falla :
        { LineaDevuelta(Libro, d), TiempoEImpuestos(Libro, d), DevueltoDeLaLinea(Libro, d) })
        if (!falla.isEmpty())
            return falla;
    return {};
}

// Repeats only the header check. The expected figures come from the sale alone, without
// Libro.Devoluciones, so a return is not expected to lower the total, the paid amount or the
// balance.
QString Ventas(const LibroDia& Libro)
{
    for (const VentaLibro& v : Libro.Ventas)
        if (const QString falla = Encabezado(v); !falla.isEmpty())
            return falla;
    return {};
}

// Cuts are matched by position, the stored ones in ID order, so Libro.Cortes must hold them in the
// order they were made. Messages number them from 1.
QString Corte(const LibroDia& Libro, int c)
{
    const CorteLibro& corte = Libro.Cortes[std::size_t(c)];
    const qint64 esperado = EfectivoCorte(Libro, c);
    const QString guardado
        = FilasBD(QStringLiteral("SELECT EfectivoFinal FROM IdsCortesEncabezado ORDER BY ID "
                                 "LIMIT 1 OFFSET %1")
                      .arg(c))
              .value(0);
    if (Centavos(guardado) != esperado)
        return QStringLiteral("el corte %1 guarda %2 a entregar donde la caja tiene %3")
            .arg(c + 1)
            .arg(guardado, Pesos(esperado));
    const QString impreso
        = TicketCorte::LineaQueEmpieza(corte.Ticket, QStringLiteral("Total a Entregar: "));
    // The ticket is checked apart from the database. If the line is not printed, Importe answers
    // -1, which does not pass for an expected zero.
    if (TicketCorte::Importe(impreso) != esperado)
        return QStringLiteral("el ticket del corte %1 imprime \"%2\" donde la caja tiene %3")
            .arg(c + 1)
            .arg(impreso.trimmed(), Pesos(esperado));
    // A credit sale owes its total less what came back of it before its cut.
    qint64 adeudado = 0;
    // Walks by index because returns refer to their sale by its position in Libro.Ventas.
    for (std::size_t i = 0; i < Libro.Ventas.size(); ++i) {
        const VentaLibro& v = Libro.Ventas[i];
        if (v.Corte != c || Adeudado(v) == 0)
            continue;
        qint64 debe = Adeudado(v);
        // Only returns made within this same cut reduce the debt; those of a later cut were
        // unknown when the ticket was printed. A credit sale of 62.64 with 20.88 returned in time
        // still owes 41.76.
        for (const DevolucionLibro& d : Libro.Devoluciones)
            if (d.Venta == int(i) && d.Corte == c)
                debe -= d.Reembolsado;
        // The floor of zero applies to each sale, so refunds above one sale's debt cannot hide
        // what another owes.
        adeudado += std::max<qint64>(0, debe);
    }
    const QString credito
        = TicketCorte::LineaQueEmpieza(corte.Ticket, QStringLiteral("Importe Crédito Pendiente: "));
    if (TicketCorte::Importe(credito) != adeudado)
        return QStringLiteral("el ticket del corte %1 imprime \"%2\" donde sus ventas a crédito "
                              "deben %3")
            .arg(c + 1)
            .arg(credito.trimmed(), Pesos(adeudado));
    // A ticket without this line gives -1, which the sum of the listed amounts cannot equal, so an
    // empty list does not pass in its place.
    const qint64 ventas = TicketCorte::Importe(
        TicketCorte::LineaQueEmpieza(corte.Ticket, QStringLiteral("Total Ventas: ")));
    qint64 listadas = 0;
    for (const qint64 importe : TicketCorte::Lista(corte.Ticket, QStringLiteral("== VENTAS ==")))
        listadas += importe;
    if (listadas != ventas)
        return QStringLiteral("la lista de ventas del corte %1 suma %2 bajo un Total Ventas de %3")
            .arg(c + 1)
            .arg(Pesos(listadas), Pesos(ventas));
    return Reimpresion(Libro, c, corte.Reimpresion);
}

// Inside the body the name Reimpresion means the parameter, not this function. The ticket compared
// against is the one recorded when the cut was made.
QString Reimpresion(const LibroDia& Libro, int c, const QStringList& Reimpresion)
{
    // The difference starts with its verb ("dice ...") to complete the sentence. It is filled in
    // last, so a percent sign in the printed text is not taken for a placeholder.
    if (const QString d
        = TicketCorte::DiferenciaReimpresion(Libro.Cortes[std::size_t(c)].Ticket, Reimpresion);
        !d.isEmpty())
        return QStringLiteral("la reimpresión del corte %1 %2").arg(c + 1).arg(d);
    return {};
}

// Whether a refusal is expected depends on the returns in Libro at the time of the call. Run it
// before recording later returns of the same sale, or an invoice rightly stamped would be judged
// as one to refuse.
QString Factura(const LibroDia& Libro, const FacturaLibro& f)
{
    const VentaLibro& v = Libro.Ventas[std::size_t(f.Venta)];
    // The folios keep the order of Libro.Devoluciones, and the refusal is compared whole, so the
    // page has to name them in that same order.
    QStringList devoluciones;
    for (const DevolucionLibro& d : Libro.Devoluciones)
        if (d.Venta == f.Venta)
            devoluciones.append(d.Folio);
    const QString esperada = RespuestaFactura(v, devoluciones);
    const bool rechazo = !devoluciones.isEmpty();
    const QString estatus
        = FilasBD(QStringLiteral("SELECT IdEstatus FROM IdsPedidos WHERE ID = %1").arg(v.IdPedido))
              .value(0);
    // Refused on the page itself, the sale still paid and nothing stamped; or stamped once and
    // marked invoiced (4).
    if (rechazo ? !f.PaginaAbierta || f.Mensaje != esperada : !f.Mensaje.startsWith(esperada))
        return QStringLiteral("la factura de %1 dijo \"%2\" donde se esperaba \"%3\"")
            .arg(Nombre(v), f.Mensaje, esperada);
    // The stored status and the number of stamped invoices must agree: 2 with none after a
    // refusal, 4 with one otherwise.
    if (estatus != (rechazo ? u"2" : u"4") || f.Timbradas != (rechazo ? 0 : 1))
        return QStringLiteral("la factura de %1 dejó el estatus %2 con %3 facturas timbradas")
            .arg(Nombre(v), estatus)
            .arg(f.Timbradas);
    // Nothing charged or paid again: the sale's rows are as it was paid.
    return Venta(v);
}

// Starts from the layers the day opened with and compares each with the stock left after the sales
// and returns in Libro.
QString Existencias(const LibroDia& Libro)
{
    for (const CapaDia& c : CapasDia()) {
        const QString guardada
            = FilasBD(QStringLiteral("SELECT Existencia FROM IdsExistenciaCapas WHERE "
                                     "IdProductoCapa = %1 AND IdAlmacen = 3")
                          .arg(c.Id))
                  .join(u',');
        // A missing row is tested first because its empty text would convert to 0 and pass for a
        // layer that sold out. Comparing hundredths lets a stored 4.5 fail against 5, which
        // rounding to whole units would hide.
        if (guardada.isEmpty()
            || std::llround(guardada.toDouble() * 100) != ExistenciaCapa(Libro, c) * 100)
            return QStringLiteral("la existencia %1 %2 es \"%3\" donde abrió con %4 y el "
                                  "día vendió y recibió de vuelta hasta dejar %5")
                .arg(c.Serie.isEmpty() ? QStringLiteral("del lote") : QStringLiteral("de la serie"),
                    c.Serie.isEmpty() ? c.Lote : c.Serie, guardada)
                .arg(c.Existencia)
                .arg(ExistenciaCapa(Libro, c));
    }
    return {};
}

}
