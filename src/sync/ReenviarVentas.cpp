/*
 * Resends an uploaded sale as a new web order, or has the web recompute the lines of the existing
 * one. ValidarVentaParaReenvio judges the selected history row by its texts; the two actions then
 * take the sale's local and web ids and talk to the wsComercial service. A resend is a fixed
 * sequence: check the returns, note the replacement, cancel the old order, clear the sent marks,
 * upload. Both actions turn exceptions into a logged text that they return as the message for the
 * user.
 */
#include "sync/ReenviarVentas.h"

#include "cashoffice/DevolucionesDeVenta.h"
#include "core/Logs.h"
#include "masterdata/LNClientes.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "products/LNProductos.h"
#include "sales/LNPedidos.h"
#include "sales/LNPedidosDetalle.h"
#include "sales/ListadoVentas.h"
#include "sales/VidaOficinaVenta.h"
#include "services/wsComercial.h"

#include <stdexcept>
#include <string>

namespace {

const QString Origen = QStringLiteral("ReenviarVentas");
const QString ErrorReenvio = QStringLiteral("Ocurrió un error al reenviar la venta: ");
const QString NoReenviable = QStringLiteral(
    "La venta no se puede reenviar: la oficina central ya tiene sus devoluciones %1, ligadas al "
    "pedido actual. Pida a la oficina central que la corrija.");
const QString ErrorRecalculo = QStringLiteral("Ocurrió un error al recalcular la venta: ");

// What the web answered for the lines of one recalculation.
struct TRecalculo {
    // Filled in by the reply that stops the loop, and then shown in place of the counts.
    QString Mensaje; // a -7 reply's text
    int NoExisten = 0; // lines answered -6
    int Fallidas = 0; // lines answered any other error
    QString UltimoError;
};

// Sends the sale's lines to the web one by one and counts the refusals instead of stopping at
// them. Throws when the sale or its lines cannot be read, which RecalcularVentaWeb turns into a
// message.
TRecalculo Recalcular(int idLocal, int idWeb)
{
    const TPedido pedido = LNPedidos::ObtenerPedidoPorIdPedidoLocal(idLocal);
    // An id below 1 marks a sale that was not found.
    if (pedido.IdPedido < 1)
        throw std::runtime_error("No se encontró la venta local " + std::to_string(idLocal));
    const TCliente cliente = LNClientes::ObtenerClientePorIdCliente(pedido.IdCliente);
    const std::optional<APedidoDetalle> detalles
        = LNPedidosDetalle::ObtenerDetallesPorIdPedido(idLocal);
    // An empty optional means the read failed, which is not the same as a sale with an empty list
    // of lines.
    if (!detalles)
        throw std::runtime_error("No se pudieron leer los detalles de la venta");
    const wsComercial::wsComercialSoap ws = wsComercial::GetwsComercialSoap();
    TRecalculo r;
    for (const TPedidoDetalle& d : *detalles) {
        const TProducto producto = LNProductos::ObtenerProductoPorIdProducto(d.IdProducto);
        // A line whose product is no longer stored locally is left out and enters neither count.
        if (producto.IdProducto <= 0)
            continue;
        const respuesta w
            = ws.RecalcularDetallePedido(d.IdDetallePedido, idWeb, producto.IdProducto,
                soap::Decimal(d.PrecioUnitarioOriginal), soap::Decimal(d.PorcentajeDescuento),
                soap::Decimal(d.CantidadBase), soap::Decimal(d.FactorConversion), d.ClaveUnidad,
                d.ClaveUnidadBase, soap::Decimal(d.ValorTipoCambioPrecio),
                cliente.DesglosarImpuestos, producto.DesglosarImpuestos, pedido.IdEmpresa);
        // This reply ends the loop, so later lines are not sent; the ones before it have already
        // been processed by the web.
        if (w.idRespuesta == -7) {
            r.Mensaje = w.mensajeRespuesta;
            break;
        }
        if (w.idRespuesta == -6)
            ++r.NoExisten;
        else if (w.idRespuesta != 0) {
            ++r.Fallidas;
            // Overwritten by each failure, so the final message quotes the last one.
            r.UltimoError = w.mensajeRespuesta;
        }
    }
    return r;
}

// Text that StrToBool rejects counts as false, so a row whose HvEnWeb cannot be read is refused
// rather than raising an exception.
bool Verdadero(const QString& texto)
{
    try {
        return StrToBool(texto);
    } catch (const std::exception&) {
        return false;
    }
}

}

namespace ReenviarVentas {

QString ValidarVentaParaReenvio(const QStringList* Fila)
{
    using namespace CDPedidos;
    if (!Fila)
        return QStringLiteral("Seleccione una venta.");
    // QStringList::value gives an empty string for a missing column, so a short row fails the
    // status test instead of reading out of range.
    const QString estatus = Fila->value(HvEstatus);
    if (!EstatusPagado(estatus) && estatus != QLatin1String("FACTURADO"))
        return QStringLiteral("La venta debe estar en estatus pagado o facturado.");
    if (!Verdadero(Fila->value(HvEnWeb)) || Verdadero(Fila->value(HvPendiente)))
        return QStringLiteral("La venta debe estar sincronizada y sin datos pendientes de enviar");
    return {};
}

QString ReenviarVenta(int IdPedidoLocal, int IdPedidoWeb)
{
    try {
        // The office ties a return's lines to the order's lines: a new order would leave them
        // on the cancelled one.
        if (const QStringList devoluciones = DevolucionesDeVentaEnOficina(IdPedidoLocal);
            !devoluciones.isEmpty())
            return NoReenviable.arg(devoluciones.join(QStringLiteral(", ")));
        // Kept before the office is asked: whatever becomes of the request, the old order's
        // cancellation is never taken for the sale's, and the next upload finishes the resend.
        if (!VidaOficinaVenta::EmpezarReemplazo(IdPedidoLocal, IdPedidoWeb))
            return ErrorReenvio + "la venta no tiene el pedido web " + QString::number(IdPedidoWeb);
        // If this call throws, the outcome at the office is unknown and the replacement noted
        // above stays in place.
        const respuesta cancelacion = wsComercial::GetwsComercialSoap().CancelarPedido(IdPedidoWeb);
        if (cancelacion.idRespuesta != 0) {
            // A clear refusal means the old order still stands, so the replacement is withdrawn
            // and the sale keeps its web order.
            VidaOficinaVenta::DeshacerReemplazo(IdPedidoLocal, IdPedidoWeb);
            return ErrorReenvio + cancelacion.mensajeRespuesta;
        }
        // Must follow the accepted cancellation and precede the upload, which works on sales not
        // marked as sent.
        LNPedidos::DesmarcarPedidoComoEnviado(IdPedidoLocal, Origen);
        const TRespuesta envio
            = LNPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb(IdPedidoLocal, Origen);
        // The old order is already cancelled here, so nothing is undone.
        if (envio.IdRespuesta != 0)
            return ErrorReenvio + envio.MensajeRespuesta;
        return QStringLiteral("La venta se reenvió con éxito.");
    } catch (const std::exception& e) {
        EscribirLogExcepciones(ErrorReenvio + NombreClase(e) + " : " + MensajeDe(e));
        return ErrorReenvio + MensajeDe(e);
    }
}

QString RecalcularVentaWeb(int IdPedidoLocal, int IdPedidoWeb)
{
    try {
        const TRecalculo r = Recalcular(IdPedidoLocal, IdPedidoWeb);
        // The stopping reply's text replaces the summary, and the counts gathered so far are
        // dropped.
        if (!r.Mensaje.isEmpty())
            return r.Mensaje;
        QString mensaje = r.Fallidas > 0 ? ErrorRecalculo + QString::number(r.Fallidas)
                + " de los detalles de la venta no se recalcularon: " + r.UltimoError
                                         : QStringLiteral("La Venta se recalculó con éxito.");
        if (r.NoExisten > 0)
            mensaje += "\r\n" + QString::number(r.NoExisten)
                + " de los detalles de la venta no existen en web";
        return mensaje;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(ErrorRecalculo + NombreClase(e) + " : " + MensajeDe(e));
        return ErrorRecalculo + MensajeDe(e);
    }
}

}
