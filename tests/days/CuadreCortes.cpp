#include "CuadreCortes.h"

#include "core/FilasBD.h"

#include <QMap>

#include <algorithm>
#include <cmath>

using namespace CuentasDia;

namespace {

qint64 Centavos(const QString& importe)
{
    return std::llround(importe.toDouble() * 100);
}

struct CorteGuardado {
    int Id = 0;
    QString Instante; // "YYYY-MM-DD hh:nn:ss"
    QStringList Cifras; // EfectivoFinal, PagosSinCancelar, TotalVentas, PagosCancelados,
                        // TotalVentasCanceladas
};

std::vector<CorteGuardado> Cortes()
{
    std::vector<CorteGuardado> cortes;
    for (const QString& fila :
        FilasBD("SELECT ID, FechaCorteRealizado, EfectivoFinal, PagosSinCancelar, TotalVentas, "
                "PagosCancelados, TotalVentasCanceladas FROM IdsCortesEncabezado ORDER BY ID")) {
        const QStringList c = fila.split(u'|');
        cortes.push_back({ c[0].toInt(), c[1], c.mid(2) });
    }
    return cortes;
}

// Index of the first cut at or after `desde` whose span holds `momento`: made at or after it
// (`incluido`), or after the last cut's instant and up to its own; -1 none yet.
int CorteDe(const std::vector<CorteGuardado>& cortes, std::size_t desde, const QString& momento,
    bool incluido)
{
    for (std::size_t k = desde; k < cortes.size(); ++k) {
        const bool tras = k == 0 || incluido || momento > cortes[k - 1].Instante;
        if (tras && momento <= cortes[k].Instante)
            return int(k);
    }
    return -1;
}

class Cuadre {
public:
    Cuadre(const VentasDia& dia, const std::vector<ReembolsoAnotado>& anotados)
        : dia_(dia)
        , anotados_(anotados)
        , ventas_(FilasBD("SELECT ID FROM IdsPedidos WHERE IdEstatus IN ('2', '3') ORDER BY ID"))
        , cortes_(Cortes())
    {
        for (std::size_t k = 0; k < cortes_.size(); ++k)
            for (const QString& fila : FilasBD(QStringLiteral("SELECT IdPedido, IdEstatusPedido "
                                                              "FROM IdsDetallesCorteCaja WHERE "
                                                              "IdEncabezadoCorte = %1")
                                                   .arg(cortes_[k].Id)))
                corteDe_[fila.section(u'|', 0, 0)] = { int(k), fila.section(u'|', 1) != "3" };
    }

    QString Comparar(int& cuadrados, int& devueltas)
    {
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
            if (v->second)
                fino[std::size_t(v->first)] += EfectivoCajaFino(*venta);
        }
        Skims(efectivo);
        Abonos(efectivo);
        Devoluciones(efectivo);
        Cancelaciones(efectivo, conReembolso);
        DevolucionesCanceladas(efectivo, conDevuelta);
        for (std::size_t k = 0; k < cortes_.size(); ++k) {
            // The cut rounds its whole sum once.
            const qint64 modelo = Dividir(fino[k] + efectivo[k] * 100, 100);
            if (Centavos(cortes_[k].Cifras[0]) != modelo)
                return QStringLiteral("el corte %1 pide %2 a entregar donde en su caja se movieron "
                                      "%3")
                    .arg(cortes_[k].Id)
                    .arg(cortes_[k].Cifras[0], Pesos(modelo));
            cuadrados += conReembolso[k] ? 1 : 0;
            devueltas += conDevuelta[k] ? 1 : 0;
        }
        return {};
    }

    QString CompararOficina(const std::vector<CorteCentral>& oficina) const
    {
        for (const CorteGuardado& c : cortes_) {
            const int idCentral
                = FilasBD(QStringLiteral("SELECT COALESCE(MAX(IdCorteCajaServidor), "
                                         "0) FROM IdsTurnos WHERE IdCorteCaja = %1")
                              .arg(c.Id))
                      .value(0)
                      .toInt();
            const auto central = std::find_if(oficina.begin(), oficina.end(),
                [&](const CorteCentral& o) { return idCentral > 0 && o.id == idCentral; });
            if (central == oficina.end())
                continue;
            const QString impreso = QStringLiteral("%1 en %2, %3 cancelado en %4")
                                        .arg(Pesos(Centavos(c.Cifras[1])))
                                        .arg(c.Cifras[2].toInt())
                                        .arg(Pesos(Centavos(c.Cifras[3])))
                                        .arg(c.Cifras[4].toInt());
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
    const VentaLibro* Libro(const QString& idPedido) const
    {
        const qsizetype i = ventas_.indexOf(idPedido);
        if (i < 0 || i >= qsizetype(dia_.Ventas.size()))
            return nullptr;
        return &dia_.Ventas[std::size_t(i)];
    }

    void Skims(std::vector<qint64>& efectivo) const
    {
        for (std::size_t k = 0; k < cortes_.size(); ++k)
            for (const QString& s : FilasBD(QStringLiteral("SELECT s.IdTipoSkim, s.Importe FROM "
                                                           "IdsSkims s JOIN IdsTurnos t ON "
                                                           "t.IdTurno = s.IdTurno WHERE "
                                                           "t.IdCorteCaja = %1")
                                                .arg(cortes_[k].Id))) {
                const qint64 importe = Centavos(s.section(u'|', 1));
                efectivo[k] += s.section(u'|', 0, 0) == "2" ? importe : -importe;
            }
    }

    // Cash paid on a credit sale after it was sold: none at the counter.
    void Abonos(std::vector<qint64>& efectivo) const
    {
        for (const QString& fila : FilasBD("SELECT m.IdVenta, m.FechaMovto, m.ImporteMovimiento "
                                           "FROM IdsMovtosVentas m WHERE m.Referencia = 'PAGO' "
                                           "AND m.TipoPago = 'Efectivo'")) {
            const QStringList c = fila.split(u'|');
            const VentaLibro* venta = Libro(c[0]);
            const auto cortada = corteDe_.constFind(c[0]);
            if (!venta || venta->Forma != FormaPagoDia::Credito || cortada == corteDe_.cend()
                || !cortada->second)
                continue;
            const std::size_t suyo = std::size_t(cortada->first);
            const int k = c[1] <= cortes_[suyo].Instante ? int(suyo)
                                                         : CorteDe(cortes_, suyo + 1, c[1], false);
            if (k >= 0)
                efectivo[std::size_t(k)] += Centavos(c[2]);
        }
    }

    // The cash part of what a confirmed return gave back of its sale.
    qint64 ReembolsoCaja(const QString& idDevolucion, const QString& idPedido) const
    {
        const VentaLibro* venta = Libro(idPedido);
        const qint64 devuelto = Centavos(FilasBD(QStringLiteral("SELECT SUM(Importe) FROM "
                                                                "IdsDevolucionesDetalle WHERE "
                                                                "IdDevolucion = %1")
                                                     .arg(idDevolucion))
                                             .value(0));
        return venta ? ReembolsoDeCaja(*venta, devuelto) : 0;
    }

    void Devoluciones(std::vector<qint64>& efectivo) const
    {
        for (std::size_t k = 0; k < cortes_.size(); ++k)
            for (const QString& fila :
                FilasBD(QStringLiteral("SELECT DISTINCT d.IdDevolucionLocal, l.IDPEd FROM "
                                       "IdsDevoluciones d JOIN IdsDevolucionesDetalle dd ON "
                                       "dd.IdDevolucion = d.IdDevolucionLocal JOIN "
                                       "IdsPedidosDetalle l ON l.ID = dd.IdDetallePedido WHERE "
                                       "d.IdCorteCaja = %1")
                            .arg(cortes_[k].Id))) {
                const QString venta = fila.section(u'|', 1);
                const auto cortada = corteDe_.constFind(venta);
                if (cortada != corteDe_.cend() && cortada->first == int(k) && !cortada->second)
                    continue;
                efectivo[k] -= ReembolsoCaja(fila.section(u'|', 0, 0), venta);
            }
    }

    // A return cancelled after cut k0 counted its cash refund: its lines are gone, so what it gave
    // back comes from the note taken before the cancellation. The refund stays out of k0 and the
    // customer's money comes back in the first cut made at or after the cancellation.
    void DevolucionesCanceladas(std::vector<qint64>& efectivo, std::vector<bool>& conDevuelta) const
    {
        for (const ReembolsoAnotado& a : anotados_) {
            const QStringList d = FilasBD(QStringLiteral("SELECT IdCorteCaja, "
                                                         "FechaHoraCancelacion FROM "
                                                         "IdsDevoluciones WHERE IdDevolucionLocal "
                                                         "= %1 AND IdEstatusDevolucion = 3 AND "
                                                         "COALESCE(IdCorteCaja, 0) > 0")
                                              .arg(a.IdDevolucion))
                                      .value(0)
                                      .split(u'|');
            const auto origen = std::find_if(cortes_.begin(), cortes_.end(),
                [&](const CorteGuardado& c) { return c.Id == d[0].toInt(); });
            const VentaLibro* venta = Libro(a.IdPedido);
            if (origen == cortes_.end() || !venta)
                continue;
            const std::size_t k0 = std::size_t(origen - cortes_.begin());
            const auto cortada = corteDe_.constFind(a.IdPedido);
            if (cortada != corteDe_.cend() && cortada->first == int(k0) && !cortada->second)
                continue;
            const qint64 caja = ReembolsoDeCaja(*venta, a.Devuelto);
            efectivo[k0] -= caja;
            const int k = CorteDe(cortes_, k0 + 1, d.value(1), true);
            if (k < 0)
                continue;
            efectivo[std::size_t(k)] += caja;
            conDevuelta[std::size_t(k)] = conDevuelta[std::size_t(k)] || caja != 0;
        }
    }

    // What the cashier hands back in cash of a sale the office cancelled after its cut.
    void Cancelaciones(std::vector<qint64>& efectivo, std::vector<bool>& conReembolso) const
    {
        for (const QString& fila :
            FilasBD("SELECT p.ID, MIN(m.FechaMovto) FROM IdsPedidos p JOIN IdsMovtosVentas m ON "
                    "m.NumeroOrdenPedido = p.NumeroOrden AND m.Referencia = 'CANCELACION' WHERE "
                    "p.IdEstatus = 3 GROUP BY p.ID")) {
            const QString id = fila.section(u'|', 0, 0);
            const auto cortada = corteDe_.constFind(id);
            const VentaLibro* venta = Libro(id);
            if (!venta || cortada == corteDe_.cend() || !cortada->second)
                continue;
            const int k
                = CorteDe(cortes_, std::size_t(cortada->first) + 1, fila.section(u'|', 1), true);
            if (k < 0)
                continue;
            qint64 queda = Dividir(EfectivoCajaFino(*venta), 100);
            if (venta->Forma == FormaPagoDia::Credito)
                queda += Centavos(FilasBD(QStringLiteral("SELECT SUM(ImporteMovimiento) FROM "
                                                         "IdsMovtosVentas WHERE IdVenta = %1 AND "
                                                         "Referencia = 'PAGO' AND TipoPago = "
                                                         "'Efectivo'")
                                              .arg(id))
                                      .value(0));
            for (const QString& d :
                FilasBD(QStringLiteral("SELECT DISTINCT d.IdDevolucionLocal FROM IdsDevoluciones "
                                       "d JOIN IdsDevolucionesDetalle dd ON dd.IdDevolucion = "
                                       "d.IdDevolucionLocal JOIN IdsPedidosDetalle l ON l.ID = "
                                       "dd.IdDetallePedido WHERE d.IdEstatusDevolucion = 2 AND "
                                       "l.IDPEd = %1")
                            .arg(id)))
                queda -= ReembolsoCaja(d, id);
            efectivo[std::size_t(k)] -= std::max<qint64>(queda, 0);
            conReembolso[std::size_t(k)] = true;
        }
    }

    const VentasDia& dia_;
    const std::vector<ReembolsoAnotado>& anotados_;
    QStringList ventas_;
    std::vector<CorteGuardado> cortes_;
    // Local sale id: the index of the cut that took it, and whether it took it as paid.
    QMap<QString, std::pair<int, bool>> corteDe_;
};

}

QString DiferenciaCuadreCortes(const VentasDia& Dia, const std::vector<CorteCentral>& Oficina,
    const std::vector<ReembolsoAnotado>& Anotados, int& Cuadrados, int& Devueltas)
{
    Cuadre cuadre(Dia, Anotados);
    if (const QString d = cuadre.Comparar(Cuadrados, Devueltas); !d.isEmpty())
        return d;
    return cuadre.CompararOficina(Oficina);
}
