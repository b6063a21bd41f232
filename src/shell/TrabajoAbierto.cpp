/*
 * Gathers open work as ready-made Spanish phrases and puts them into a single question. Leaving
 * goes ahead without asking when the list is empty.
 */
#include "shell/TrabajoAbierto.h"

#include "cashoffice/DevolucionEnCurso.h"
#include "platform/ui/Mensajes.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PaginaVentaAgil.h"
#include "shell/unidadTovanel.h"

QStringList TrabajoAbierto(const TfrmTovanel& Ventana)
{
    QStringList trabajo;
    TPaginaVentaAgil* agil = Ventana.tbiVentaAgil;
    const TPedido& venta = agil->Venta().PedidoVentaAgil;
    // An id of zero or a status other than 1 keeps the sale off the list; the return below is
    // judged the same way.
    if (venta.IdPedido > 0 && agil->EstatusVenta() == 1)
        trabajo << QStringLiteral("la venta ágil %1-%2").arg(venta.Serie, venta.Folio);
    const TDevolucion& devolucion = Ventana.tbDevoluciones->Devolucion().DevolucionActual;
    if (devolucion.IdDevolucionLocal > 0 && devolucion.IdEstatusDevolucion == 1)
        trabajo
            << QStringLiteral("la devolución %1-%2").arg(devolucion.Serie).arg(devolucion.Folio);
    return trabajo;
}

bool SalirConTrabajoAbierto(const TfrmTovanel& Ventana)
{
    const QStringList trabajo = TrabajoAbierto(Ventana);
    // Two pieces are joined as "la venta ágil A-12 y la devolución B-3". The || skips Confirmar
    // when there is nothing to name.
    return trabajo.isEmpty()
        || Confirmar(QStringLiteral("Sin terminar: %1.\n¿Desea salir de todos modos?")
                         .arg(trabajo.join(QStringLiteral(" y "))));
}
