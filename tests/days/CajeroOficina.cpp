#include "CajeroOficina.h"

#include "AbonosDia.h"
#include "CajeroDia.h"
#include "CancelacionesPedidas.h"
#include "ModeloCaja.h"
#include "cashoffice/PuertaSkims.h"
#include "core/FilasBD.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "screens/PaginaHistorialDevoluciones.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "shell/unidadTovanel.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <random>

namespace {

QString Estatus(int idDevolucion)
{
    return FilasBD(QStringLiteral("SELECT IdEstatusDevolucion FROM IdsDevoluciones WHERE "
                                  "IdDevolucionLocal = %1")
                       .arg(idDevolucion))
        .value(0);
}

}

CajeroOficina::CajeroOficina(TfrmTovanel& Ventana, ContestadorMensajes& Mensajes, CajeroDia& Cajero,
    const VentasDia& Dia, quint32 Semilla, CaminosCaja Caminos, const QString& Carpeta)
    : ventana_(Ventana)
    , mensajes_(Mensajes)
    , cajero_(Cajero)
    , dia_(Dia)
    , semilla_(Semilla)
    , caminos_(Caminos)
    , carpeta_(Carpeta)
{
}

// One sale in six is followed by a skim, one in six by a return, one in ten by the cancellation
// of the last confirmed return, one in five by a later payment on a credit sale and one in
// fifteen by the cut, each drawn apart (the later draws after the earlier ones, so that a
// sequence without the later roads keeps its moves).
QString CajeroOficina::TrasLaVenta(int Venta)
{
    std::mt19937 azar(semilla_ * 104729u + quint32(Venta));
    std::uniform_int_distribution<int> dado(1, 240);
    const int skim = dado(azar);
    const int devolucion = dado(azar);
    const int corte = dado(azar);
    const int cancelacion = dado(azar);
    const int abono = dado(azar);
    if (caminos_.Skims && skim <= 40)
        if (const QString falla = MoverEfectivo(skim); !falla.isEmpty())
            return falla;
    if (caminos_.Devoluciones && devolucion <= 40)
        if (const QString falla = Devolver(int(quint32(devolucion) * 7919u % quint32(Venta + 1)));
            !falla.isEmpty())
            return falla;
    if (caminos_.CancelacionesDevolucion) {
        const QString falla = cancelacion <= 24 ? CancelarUltimaDevolucion() : CancelarPendientes();
        if (!falla.isEmpty())
            return falla;
    }
    if (caminos_.Abonos && abono <= 48)
        if (const QString falla = Abonar(abono, Venta); !falla.isEmpty())
            return falla;
    if (caminos_.Cortes && corte <= 16 && ValidarAbrirCaja())
        return Cortar();
    return {};
}

QString CajeroOficina::CancelarPendientes()
{
    for (const int id : CancelacionesPedidas(carpeta_))
        if (Estatus(id) == QStringLiteral("2"))
            if (const QString falla = CancelarDevolucion(id); !falla.isEmpty())
                return falla;
    return {};
}

// The last return confirmed and not cancelled, noted before it is asked.
QString CajeroOficina::CancelarUltimaDevolucion()
{
    if (const QString falla = CancelarPendientes(); !falla.isEmpty())
        return falla;
    const int id = FilasBD("SELECT COALESCE(MAX(IdDevolucionLocal), 0) FROM IdsDevoluciones "
                           "WHERE IdEstatusDevolucion = 2")
                       .value(0)
                       .toInt();
    if (id <= 0)
        return {};
    if (!AnotarCancelacion(carpeta_, id))
        return QStringLiteral("no se pudo anotar la cancelación de la devolución %1").arg(id);
    return CancelarDevolucion(id);
}

// A refusal or a failed call leaves it noted for the next time.
QString CajeroOficina::CancelarDevolucion(int IdDevolucion)
{
    return cajero_.CancelarDevolucion(IdDevolucion);
}

// A later payment on a credit sale sold so far that still owes, drawn among them: the plan's
// next payment (AbonosDia).
QString CajeroOficina::Abonar(int Tirada, int Venta)
{
    struct Deudora {
        int Venta;
        int IdPedido;
        std::size_t Hechos; // payments stored so far
    };
    std::vector<Deudora> deudoras;
    for (int v = 0; v <= Venta; ++v) {
        if (dia_.Ventas[std::size_t(v)].Forma != FormaPagoDia::Credito)
            continue;
        const QStringList local = FilasBD(QStringLiteral("SELECT ID, IdEstatus, (SELECT COUNT(*) "
                                                         "FROM IdsMovtosVentas m WHERE m.IdVenta "
                                                         "= p.ID AND m.Referencia = 'PAGO') FROM "
                                                         "IdsPedidos p WHERE IdEstatus IN ('2', "
                                                         "'3') ORDER BY ID LIMIT 1 OFFSET %1")
                                              .arg(v))
                                      .value(0)
                                      .split(u'|');
        const std::size_t hechos = local.value(2).toULongLong();
        if (local.value(1) == QStringLiteral("2")
            && hechos < PlanAbonos(dia_.Ventas[std::size_t(v)]).size())
            deudoras.push_back({ v, local.value(0).toInt(), hechos });
    }
    if (deudoras.empty())
        return {};
    const Deudora& elegida = deudoras[std::size_t(Tirada) % deudoras.size()];
    VentaLibro venta = dia_.Ventas[std::size_t(elegida.Venta)];
    venta.IdPedido = elegida.IdPedido;
    if (const QString falla = cajero_.Abonar(venta, PlanAbonos(venta)[elegida.Hechos]);
        !falla.isEmpty())
        return QStringLiteral("pago posterior de la venta %1 a crédito: %2")
            .arg(elegida.Venta + 1)
            .arg(falla);
    return {};
}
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
