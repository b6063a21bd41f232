/*
 * Rebuilds from the day's book and the till's own database what the office should hold of returns,
 * skims and cuts, and gives the first mismatch as a text. DiferenciaCaja gathers the three
 * comparisons, each of which writes both sides in whole cents and returns an empty text when they
 * agree. A stored sale is tied to the book by position alone: the n-th row of IdsVentas has to be
 * the n-th entry of Dia.Ventas. The skim and cut queries share CorteConVentas, so both look at the
 * same shifts, and must name the shifts table `t` for it to work.
 */
#include "ModeloCaja.h"

#include "core/FilasBD.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

// Rounds rather than truncates, since a decimal amount times 100 can fall just short of the whole
// cent: 1.15 * 100 gives 114.99999999999999, which must still be 115.
qint64 Centavos(double importe)
{
    return std::llround(importe * 100);
}

// The paid sales' local ids, in the order the cashier sold them.
QStringList IdsVentas()
{
    // The position in this list serves as an index into Dia.Ventas, so changing the filter or the
    // order would pair sales with the wrong book entries.
    return FilasBD("SELECT ID FROM IdsPedidos WHERE IdEstatus IN ('2', '3') ORDER BY ID");
}

// The shifts `t` closed by a cut that the upload sends: one holding a sale's payments. A cut of
// none (a credit sale alone) is kept here only, its shift and skims with it.
const char* const CorteConVentas = "COALESCE(t.IdCorteCaja, 0) > 0 AND EXISTS (SELECT 1 FROM "
                                   "IdsCortePagosCompras c WHERE c.IdEncabezadoCorte = "
                                   "t.IdCorteCaja)";

// Callers turn the stored folio into a number first, so that spaces or leading zeros in its text
// cannot make two keys of the same record differ.
QString Clave(int idCaja, const QString& serie, int folio)
{
    return QStringLiteral("%1|%2|%3").arg(idCaja).arg(serie).arg(folio);
}

// "product|thousandths|cents" of each line, sorted.
QStringList Lineas(const DevolucionesCentral::Devolucion& d)
{
    // Quantity and amount arrive as text and become whole numbers, so "1" and "1.000" compare
    // equal. Sorting makes the order in which the office lists the lines irrelevant.
    QStringList lineas;
    for (const DevolucionesCentral::Linea& l : d.lineas)
        lineas.append(QStringLiteral("%1|%2|%3")
                          .arg(l.idProducto)
                          .arg(std::llround(l.cantidad.toDouble() * 1000))
                          .arg(Centavos(l.importe.toDouble())));
    lineas.sort();
    return lineas;
}

// The return's one line as the book says the cashier returned it, with the amount the till gave
// back; empty when its sale is not one of the book's.
QString LineaModelo(const VentasDia& dia, const QStringList& ventas, const QString& idLocal)
{
    // Only the sale's id and the amount come from the database; the product comes from the book.
    // FilasBD gives each row as one text with its columns parted by '|', hence the calls to
    // section.
    const QStringList l = FilasBD(QStringLiteral("SELECT p.IDPEd, d.Importe FROM "
                                                 "IdsDevolucionesDetalle d JOIN IdsPedidosDetalle "
                                                 "p ON p.ID = d.IdDetallePedido WHERE "
                                                 "d.IdDevolucion = %1")
                                      .arg(idLocal));
    // A return with no line or several has no model here; the empty text then differs from the
    // lines of an office return that has some.
    if (l.size() != 1)
        return {};
    const qsizetype venta = ventas.indexOf(l[0].section(u'|', 0, 0));
    if (venta < 0 || venta >= qsizetype(dia.Ventas.size()))
        return {};
    const VentaLibro& v = dia.Ventas[std::size_t(venta)];
    // The line is worked out again from the book instead of read from the return's row, so a
    // return stored for another product shows up as a difference at the office.
    const int linea = LineaDevolvible(v);
    if (linea < 0)
        return {};
    // The quantity is fixed at 1000 thousandths, the one unit that is returned: product 13
    // refunded with 14.09 gives "13|1000|1409", the form Lineas gives a return of one line.
    return QStringLiteral("%1|1000|%2")
        .arg(v.Lineas[std::size_t(linea)].Producto->Id)
        .arg(Centavos(l[0].section(u'|', 1).toDouble()));
}

// "register|series|folio" of the sale the return takes its line from.
QString VentaDevuelta(const QString& idLocal)
{
    // Goes from the return's detail to the sale's line and from there to the sale. Only the first
    // row is used, so all the lines of a return must belong to one sale.
    const QStringList v = FilasBD(QStringLiteral("SELECT p.IdCaja, p.Serie, p.FolioVenta FROM "
                                                 "IdsDevolucionesDetalle d JOIN IdsPedidosDetalle "
                                                 "l ON l.ID = d.IdDetallePedido JOIN IdsPedidos p "
                                                 "ON p.ID = l.IDPEd WHERE d.IdDevolucion = %1")
                                      .arg(idLocal));
    if (v.isEmpty())
        return {};
    const QStringList c = v[0].split(u'|');
    return Clave(c[0].toInt(), c[1], c[2].toInt());
}

// The office's line of the sale each central line of the return takes back must be the one the
// sale's line holds here, never none.
QString LineasDeVenta(const QString& idLocal, const DevolucionesCentral::Devolucion& central)
{
    // A sale's line without an office id reads as 0 here. The test for idDetallePedido <= 0 below
    // keeps an office line that also names 0 from passing as a match.
    const QStringList deVenta = FilasBD(QStringLiteral("SELECT COALESCE(l.IDPEdidoDetalle, 0) "
                                                       "FROM IdsDevolucionesDetalle d JOIN "
                                                       "IdsPedidosDetalle l ON l.ID = "
                                                       "d.IdDetallePedido WHERE d.IdDevolucion = "
                                                       "%1")
                                            .arg(idLocal));
    for (const DevolucionesCentral::Linea& l : central.lineas)
        if (l.idDetallePedido <= 0 || !deVenta.contains(QString::number(l.idDetallePedido)))
            return QStringLiteral("línea %1 de la venta %2 en la oficina, la venta tiene «%3»")
                .arg(l.id)
                .arg(l.idDetallePedido)
                .arg(deVenta.join(u','));
    return {};
}

// Walks the till's returns first, checking for each the number of live copies, then the sale's
// lines they name, then their content; afterwards it walks the office's list for live returns the
// till does not account for. The first failure ends it.
QString CompararDevoluciones(const VentasDia& dia, const QSet<QString>& canceladas,
    const QList<int>& pedidas, const std::vector<DevolucionesCentral::Devolucion>& oficina)
{
    const QStringList ventas = IdsVentas();
    QSet<QString> claves;
    for (const QString& fila :
        FilasBD("SELECT IdDevolucionLocal, IdCaja, Serie, Folio, IdEstatusDevolucion FROM "
                "IdsDevoluciones WHERE IdEstatusDevolucion IN (2, 3) ORDER BY IdDevolucionLocal")) {
        const QStringList c = fila.split(u'|');
        const QString clave = Clave(c[1].toInt(), c[2], c[3].toInt());
        std::vector<const DevolucionesCentral::Devolucion*> vivas;
        for (const DevolucionesCentral::Devolucion& d : oficina)
            if (!d.cancelada && Clave(d.idCaja, d.serie, d.folio) == clave)
                vivas.push_back(&d);
        const QString nombre = QStringLiteral("devolución %1").arg(clave);
        // Cancelled copies at the office were left out of `vivas`, so one that followed the
        // cancellation passes, and so does a return that never went up.
        if (c[4] == QStringLiteral("3")) {
            if (!vivas.empty())
                return nombre + QStringLiteral(": cancelada aquí y viva en la oficina");
            continue;
        }
        // Noted before the exemption and the checks, so that the last loop knows this return. The
        // exemption below forgives only an absence: a live copy, if there is one, is still
        // compared in full.
        claves.insert(clave);
        // A return of a sale the office cancelled stays here unless it went up before.
        if (vivas.empty()
            && (pedidas.contains(c[0].toInt()) || canceladas.contains(VentaDevuelta(c[0]))))
            continue;
        if (vivas.size() != 1)
            return nombre + QStringLiteral(": %1 vivas en la oficina").arg(vivas.size());
        if (const QString lineas = LineasDeVenta(c[0], *vivas.front()); !lineas.isEmpty())
            return nombre + u' ' + lineas;
        const QString modelo = LineaModelo(dia, ventas, c[0]);
        // The model has a single line, so an office return with a second line joins into a longer
        // text and is reported.
        const QString central = Lineas(*vivas.front()).join(u' ');
        if (modelo != central)
            return nombre
                + QStringLiteral(" (%1): líneas (producto|milésimas|centavos): modelo «%2», "
                                 "oficina «%3»")
                      .arg(vivas.front()->id)
                      .arg(modelo, central);
    }
    // There is no filter by register: a live return of another till would count as left over, so
    // `oficina` has to hold this till's returns alone.
    for (const DevolucionesCentral::Devolucion& d : oficina)
        if (!d.cancelada && !claves.contains(Clave(d.idCaja, d.serie, d.folio)))
            return QStringLiteral("devolución viva %1 (%2) de ninguna devolución de la caja")
                .arg(d.id)
                .arg(Clave(d.idCaja, d.serie, d.folio));
    return {};
}

// "shift|type|cents" of each skim, sorted.
QString CompararSkims(const std::vector<TurnosCentrales::Skim>& oficina)
{
    // The shift is taken by its server id, the one the office's skims carry, not by the local id
    // used for the join.
    QStringList locales
        = FilasBD(QStringLiteral("SELECT s.IdTurnoServidor, s.IdTipoSkim, CAST(ROUND(s.Importe "
                                 "* 100) AS INTEGER) FROM IdsSkims s JOIN IdsTurnos t ON "
                                 "t.IdTurno = s.IdTurno WHERE %1")
                      .arg(CorteConVentas));
    // Repeats are kept on both sides, so a skim that went up twice makes the lists differ even
    // though its text is the same.
    locales.sort();
    QStringList centrales;
    for (const TurnosCentrales::Skim& s : oficina)
        centrales.append(
            QStringLiteral("%1|%2|%3").arg(s.idTurno).arg(s.idTipoSkim).arg(Centavos(s.importe)));
    centrales.sort();
    if (locales == centrales)
        return {};
    return QStringLiteral("skims de los turnos cortados (turno|tipo|centavos): caja «%1», "
                          "oficina «%2»")
        .arg(locales.join(u' '), centrales.join(u' '));
}

// What the sale's payments add to a cut, per central payment form of the shop (TiendaDia):
// 1 cash in pesos, 2 card, 3 transfer, 9 dollars (in cents of a dollar), each as typed.
void SumarPagos(const VentaLibro& v, QMap<int, qint64>& porForma)
{
    // Adds to what the map already holds, one call per sale. Change is not taken off: a sale of
    // 159.73 paid with 200.00 adds 20000 to form 1.
    switch (v.Forma) {
    case FormaPagoDia::Efectivo:
        porForma[1] += v.Efectivo;
        break;
    case FormaPagoDia::Tarjeta:
        porForma[2] += v.Tarjeta;
        break;
    case FormaPagoDia::Transferencia:
        porForma[3] += v.Transferencia;
        break;
    case FormaPagoDia::Dolares:
        porForma[9] += v.Dolares;
        break;
    case FormaPagoDia::EfectivoYTarjeta:
        porForma[1] += v.Efectivo;
        porForma[2] += v.Tarjeta;
        break;
    // Nothing was paid at the sale itself; later payments on it are added by CompararCortes
    // through Abonado.
    case FormaPagoDia::Credito:
        break;
    }
}

QString Texto(const QMap<int, qint64>& porForma)
{
    // Forms come out in key order and zero totals are left out, so 1:20000 with 2:0 reads
    // "1:20000".
    QStringList partes;
    for (auto f = porForma.begin(); f != porForma.end(); ++f)
        if (f.value() != 0)
            partes.append(QStringLiteral("%1:%2").arg(f.key()).arg(f.value()));
    return partes.join(u' ');
}

// Every form's total at least `desde` and at most `hasta`.
bool Entre(const QMap<int, qint64>& desde, const QMap<int, qint64>& total,
    const QMap<int, qint64>& hasta)
{
    // A form missing from a map reads as 0, so both loops are needed: this one catches a form the
    // office has beyond `hasta`, the next a form of `desde` that the office lacks. With 1:20000
    // and 1:30000 as limits, 1:30001 fails here and 1:19999 below.
    for (auto f = total.begin(); f != total.end(); ++f)
        if (f.value() > hasta.value(f.key()))
            return false;
    for (auto f = desde.begin(); f != desde.end(); ++f)
        if (total.value(f.key()) < f.value())
            return false;
    return true;
}

// The cents paid in cash on the credit sale after it was sold, as the station stored them.
qint64 Abonado(const QString& idPedido)
{
    // The join with the row `c` restricts the sum to credit sales; for other sales no row is left
    // and COALESCE gives 0. Each payment is rounded to the cent before adding, so the sum is
    // exact.
    return FilasBD(QStringLiteral("SELECT COALESCE(SUM(CAST(ROUND(m.ImporteMovimiento * 100) AS "
                                  "INTEGER)), 0) FROM IdsMovtosVentas m JOIN IdsMovtosVentas c ON "
                                  "c.IdVenta = m.IdVenta AND c.TipoMovimiento = 'C' AND "
                                  "c.TipoPagoCreCon = 1 WHERE m.IdVenta = %1 AND m.Referencia = "
                                  "'PAGO'")
                       .arg(idPedido))
        .value(0)
        .toLongLong();
}

QString CompararCortes(const VentasDia& dia, const QSet<QString>& canceladas,
    const std::vector<CorteCentral>& oficina, int& comparados)
{
    const QStringList ventas = IdsVentas();
    const QStringList cortes
        = FilasBD(QStringLiteral("SELECT t.IdCorteCaja, COALESCE(t.IdCorteCajaServidor, 0) FROM "
                                 "IdsTurnos t WHERE %1 ORDER BY t.IdCorteCaja")
                      .arg(CorteConVentas));
    // The counts are compared first because the loop below only looks up the till's cuts and would
    // not notice an extra one at the office.
    if (qsizetype(oficina.size()) != cortes.size())
        return QStringLiteral("%1 cortes en la caja (local|central: %2), %3 en la oficina")
            .arg(cortes.size())
            .arg(cortes.join(u' '))
            .arg(oficina.size());
    for (const QString& corte : cortes) {
        const int idCentral = corte.section(u'|', 1).toInt();
        const auto central = std::find_if(oficina.begin(), oficina.end(),
            [&](const CorteCentral& c) { return c.id == idCentral; });
        const QString nombre = QStringLiteral("corte %1 (%2)").arg(corte.section(u'|', 0, 0)).arg(idCentral);
        if (central == oficina.end())
            return nombre + QStringLiteral(": no está en la oficina");
        // The totals of the sales the office did not cancel; with those it did, which may have
        // gone up before the cancellation or not, and with the later payments on its credit
        // sales, which count when they were taken before its totals went up.
        QMap<int, qint64> modelo;
        // Upper limit of the cut's totals, with `modelo` as the lower one. A cash sale of 100.00
        // and a cancelled one of 50.00 give 1:10000 and 1:15000.
        QMap<int, qint64> conCanceladas;
        bool cancelada = false;
        // DISTINCT because a sale paid in two forms can have several rows in the cut, while
        // SumarPagos adds all its payments in one call.
        for (const QString& fila :
            FilasBD(QStringLiteral("SELECT DISTINCT c.IdPedido, p.IdCaja || '|' || p.Serie || "
                                   "'|' || TRIM(p.FolioVenta) FROM IdsCortePagosCompras c JOIN "
                                   "IdsPedidos p ON p.ID = c.IdPedido WHERE c.IdEncabezadoCorte "
                                   "= %1")
                        .arg(corte.section(u'|', 0, 0)))) {
            const qsizetype venta = ventas.indexOf(fila.section(u'|', 0, 0));
            if (venta < 0 || venta >= qsizetype(dia.Ventas.size()))
                return nombre + QStringLiteral(": una venta que el cajero no cobró");
            // Everything after the first '|' is the sale's key: "5|1|A|16" leaves "1|A|16", the
            // form of the entries in `canceladas`.
            const bool laCancelo = canceladas.contains(fila.section(u'|', 1));
            const qint64 abonado = Abonado(fila.section(u'|', 0, 0));
            cancelada = cancelada || laCancelo || abonado > 0;
            SumarPagos(dia.Ventas[std::size_t(venta)], conCanceladas);
            // Later payments count as cash in pesos, form 1, and only in the upper limit, since
            // the office may have totalled the cut without them.
            conCanceladas[1] += abonado;
            if (!laCancelo)
                SumarPagos(dia.Ventas[std::size_t(venta)], modelo);
        }
        QMap<int, qint64> enOficina;
        for (const FormaCorteCentral& f : central->formas)
            enOficina[f.idFormaPago] += Centavos(f.importe);
        // With no cancelled sale and no later payment both limits are equal, and the office must
        // match them to the cent.
        if (!Entre(modelo, enOficina, conCanceladas))
            return nombre
                + QStringLiteral(": totales por forma (forma:centavos): modelo «%1» (con las "
                                 "ventas que la oficina canceló «%2»), oficina «%3»")
                      .arg(Texto(modelo), Texto(conCanceladas), Texto(enOficina));
        // Only cuts whose limits had no such slack are counted, and the counter is added to, not
        // reset.
        comparados += cancelada ? 0 : 1;
    }
    return {};
}

}

int LineaDevolvible(const VentaLibro& v)
{
    // Takes the first line that fits, in the order of the sale. LineaModelo counts on the cashier
    // having returned this same line.
    for (std::size_t l = 0; l < v.Lineas.size(); ++l) {
        const LineaLibro& linea = v.Lineas[l];
        if (linea.Etiqueta.isEmpty() && !linea.Paquete && !linea.Capa && linea.Cantidad >= 1)
            return int(l);
    }
    return -1;
}

QString DiferenciaCaja(const VentasDia& Dia, const QSet<QString>& Canceladas,
    const QList<int>& CancelacionesPedidas, const OficinaCaja& Oficina, int& Cortes)
{
    // The list is built in full before the loop starts, so all three comparisons run and `Cortes`
    // grows even when a return already differs. The order of the list decides which difference is
    // reported. The caller must give `Cortes` its starting value.
    for (const QString& d :
        { CompararDevoluciones(Dia, Canceladas, CancelacionesPedidas, Oficina.Devoluciones),
            CompararSkims(Oficina.Skims), CompararCortes(Dia, Canceladas, Oficina.Cortes, Cortes) })
        if (!d.isEmpty())
            return d;
    return {};
}
