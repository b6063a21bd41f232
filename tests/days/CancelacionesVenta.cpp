/*
 * Draws whether a stored sale gets cancelled after the current one, picks it, presses the page's
 * button and sorts the messages that follow. A confirmation is noted under the sale's register,
 * series and folio, a known refusal ends quietly, and anything else comes back as the failure
 * text. Selection in the history must succeed before the button is pressed.
 */
#include "CancelacionesVenta.h"

#include "CajeroDia.h"
#include "VentasCanceladasCaja.h"
#include "core/FilasBD.h"
#include "platform/ui/Mensajes.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "shell/unidadTovanel.h"

#include <QPushButton>

#include <random>

namespace {

// What the page may answer a cashier's "Cancelar Venta" on a listed sale: cancelled, or refused
// with its reason.
bool Cancelada(const QString& mensaje)
{
    return mensaje == QStringLiteral("Se ha cancelado la venta")
        || mensaje == QStringLiteral("Se ha cancelado la venta.");
}

// The refusals, and the cut question, which the cashier answers No (nothing queued).
bool Rechazada(const QString& mensaje)
{
    // The first three are matched by their beginning, so whatever follows in the message may vary;
    // the last two must match whole.
    return mensaje.startsWith(QStringLiteral("La venta ya tiene corte de caja aplicado"))
        || mensaje.startsWith(QStringLiteral("La oficina central ya tiene esta venta"))
        || mensaje.startsWith(QStringLiteral("La venta tiene devoluciones"))
        || mensaje
        == QStringLiteral("Sólo se pueden cancelar las ventas que no se han sincronizado a web")
        || mensaje == QStringLiteral("La venta ya se encuentra cancelada");
}

}

QString CancelarVentaDelDia(TfrmTovanel& Ventana, ContestadorMensajes& Mensajes, CajeroDia& Cajero,
    quint32 Semilla, int Venta, const QString& Carpeta)
{
    // Seeding from both numbers gives each sale its own repeatable draws, and the unsigned
    // arithmetic wraps on overflow without harm.
    std::mt19937 azar(Semilla * 15485863u + quint32(Venta));
    if (std::uniform_int_distribution<int>(1, 8)(azar) > 1)
        return {};
    // One draw in two among the sales the office holds nothing of, which the page cancels.
    const bool sinOficina = std::uniform_int_distribution<int>(0, 1)(azar) == 1;
    // Drawn without knowing how many candidates there are; the modulo below brings it into range,
    // so 7 with 3 candidates takes index 1.
    const int cual = std::uniform_int_distribution<int>(0, Venta)(azar);
    const QStringList candidatas = FilasBD(
        QStringLiteral("SELECT ID, IdCaja, Serie, TRIM(FolioVenta) FROM IdsPedidos WHERE IdEstatus "
                       "IN ('2', '3')%1 ORDER BY ID")
            .arg(sinOficina ? QStringLiteral(" AND COALESCE(IDPedido, 0) <= 0 AND "
                                             "COALESCE(EncabezadoEnEnvio, 0) = 0")
                            : QString()));
    if (candidatas.isEmpty())
        return {};
    const QStringList venta = candidatas[cual % candidatas.size()].split(u'|');
    const int id = venta.value(0).toInt();
    if (id <= 0)
        return {};
    if (const QString falla = Cajero.ElegirEnHistorial(id); !falla.isEmpty())
        return falla;
    const QString clave = venta.mid(1, 3).join(u'|');
    // The message list keeps earlier texts, so its size before the click marks where this
    // cancellation's answers begin.
    const qsizetype antes = Mensajes.Textos().size();
    const QString pregunta = QStringLiteral("¿Está seguro que desea cancelar la venta?");
    // The answer has to be in place before the click, which raises the question.
    Mensajes.ResponderSiempre(pregunta, true);
    Ventana.tbitemBusquedaArticulos->spdbtnCancelarPedido->click();
    QStringList dijo = Mensajes.Textos().mid(antes);
    // The question comes before the cancellation, never after a refusal.
    if (dijo.size() == 2 && dijo[0] == pregunta)
        dijo.removeFirst();
    if (dijo.size() == 1 && Cancelada(dijo[0]))
        return AnotarVentaCancelada(Carpeta, clave)
            ? QString()
            : QStringLiteral("no se pudo anotar la cancelación de la venta %1").arg(clave);
    // What reaches the last return is no message at all, the question alone, several messages or
    // an unknown one.
    if (dijo.size() == 1 && Rechazada(dijo[0]))
        return {};
    return QStringLiteral("la cancelación de la venta %1 dijo: %2").arg(clave, dijo.join(u'/'));
}
