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
    return APedidoDetalle(begin(), end());
}

void TDetallesVenta::push_back(const TPedidoDetalle& Detalle)
{
    TLineaVenta linea;
    linea.Detalle = Detalle;
    lineas_.push_back(linea);
}
