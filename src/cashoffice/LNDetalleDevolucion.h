#pragma once

#include "cashoffice/CDDetalleDevolucion.h"

namespace LNDetalleDevolucion {
using CDDetalleDevolucion::AgregarDetalleDevolucionRetornaId;
using CDDetalleDevolucion::EliminarDetallePorIdDetalle;
using CDDetalleDevolucion::EliminarDetallesPorIdDevolucion;
using CDDetalleDevolucion::MarcarDetalleComoEnviadoWeb;
using CDDetalleDevolucion::ObtenerDetallesDevolucionPorIdDetallePedido;
using CDDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion;

// The line input checks of the returns screen, first failure wins: a sale, a product, a
// quantity and a price not below 0 (texts as typed).
TRespuesta ValidarCapturaDetalleDevolucion(
    bool HayVenta, bool HayProducto, const QString& Cantidad, const QString& Precio);

// The amounts of a return line: quantity and price rounded, the line's, the customer's and the
// sale's global discount applied one after the other by the sale line's own rule
// (AplicarDescuentosLinea), each discount rounded to the company decimals.
struct TImportesDetalleDevolucion {
    double Cantidad = 0;
    double PrecioUnitario = 0;
    double ImporteDescuento = 0;
    double SubTotal = 0;
};
TImportesDetalleDevolucion ImportesDetalleDevolucion(
    double Cantidad, double Precio, double PorcLinea, double PorcCliente, double PorcGlobal);

}
