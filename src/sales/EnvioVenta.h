#pragma once

#include "entities/EPedido.h"
#include "entities/EPedidoDetalle.h"
#include "services/Respuesta.h"

#include <QDateTime>

// The wire mapping of a stored sale: which value goes into each parameter of the header, the
// global discount and the line operations of the central service. Used by every upload of a
// sale. Service failures are exceptions that reach the caller.
namespace EnvioVenta {

// The central service answers a header it already holds (same register, series and folio)
// with success, the same id and this text.
inline const QString VentaDuplicada = QStringLiteral("(Venta Duplicada)");

// The completion time of the sale with whole seconds, as the header and the payments send it.
QDateTime FechaTerminoEnvio(const TPedido& Pedido);

// The header: the sale's own exchange rate; `Importe` and `Modalidad` come from its charge;
// `Dispositivo` is the device text the calling upload sends.
respuesta EnviarEncabezado(
    const TPedido& Pedido, double Importe, int Modalidad, const QString& Dispositivo);

// The global discount of an accepted header.
respuesta EnviarDescuento(int IdPedidoWeb, double PorcDescuentoGlobal);

// One line of the sale. Its price goes without taxes when the company says that all its
// products carry IVA in CONTPAQi (`Redondear` rounds the parts of that correction to the
// company's decimals).
respuesta EnviarDetalle(
    int IdPedidoWeb, const TPedido& Pedido, const TPedidoDetalle& Detalle, bool Redondear);

// The line's price as it is sent.
double PrecioEnvio(const TPedido& Pedido, const TPedidoDetalle& Detalle, bool Redondear);

}
