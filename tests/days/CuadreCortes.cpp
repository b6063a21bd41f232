/*
 * Works out from the cashier's own book how much cash each stored cut should ask for, and compares
 * that with the cut's header, its printed ticket and the office's copy. The sales a cut took come
 * from its detail rows; deposits, withdrawals, later payments, returns and cancellations are
 * placed in a cut by comparing their ids with the ids noted when the cuts were made. The cash of
 * all cuts is summed before the first one is checked, because one event can touch two cuts. The
 * first difference is returned as text, and an empty text means that the compared figures agree.
 */
#include "CuadreCortes.h"

#include "CortesAnotados.h"
#include "TicketCorte.h"
#include "core/FilasBD.h"

#include <QMap>

#include <algorithm>
#include <cmath>

using namespace CuentasDia;

namespace {

// Rounds to the nearest cent, since a decimal amount is seldom exact in binary: 1.15 * 100 falls
// just below 115 and a plain cast would give 114.
qint64 Centavos(const QString& importe)
{
    return std::llround(importe.toDouble() * 100);
}

struct CorteGuardado {
    int Id = 0;
    QStringList Cifras; // EfectivoFinal, PagosSinCancelar, TotalVentas, PagosCancelados,
                        // TotalVentasCanceladas
    bool Anotado = false;
    // Holds only defaults when Anotado is false, so check that first.
    CorteAnotado Nota;
    QStringList Ticket; // as first printed; empty when a kill lost it
};

// The cuts in order of id, each with its note and ticket when there are any. The other methods
// name a cut by its index in this list and take "the first cut" from it, so the order matters.
std::vector<CorteGuardado> Cortes(const QString& carpeta)
{
    const std::vector<CorteAnotado> notas = CortesAnotados(carpeta);
    std::vector<CorteGuardado> cortes;
    for (const QString& fila :
        FilasBD("SELECT ID, EfectivoFinal, PagosSinCancelar, TotalVentas, PagosCancelados, "
                "TotalVentasCanceladas FROM IdsCortesEncabezado ORDER BY ID")) {
        const QStringList c = fila.split(u'|');
        // The id is dropped from the figures: Cifras[0] is EfectivoFinal and Cifras[4]
        // TotalVentasCanceladas.
        CorteGuardado corte { c[0].toInt(), c.mid(1) };
        const auto nota = std::find_if(notas.begin(), notas.end(),
            [&](const CorteAnotado& n) { return n.IdCorte == corte.Id; });
        corte.Anotado = nota != notas.end();
        if (corte.Anotado)
            corte.Nota = *nota;
        corte.Ticket = TicketCorteAnotado(carpeta, corte.Id);
        cortes.push_back(corte);
    }
    return cortes;
}

// Holds what one comparison needs: the cashier's book, the noted refunds, the cuts, and which cut
// took which sale. The book and the refunds are kept by reference and must outlive the object.
// Much is still queried while comparing, so the station's database should not change between
// construction and the last call.
class Cuadre {
public:
    Cuadre(
        const VentasDia& dia, const std::vector<ReembolsoAnotado>& anotados, const QString& carpeta)
        : dia_(dia)
        , anotados_(anotados)
        , ventas_(FilasBD("SELECT ID FROM IdsPedidos WHERE IdEstatus IN ('2', '3') ORDER BY ID"))
        , cortes_(Cortes(carpeta))
    {
        // A detail row "17|3" under the second cut is kept as sale 17, index 1, false: taken as
        // cancelled. Any other status counts as paid. Should a sale stand in two cuts, the later
        // one replaces the earlier.
        for (std::size_t k = 0; k < cortes_.size(); ++k)
            for (const QString& fila : FilasBD(QStringLiteral("SELECT IdPedido, IdEstatusPedido "
                                                              "FROM IdsDetallesCorteCaja WHERE "
                                                              "IdEncabezadoCorte = %1")
                                                   .arg(cortes_[k].Id)))
                corteDe_[fila.section(u'|', 0, 0)] = { int(k), fila.section(u'|', 1) != "3" };
    }

    // Adds up the cash of each cut from its paid sales and then from the five kinds of later
    // movement, and only then checks the cuts. The three counters are added to, not reset:
    // `exactos` counts the cuts that passed, `cuadrados` those among them with a cancelled sale's
    // refund, and `devueltas` those where the cash of a cancelled return came back.
    QString Comparar(int& cuadrados, int& devueltas, int& exactos)
    {
        // In hundredths of a cent, while `efectivo` is in whole cents. Dollars leave fractions
        // that must survive until the cut's total: four sales of 116.0025 are 4 x 1160025 =
        // 4640100, or 464.01, where rounding each one first would give 464.00.
        std::vector<qint64> fino(cortes_.size(), 0);
        std::vector<qint64> efectivo(cortes_.size(), 0);
        std::vector<bool> conReembolso(cortes_.size(), false);
        std::vector<bool> conDevuelta(cortes_.size(), false);
        for (auto v = corteDe_.cbegin(); v != corteDe_.cend(); ++v) {
            const VentaLibro* venta = Libro(v.key());
            if (!venta)
                return QStringLiteral("el corte %1 tiene la venta %2 que el cajero no cobró")
                    .arg(cortes_[std::size_t(v->first)].Id)
                    .arg(v.key());
            // A sale the cut took as cancelled brings it no cash, but it must still be in the
            // cashier's book.
            if (v->second)
                fino[std::size_t(v->first)] += EfectivoCajaFino(*venta);
        }
        Skims(efectivo);
        Abonos(efectivo);
        Devoluciones(efectivo);
        Cancelaciones(efectivo, conReembolso);
        DevolucionesCanceladas(efectivo, conDevuelta);
        for (std::size_t k = 0; k < cortes_.size(); ++k) {
            // Without timely notes a movement could belong to this cut or to its neighbour, so the
            // expected cash is not certain enough to compare.
            if (!Exacto(k))
                continue;
            const CorteGuardado& c = cortes_[k];
            // The cut rounds its whole sum once.
            const qint64 modelo = Dividir(fino[k] + efectivo[k] * 100, 100);
            if (Centavos(c.Cifras[0]) != modelo)
                return QStringLiteral("el corte %1 pide %2 a entregar donde en su caja se movieron "
                                      "%3")
                    .arg(c.Id)
                    .arg(c.Cifras[0], Pesos(modelo));
            // A cut whose ticket was lost is checked by its stored header alone.
            if (!c.Ticket.isEmpty()) {
                const qint64 impreso
                    = TicketCorte::ImporteDe(c.Ticket, QStringLiteral("Total a Entregar: "));
                if (impreso != modelo)
                    return QStringLiteral("el corte %1 imprime %2 a entregar donde en su caja se "
                                          "movieron %3")
                        .arg(c.Id)
                        .arg(Pesos(impreso), Pesos(modelo));
                if (const QString d = Pendiente(k); !d.isEmpty())
                    return d;
            }
            // Reached only when the comparisons above passed, so a cut that differs is not
            // counted.
            ++exactos;
            cuadrados += conReembolso[k] ? 1 : 0;
            devueltas += conDevuelta[k] ? 1 : 0;
        }
        return {};
    }

    // The office's copy of each cut, and the header the till stored, say what its ticket printed.
    QString CompararOficina(const std::vector<CorteCentral>& oficina) const
    {
        for (const CorteGuardado& c : cortes_) {
            // The ticket is the reference for both comparisons below; without it there is nothing
            // to compare.
            if (c.Ticket.isEmpty())
                continue;
            // The four figures go into one sentence, and the same wording is used for the header
            // and the office, so one text comparison covers them all and the message can show both
            // sides.
            const QString impreso
                = QStringLiteral("%1 en %2, %3 cancelado en %4")
                      .arg(
                          Pesos(TicketCorte::ImporteDe(c.Ticket, QStringLiteral("Total Ventas: "))))
                      .arg(TicketCorte::CantidadDe(c.Ticket, QStringLiteral("Número de Ventas: ")))
                      .arg(Pesos(
                          TicketCorte::ImporteDe(c.Ticket, QStringLiteral("Importe Cancelado: "))))
                      .arg(
                          TicketCorte::CantidadDe(c.Ticket, QStringLiteral("Ventas Canceladas: ")));
            // Despite its name TotalVentas holds a number of sales, not an amount: Cifras[2] and
            // Cifras[4] are read as counts, Cifras[1] and Cifras[3] as money.
            const QString guardado = QStringLiteral("%1 en %2, %3 cancelado en %4")
                                         .arg(Pesos(Centavos(c.Cifras[1])))
                                         .arg(c.Cifras[2].toInt())
                                         .arg(Pesos(Centavos(c.Cifras[3])))
                                         .arg(c.Cifras[4].toInt());
            if (impreso != guardado)
                return QStringLiteral("corte %1: impreso «%2», guardado «%3»")
                    .arg(c.Id)
                    .arg(impreso, guardado);
            // The office knows the cut by another id, kept on the shifts the cut closed. It is 0
            // when no shift has one.
            const int idCentral
                = FilasBD(QStringLiteral("SELECT COALESCE(MAX(IdCorteCajaServidor), "
                                         "0) FROM IdsTurnos WHERE IdCorteCaja = %1")
                              .arg(c.Id))
                      .value(0)
                      .toInt();
            const auto central = std::find_if(oficina.begin(), oficina.end(),
                [&](const CorteCentral& o) { return idCentral > 0 && o.id == idCentral; });
            // A cut with no office id, or absent from the office's list, has passed the header
            // check and is not a difference.
            if (central == oficina.end())
                continue;
            const QString enOficina = QStringLiteral("%1 en %2, %3 cancelado en %4")
                                          .arg(Pesos(std::llround(central->importeVentas * 100)))
                                          .arg(central->cantidadVentas)
                                          .arg(Pesos(std::llround(central->importeCancelado * 100)))
                                          .arg(central->cantidadCanceladas);
            if (impreso != enOficina)
                return QStringLiteral("corte %1 (%2): impreso «%3», en la oficina «%4»")
                    .arg(c.Id)
                    .arg(idCentral)
                    .arg(impreso, enOficina);
        }
        return {};
    }

private:
    // The book has no local ids to search by here, so a sale is found by position: with ids 1, 2
    // and 4 in `ventas_`, sale 4 is the third of the book. This holds only while the book lists
    // the same sales in the same order. Null when the id is not in the list or the book is
    // shorter.
    const VentaLibro* Libro(const QString& idPedido) const
    {
        const qsizetype i = ventas_.indexOf(idPedido);
        if (i < 0 || i >= qsizetype(dia_.Ventas.size()))
            return nullptr;
        return &dia_.Ventas[std::size_t(i)];
    }

    // The first cut whose note holds a record of that id; -1 none yet.
    int Tomado(qint64 id, qint64 CorteAnotado::*ultimo) const
    {
        // With notes ending at 10 and 18, record 14 belongs to the second cut and record 19 to
        // none yet. A cut without a note is passed over, so its records fall to the next noted
        // one. `ultimo` picks which of the note's ids to compare.
        for (std::size_t k = 0; k < cortes_.size(); ++k)
            if (cortes_[k].Anotado && id <= cortes_[k].Nota.*ultimo)
                return int(k);
        return -1;
    }

    // The first cut noted after the return's cancellation; -1 none yet.
    int Cancelada(int idDevolucion) const
    {
        // A return's id tells when it was made, not when it was cancelled, so the lists of
        // cancelled returns are searched instead.
        for (std::size_t k = 0; k < cortes_.size(); ++k)
            if (cortes_[k].Anotado && cortes_[k].Nota.Canceladas.contains(idDevolucion))
                return int(k);
        return -1;
    }

    // Its note and the one before it were taken as the cut was made: what moved between them is
    // known to the record.
    bool Exacto(std::size_t k) const
    {
        const auto puntual
            = [this](std::size_t i) { return cortes_[i].Anotado && !cortes_[i].Nota.Tarde; };
        // The first cut has no earlier note to depend on.
        return puntual(k) && (k == 0 || puntual(k - 1));
    }

    // What the cut's credit sales still owed when it was made: their totals less the payments
    // and the confirmed returns noted before it, each never below 0.
    QString Pendiente(std::size_t k) const
    {
        const CorteAnotado& nota = cortes_[k].Nota;
        qint64 pendiente = 0;
        for (auto v = corteDe_.cbegin(); v != corteDe_.cend(); ++v) {
            const VentaLibro* venta = Libro(v.key());
            // Sales of other cuts, those taken as cancelled and those not on credit owe nothing
            // here.
            if (std::size_t(v->first) != k || !v->second || venta->Forma != FormaPagoDia::Credito)
                continue;
            // Payments stored after the note are left out, as the ticket could not know them. Each
            // one is rounded to cents before the sum: a total of 104.40 with 52.27 paid leaves
            // 10440 - 5227 = 5213.
            const qint64 pagado
                = FilasBD(QStringLiteral("SELECT COALESCE(SUM(CAST(ROUND(ImporteMovimiento * 100) "
                                         "AS INTEGER)), 0) FROM IdsMovtosVentas WHERE IdVenta = %1 "
                                         "AND Referencia = 'PAGO' AND IdMovtoVenta <= %2")
                              .arg(v.key())
                              .arg(nota.Movimiento))
                      .value(0)
                      .toLongLong();
            // The floor applies sale by sale, so that one paid or returned beyond its total does
            // not hide what another owes.
            pendiente += std::max<qint64>(Total(*venta) - pagado - Devuelto(v.key(), nota), 0);
        }
        const qint64 impreso = TicketCorte::ImporteDe(
            cortes_[k].Ticket, QStringLiteral("Importe Crédito Pendiente: "));
        if (impreso != pendiente)
            return QStringLiteral("el corte %1 imprime %2 de crédito pendiente donde sus ventas a "
                                  "crédito debían %3")
                .arg(cortes_[k].Id)
                .arg(Pesos(impreso), Pesos(pendiente));
        return {};
    }

    // What the sale's returns confirmed before the note and not cancelled by then gave back.
    qint64 Devuelto(const QString& idPedido, const CorteAnotado& nota) const
    {
        qint64 devuelto = 0;
        // Returns still confirmed have their lines to add up. The join on the sale's lines keeps
        // only what was returned of this sale.
        for (const QString& fila : FilasBD(
                 QStringLiteral("SELECT d.IdDevolucionLocal, SUM(CAST(ROUND(dd.Importe * 100) AS "
                                "INTEGER)) FROM IdsDevoluciones d JOIN IdsDevolucionesDetalle dd "
                                "ON dd.IdDevolucion = d.IdDevolucionLocal JOIN "
                                "IdsPedidosDetalle l ON l.ID = dd.IdDetallePedido WHERE "
                                "d.IdEstatusDevolucion = 2 AND l.IDPEd = %1 AND "
                                "d.IdDevolucionLocal <= %2 GROUP BY d.IdDevolucionLocal")
                     .arg(idPedido)
                     .arg(nota.Devolucion)))
            devuelto += fila.section(u'|', 1).toLongLong();
        // A return cancelled since then was still confirmed when the cut was made, so it counts
        // here although its lines are gone. The status test keeps it from being added twice: "2"
        // is summed above, "3" comes from the note.
        for (const ReembolsoAnotado& a : anotados_)
            if (a.IdPedido == idPedido && a.IdDevolucion <= nota.Devolucion
                && !nota.Canceladas.contains(a.IdDevolucion)
                && Estatus(a.IdDevolucion) == QStringLiteral("3"))
                devuelto += a.Devuelto;
        return devuelto;
    }

    // The return's status as it is now, not at the cut: "2" confirmed, "3" cancelled.
    static QString Estatus(int idDevolucion)
    {
        return FilasBD(QStringLiteral("SELECT IdEstatusDevolucion FROM IdsDevoluciones WHERE "
                                      "IdDevolucionLocal = %1")
                           .arg(idDevolucion))
            .value(0);
    }

    // The cut that took a later payment on a credit sale: the first noted after it, once the
    // sale is in a cut that took it as paid; -1 none.
    int AbonoDe(const QString& idPedido, qint64 idMovimiento) const
    {
        const VentaLibro* venta = Libro(idPedido);
        // A sale in no cut, or in one that took it as cancelled, has no cash counted anywhere, so
        // its payments must not be counted either.
        const auto cortada = corteDe_.constFind(idPedido);
        if (!venta || venta->Forma != FormaPagoDia::Credito || cortada == corteDe_.cend()
            || !cortada->second)
            return -1;
        return Tomado(idMovimiento, &CorteAnotado::Movimiento);
    }

    // Type "2" puts money in the drawer and any other type takes it out. What was stored after the
    // last noted cut waits for a later one and is left out.
    void Skims(std::vector<qint64>& efectivo) const
    {
        for (const QString& s : FilasBD("SELECT IdSkim, IdTipoSkim, Importe FROM IdsSkims")) {
            const QStringList c = s.split(u'|');
            const int k = Tomado(c[0].toLongLong(), &CorteAnotado::Skim);
            if (k < 0)
                continue;
            const qint64 importe = Centavos(c[2]);
            efectivo[std::size_t(k)] += c[1] == "2" ? importe : -importe;
        }
    }

    // Cash paid on a credit sale after it was sold: none at the counter.
    void Abonos(std::vector<qint64>& efectivo) const
    {
        // Payments in other forms do not reach the drawer's cash. The sale itself adds its own
        // part through EfectivoCajaFino.
        for (const QString& fila : FilasBD("SELECT IdVenta, IdMovtoVenta, ImporteMovimiento FROM "
                                           "IdsMovtosVentas WHERE Referencia = 'PAGO' AND "
                                           "TipoPago = 'Efectivo'")) {
            const QStringList c = fila.split(u'|');
            if (const int k = AbonoDe(c[0], c[1].toLongLong()); k >= 0)
                efectivo[std::size_t(k)] += Centavos(c[2]);
        }
    }

    // The cash part of what a confirmed return gave back of its sale.
    qint64 ReembolsoCaja(const QString& idDevolucion, const QString& idPedido) const
    {
        // The return's lines are summed first and the cash share is taken from the whole; a sale
        // not in the book gives 0.
        const VentaLibro* venta = Libro(idPedido);
        const qint64 devuelto = Centavos(FilasBD(QStringLiteral("SELECT SUM(Importe) FROM "
                                                                "IdsDevolucionesDetalle WHERE "
                                                                "IdDevolucion = %1")
                                                     .arg(idDevolucion))
                                             .value(0));
        return venta ? ReembolsoDeCaja(*venta, devuelto) : 0;
    }

    // Whether cut k took the sale as cancelled: then none of its money, nor its refunds, are in it.
    bool CanceladaEn(const QString& idPedido, int k) const
    {
        const auto cortada = corteDe_.constFind(idPedido);
        return cortada != corteDe_.cend() && cortada->first == k && !cortada->second;
    }

    // Takes the cash of each confirmed return out of the cut that was first noted after it, which
    // may be later than the cut of its sale.
    void Devoluciones(std::vector<qint64>& efectivo) const
    {
        // DISTINCT matters: the join gives a row for each returned line, and ReembolsoCaja already
        // sums the whole return, so two lines would take the refund out twice.
        for (const QString& fila :
            FilasBD("SELECT DISTINCT d.IdDevolucionLocal, l.IDPEd FROM IdsDevoluciones d JOIN "
                    "IdsDevolucionesDetalle dd ON dd.IdDevolucion = d.IdDevolucionLocal JOIN "
                    "IdsPedidosDetalle l ON l.ID = dd.IdDetallePedido WHERE "
                    "d.IdEstatusDevolucion = 2")) {
            const QString venta = fila.section(u'|', 1);
            const int k = Tomado(fila.section(u'|', 0, 0).toLongLong(), &CorteAnotado::Devolucion);
            // The sale's cash never entered that cut, so subtracting its refund would leave the
            // cut short.
            if (k < 0 || CanceladaEn(venta, k))
                continue;
            efectivo[std::size_t(k)] -= ReembolsoCaja(fila.section(u'|', 0, 0), venta);
        }
    }

    // A cancelled return keeps no lines: what it gave back comes from the note taken before the
    // cancellation was asked. Its refund leaves the drawer in the cut that took the return and
    // the customer's money comes back in the cut that took its cancellation; nothing when one
    // cut took both.
    void DevolucionesCanceladas(std::vector<qint64>& efectivo, std::vector<bool>& conDevuelta) const
    {
        for (const ReembolsoAnotado& a : anotados_) {
            const VentaLibro* venta = Libro(a.IdPedido);
            // Returns still confirmed are left to Devoluciones, which reads their lines.
            if (!venta || Estatus(a.IdDevolucion) != QStringLiteral("3"))
                continue;
            const int k0 = Tomado(a.IdDevolucion, &CorteAnotado::Devolucion);
            const int k = Cancelada(a.IdDevolucion);
            // If the cut that took the return took its cancellation too, the refund and its
            // reversal cancel out.
            if (k0 < 0 || k0 == k || CanceladaEn(a.IdPedido, k0))
                continue;
            const qint64 caja = ReembolsoDeCaja(*venta, a.Devuelto);
            // For a cash refund of 16.82 made before the first cut and cancelled before the
            // second, the first gets -1682 and the second +1682.
            efectivo[std::size_t(k0)] -= caja;
            // Cancelled, but no noted cut knows it yet: the refund stays out of the drawer for
            // now.
            if (k < 0)
                continue;
            efectivo[std::size_t(k)] += caja;
            conDevuelta[std::size_t(k)] = conDevuelta[std::size_t(k)] || caja != 0;
        }
    }

    // What the cashier hands back in cash of a sale the office cancelled after its cut took it
    // as paid: in the first cut noted after the till heard of the cancellation.
    void Cancelaciones(std::vector<qint64>& efectivo, std::vector<bool>& conReembolso) const
    {
        // MIN takes the first cancellation movement, so a sale with several is handed back once.
        // Movements are matched by order number here, not by the local sale id.
        for (const QString& fila :
            FilasBD("SELECT p.ID, MIN(m.IdMovtoVenta) FROM IdsPedidos p JOIN IdsMovtosVentas m "
                    "ON m.NumeroOrdenPedido = p.NumeroOrden AND m.Referencia = 'CANCELACION' "
                    "WHERE p.IdEstatus = 3 GROUP BY p.ID")) {
            const QString id = fila.section(u'|', 0, 0);
            const auto cortada = corteDe_.constFind(id);
            const VentaLibro* venta = Libro(id);
            // A sale cut as cancelled, or not cut yet, never put its cash in a cut as paid, so
            // there is nothing to take back.
            if (!venta || cortada == corteDe_.cend() || !cortada->second)
                continue;
            const int tomado
                = Tomado(fila.section(u'|', 1).toLongLong(), &CorteAnotado::Movimiento);
            // The refund cannot fall in the cut that counted the sale as paid. A late note may
            // already include the cancellation, giving the sale's own index 0, and the refund then
            // moves to index 1.
            const int k = std::max(tomado, cortada->first + 1);
            // No noted cut includes the cancellation, or no cut follows the sale's own yet.
            if (tomado < 0 || k >= int(cortes_.size()))
                continue;
            // Rounded to whole cents per sale, unlike the sum of the cut, because this is money
            // handed to one customer.
            qint64 queda = Dividir(EfectivoCajaFino(*venta), 100);
            // On credit, the cash paid later is owed back too.
            if (venta->Forma == FormaPagoDia::Credito)
                queda += Centavos(FilasBD(QStringLiteral("SELECT SUM(ImporteMovimiento) FROM "
                                                         "IdsMovtosVentas WHERE IdVenta = %1 AND "
                                                         "Referencia = 'PAGO' AND TipoPago = "
                                                         "'Efectivo'")
                                              .arg(id))
                                      .value(0));
            // What confirmed returns already gave back is not paid again: 33.64 in cash with 16.82
            // returned leaves 3364 - 1682 = 1682 to hand over.
            for (const QString& d :
                FilasBD(QStringLiteral("SELECT DISTINCT d.IdDevolucionLocal FROM IdsDevoluciones "
                                       "d JOIN IdsDevolucionesDetalle dd ON dd.IdDevolucion = "
                                       "d.IdDevolucionLocal JOIN IdsPedidosDetalle l ON l.ID = "
                                       "dd.IdDetallePedido WHERE d.IdEstatusDevolucion = 2 AND "
                                       "l.IDPEd = %1")
                            .arg(id)))
                queda -= ReembolsoCaja(d, id);
            // Never below 0, so a sale refunded beyond its cash does not add money to the drawer.
            // The cut is marked even when nothing is left to hand back.
            efectivo[std::size_t(k)] -= std::max<qint64>(queda, 0);
            conReembolso[std::size_t(k)] = true;
        }
    }

    const VentasDia& dia_;
    const std::vector<ReembolsoAnotado>& anotados_;
    // Local ids of the sales with status 2 or 3, in ascending order; the index is the sale's place
    // in `dia_.Ventas`.
    QStringList ventas_;
    std::vector<CorteGuardado> cortes_;
    // Local sale id: the index of the cut that took it, and whether it took it as paid.
    QMap<QString, std::pair<int, bool>> corteDe_;
};

}

// Reprints noted as different come first and end the check before the counters in Resumen are
// touched. Then come the cash of the cuts and, only if that agrees, the office's copies.
QString DiferenciaCuadreCortes(const VentasDia& Dia, const std::vector<CorteCentral>& Oficina,
    const std::vector<ReembolsoAnotado>& Anotados, const QString& Carpeta, CuadreResumen& Resumen)
{
    Cuadre cuadre(Dia, Anotados, Carpeta);
    if (const QStringList distintas = ReimpresionesDistintas(Carpeta); !distintas.isEmpty())
        return distintas.first();
    if (const QString d = cuadre.Comparar(Resumen.Reembolsos, Resumen.Devueltas, Resumen.Exactos);
        !d.isEmpty())
        return d;
    return cuadre.CompararOficina(Oficina);
}
