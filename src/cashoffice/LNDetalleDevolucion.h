#pragma once

#include "cashoffice/CDDetalleDevolucion.h"
#include "entities/EPedidoDetalle.h"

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

// A return line as priced from the screen, before it is held to what its sale line charged.
struct TDetalleCapturado {
    // Its amounts as priced; ImporteImpuestosEspeciales holds the IEPS the pricing found.
    TDetalleDevolucion Detalle;
    double AntesDeImpuestos = 0; // quantity x price less the discounts
    TPedidoDetalle Vendida; // the sale line it takes back
    double TipoCambio = 1; // of that sale, into the return's currency
};

// `Capturado`'s line held to what its sale line charged, given the stored return lines of that
// sale line (`Anteriores`, of every return that holds one). The returns of a sale line, taken
// together, never give back more than its charge for the units they take back so far (rounded
// to the company decimals), and the one that takes back its last units gives back exactly the
// rest of its charge; when neither the sale line nor the return folds taxes into the price, that
// last one also takes the rest of the line's subtotal and discount. A sale line stored without
// its charge keeps the priced amounts. The taxes are what the amount holds above the amount
// before taxes: the IEPS as priced, the rest in ImporteImpuestos.
TDetalleDevolucion DetalleAjustadoAlCobro(
    const TDetalleCapturado& Capturado, const ADetalleDevolucion& Anteriores);

}
