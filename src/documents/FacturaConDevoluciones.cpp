/*
 * Decides whether a sale may be invoiced and words the refusal for the user. The text is the
 * decision itself: an empty one lets the invoice through, so a refusal must carry words.
 */
#include "documents/FacturaConDevoluciones.h"

#include "cashoffice/DevolucionesDeVenta.h"
#include "core/Logs.h"
#include "platform/rtl/Errores.h"
#include "sales/CDPedidos.h"

QString MotivoNoFacturable(const TPedido& Pedido)
{
    if (Pedido.IdEstatus == CDPedidos::EstatusPedidoFacturado)
        return "La venta " + Pedido.NumeroOrden + " ya se encuentra facturada.";
    QStringList devoluciones;
    try {
        devoluciones = DevolucionesDeVenta(Pedido.IdPedido);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al consultar las devoluciones de la venta "
                               "LNFacturacion.MotivoNoFacturable: "
            + MensajeDe(e));
        // A failed lookup must not look like an empty list, which would allow the invoice, so it
        // returns its own refusal.
        return "No se pudieron consultar las devoluciones de la venta " + Pedido.NumeroOrden
            + "; no se generó la factura. Intente de nuevo.";
    }
    if (devoluciones.isEmpty())
        return {};
    // One return reads "(devolución 12)", two read "(devoluciones 12, 15)".
    return "No es posible facturar la venta " + Pedido.NumeroOrden
        + " porque tiene productos devueltos ("
        + (devoluciones.size() == 1 ? QStringLiteral("devolución ")
                                    : QStringLiteral("devoluciones "))
        + devoluciones.join(QStringLiteral(", "))
        + "); la factura se generaría por el total de la venta, incluyendo lo devuelto.";
}
