#include "CajeroOficina.h"

#include "AbonosDia.h"
#include "CajeroDia.h"
#include "CancelacionesPedidas.h"
#include "CortesAnotados.h"
#include "ModeloCaja.h"
#include "TicketCorte.h"
#include "cashoffice/PuertaSkims.h"
#include "core/FilasBD.h"
#include "platform/rtl/Reloj.h"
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
// of the last confirmed return, one in five by a later payment on a credit sale, one in eight by
// the reprint of every cut and one in fifteen by the cut, each drawn apart (the later draws
// after the earlier ones, so that a sequence without the later roads keeps its moves).
QString CajeroOficina::TrasLaVenta(int Venta)
{
    std::mt19937 azar(semilla_ * 104729u + quint32(Venta));
    std::uniform_int_distribution<int> dado(1, 240);
    const int skim = dado(azar);
    const int devolucion = dado(azar);
    const int corte = dado(azar);
    const int cancelacion = dado(azar);
    const int abono = dado(azar);
    const int reimpresion = dado(azar);
    const int reloj = dado(azar);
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
    if (caminos_.Reimpresiones && reimpresion <= 30)
        if (const QString falla = ReimprimirCortes(); !falla.isEmpty())
            return falla;
    if (caminos_.Cortes && corte <= 16 && ValidarAbrirCaja()) {
        if (const QString falla = Cortar(); !falla.isEmpty())
            return falla;
        if (caminos_.Reloj)
            return TrasElCorte(reloj, Venta);
    }
    return {};
}

// One cut in three is followed by the clock set back a minute (a clock corrected), so that the
// next sale and the next shift's fund come in the cut's own minute; one in three by a later
// payment taken in the cut's own second.
QString CajeroOficina::TrasElCorte(int Tirada, int Venta)
{
    if (Tirada <= 80) {
        FijarReloj(Ahora().addSecs(-60));
        return {};
    }
    if (Tirada <= 160 && caminos_.Abonos)
        return Abonar(Tirada, Venta);
    return {};
}

// Every cut noted so far reprinted in manager mode from the cut page; a reprint that differs
// from its first print is noted for the model.
QString CajeroOficina::ReimprimirCortes()
{
    for (const CorteAnotado& c : CortesAnotados(carpeta_)) {
        const QStringList original = TicketCorteAnotado(carpeta_, c.IdCorte);
        if (original.isEmpty())
            continue;
        QStringList reimpresion;
        if (const QString falla = cajero_.Reimprimir(QString::number(c.IdCorte), reimpresion);
            !falla.isEmpty())
            return QStringLiteral("reimpresión del corte %1: %2").arg(c.IdCorte).arg(falla);
        if (const QString d = TicketCorte::DiferenciaReimpresion(original, reimpresion);
            !d.isEmpty()
            && !AnotarReimpresionDistinta(
                carpeta_, QStringLiteral("la reimpresión del corte %1 %2").arg(c.IdCorte).arg(d)))
            return QStringLiteral("no se pudo anotar la reimpresión del corte %1").arg(c.IdCorte);
    }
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
// next payment (AbonosDia), the shift opened with the day's fund when a cut closed it.
QString CajeroOficina::Abonar(int Tirada, int Venta)
{
    struct Deudora {
        int Venta;
        int IdPedido;
        std::size_t Hechos; // payments stored so far
        qint64 Debe;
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
        const VentaLibro& venta = dia_.Ventas[std::size_t(v)];
        const qint64 debe = Debe(venta, local.value(0).toInt());
        if (local.value(1) == QStringLiteral("2") && hechos < PlanAbonos(venta).size()
            && (debe > 0 || DevueltoACredito(local.value(0).toInt()) == 0))
            deudoras.push_back({ v, local.value(0).toInt(), hechos, debe });
    }
    if (deudoras.empty())
        return {};
    const Deudora& elegida = deudoras[std::size_t(Tirada) % deudoras.size()];
    VentaLibro venta = dia_.Ventas[std::size_t(elegida.Venta)];
    venta.IdPedido = elegida.IdPedido;
    // After a cut the sales page asks for the next shift's fund before anything else.
    const qint64 fondo = ValidarAbrirCaja() ? 0 : dia_.Fondo;
    if (const QString falla = cajero_.Abonar(
            venta, SiguienteAbono(venta, elegida.Hechos, elegida.Debe), nullptr, fondo);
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

// One unit of a line of sale `Venta`, when it is paid, not on credit (or, with
// `DevolucionesCredito`, owing more than the unit) and has no return yet, and no return is left
// open (by a kill) on the returns page.
QString CajeroOficina::Devolver(int Venta)
{
    const VentaLibro& libro = dia_.Ventas[std::size_t(Venta)];
    const int linea = LineaDevolvible(libro);
    const bool credito = libro.Forma == FormaPagoDia::Credito;
    if ((credito && !caminos_.DevolucionesCredito) || linea < 0)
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
            != QStringLiteral("0")
        || (credito && !DebeMasQue(libro, local.value(0).toInt(), linea)))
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

bool CajeroOficina::DebeMasQue(const VentaLibro& Venta, int IdPedido, int Linea) const
{
    return Debe(Venta, IdPedido) > CuentasDia::Reembolso(Venta, Linea, 1) + 1;
}

// The cut, noted with what was stored when it was made (late when something was stored while
// the page cut), its ticket and its reprint against it.
QString CajeroOficina::Cortar()
{
    const QString antes = UltimosRegistros();
    CorteLibro corte;
    if (const QString falla = cajero_.Cortar(corte); !falla.isEmpty())
        return QStringLiteral("corte: ") + falla;
    const int id = FilasBD("SELECT MAX(ID) FROM IdsCortesEncabezado").value(0).toInt();
    if (!AnotarCorte(carpeta_, UltimosRegistros() != antes)
        || !AnotarTicketCorte(carpeta_, id, corte.Ticket))
        return QStringLiteral("no se pudo anotar el corte %1").arg(id);
    if (const QString d = TicketCorte::DiferenciaReimpresion(corte.Ticket, corte.Reimpresion);
        !d.isEmpty()
        && !AnotarReimpresionDistinta(
            carpeta_, QStringLiteral("la reimpresión del corte %1 %2").arg(id).arg(d)))
        return QStringLiteral("no se pudo anotar la reimpresión del corte %1").arg(id);
    return {};
}
