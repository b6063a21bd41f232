/*
 * Converts between the sale's lines and plain details, replacing all lines on assignment and
 * copying the details out on conversion.
 */
#include "sales/DetallesVenta.h"

TDetallesVenta& TDetallesVenta::operator=(const APedidoDetalle& Detalles)
{
    lineas_.clear();
    for (const TPedidoDetalle& d : Detalles)
        push_back(d);
    return *this;
}

TDetallesVenta::operator APedidoDetalle() const
{
    APedidoDetalle detalles;
    for (const TLineaVenta& l : lineas_) {
        // emplace_back copies the detail, so the changes below leave the sale's own line
        // untouched.
        TPedidoDetalle& d = detalles.emplace_back(l.Detalle);
        // A line is stored under the code and description the grid shows.
        d.NumeroProducto = l.NumeroProducto;
        d.DescripcionProducto = l.Descripcion;
    }
    return detalles;
}

void TDetallesVenta::push_back(const TPedidoDetalle& Detalle)
{
    TLineaVenta linea;
    linea.Detalle = Detalle;
    lineas_.push_back(linea);
}
