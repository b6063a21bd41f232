#include "CajeroOficina.h"

#include "CajeroDia.h"
#include "ModeloCaja.h"
#include "app/FilasBD.h"
#include "cashoffice/PuertaSkims.h"

#include <random>

CajeroOficina::CajeroOficina(
    CajeroDia& Cajero, const VentasDia& Dia, quint32 Semilla, CaminosCaja Caminos)
    : cajero_(Cajero)
    , dia_(Dia)
    , semilla_(Semilla)
    , caminos_(Caminos)
{
}

// One sale in six is followed by a skim, one in six by a return and one in fifteen by the cut,
// each drawn apart.
QString CajeroOficina::TrasLaVenta(int Venta)
{
    std::mt19937 azar(semilla_ * 104729u + quint32(Venta));
    std::uniform_int_distribution<int> dado(1, 240);
    const int skim = dado(azar);
    const int devolucion = dado(azar);
    const int corte = dado(azar);
    if (caminos_.Skims && skim <= 40)
        if (const QString falla = MoverEfectivo(skim); !falla.isEmpty())
            return falla;
    if (caminos_.Devoluciones && devolucion <= 40)
        if (const QString falla = Devolver(int(quint32(devolucion) * 7919u % quint32(Venta + 1)));
            !falla.isEmpty())
            return falla;
    if (caminos_.Cortes && corte <= 16 && ValidarAbrirCaja())
        return Cortar();
    return {};
}

// A deposit of 1.00 to 40.00 ("Cambio"), or a withdrawal of 5.00 ("Gastos") one time in three.
QString CajeroOficina::MoverEfectivo(int Tirada)
{
    SkimLibro skim;
    skim.Deposito = Tirada % 3 != 0;
    skim.Importe = skim.Deposito ? qint64(Tirada) * 100 : 500;
    return cajero_.MoverEfectivo(skim);
}

// One unit of a line of sale `Venta`, when it is paid, not on credit and has no return yet, and
// no return is left open (by a kill) on the returns page.
QString CajeroOficina::Devolver(int Venta)
{
    const VentaLibro& libro = dia_.Ventas[std::size_t(Venta)];
    const int linea = LineaDevolvible(libro);
    if (libro.Forma == FormaPagoDia::Credito || linea < 0)
        return {};
    const QStringList local = FilasBD(QStringLiteral("SELECT ID, Serie, TRIM(FolioVenta), "
                                                     "IdEstatus FROM IdsPedidos WHERE IdEstatus "
                                                     "IN ('2', '3') ORDER BY ID LIMIT 1 OFFSET %1")
                                          .arg(Venta))
                                  .value(0)
                                  .split(u'|');
    if (local.value(3) != QStringLiteral("2")
        || FilasBD(QStringLiteral("SELECT (SELECT COUNT(*) FROM IdsDevolucionesDetalle d JOIN "
                                  "IdsPedidosDetalle p ON p.ID = d.IdDetallePedido WHERE p.IDPEd "
                                  "= %1) + (SELECT COUNT(*) FROM IdsDevoluciones WHERE "
                                  "IdEstatusDevolucion = 1)")
                       .arg(local.value(0)))
                .value(0)
            != QStringLiteral("0"))
        return {};
    VentaLibro venta = libro;
    venta.Serie = local.value(1);
    venta.Folio = local.value(2);
    DevolucionLibro devolucion;
    devolucion.Venta = Venta;
    devolucion.Linea = linea;
    devolucion.Cantidad = 1;
    if (const QString falla = cajero_.Devolver(venta, devolucion); !falla.isEmpty())
        return QStringLiteral("devolución de la venta %1: %2").arg(Venta + 1).arg(falla);
    return {};
}

QString CajeroOficina::Cortar()
{
    CorteLibro corte;
    if (const QString falla = cajero_.Cortar(corte); !falla.isEmpty())
        return QStringLiteral("corte: ") + falla;
    return {};
}
