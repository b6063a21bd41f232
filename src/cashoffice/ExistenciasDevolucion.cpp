/*
 * Moves the stock of returned lines in or out through one shared loop, where the sign sets the
 * direction. The layer, variant and warehouse are read from the original sale line, not from the
 * return.
 */
#include "cashoffice/ExistenciasDevolucion.h"

#include "app/EstadoAplicacion.h"
#include "products/CDExistenciaCapas.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "sales/LNPedidos.h"
#include "sales/LNPedidosDetalle.h"

namespace {

// The warehouse the sale was made in; the current one for a sale that names none.
int AlmacenDeVenta(int IdPedido)
{
    const int almacen = LNPedidos::ObtenerPedidoPorIdPedidoLocal(IdPedido).IdAlmacen;
    return almacen > 0 ? almacen : IdAlmacenActual;
}

// A line of 3 base units moves +3 when the goods come back and -3 when they leave. The warehouse
// is looked up per line, so lines of different sales each reach their own.
void MoverExistencias(const ADetalleDevolucion& detalles, double signo)
{
    for (const TDetalleDevolucion& d : detalles) {
        const TPedidoDetalle venta
            = LNPedidosDetalle::ObtenerDetallePedidoPorIdDetalle(d.IdDetallePedido);
        if (venta.IdProdCapa > 0)
            CDExistenciaCapas::MoverExistenciaCapa(
                venta.IdProdCapa, signo * d.CantidadBase, AlmacenDeVenta(venta.IdPedido));
        else if (venta.IdProdCaracteristica > 0)
            CDExistenciaCaracteristicas::MoverExistenciaCaracteristica(venta.IdProdCaracteristica,
                signo * d.CantidadBase, AlmacenDeVenta(venta.IdPedido));
    }
}

}

void RegresarExistenciasDevolucion(const ADetalleDevolucion& Detalles)
{
    MoverExistencias(Detalles, 1);
}

void RetirarExistenciasDevolucion(const ADetalleDevolucion& Detalles)
{
    MoverExistencias(Detalles, -1);
}
