#pragma once

#include "entities/EMoneda.h"
#include "entities/ETipoCambio.h"
#include "masterdata/CDMonedas.h"

#include <QString>

class TVentaEnCurso;

// The currency, rates and customer discount a sale in progress takes from the master data.
namespace MonedaVenta {

// Rate of a price-list currency. Without a currency `Venta` switches back to the base currency
// with rate 1. A missing rate opens the capture panel ("Producto").
TValorTipoCambio ObtenerValorTipoCambioProducto(TVentaEnCurso& Venta, const TMoneda& Moneda);

// `Importe` of the currency of `Venta` in the currency `Clave`, rounded; in a currency other
// than the sale's and the base one, the least amount whose value covers it (ImporteQueCubre).
// 0 without a rate of today.
double ConvertirImporteVentaAMoneda(
    const TVentaEnCurso& Venta, const QString& Clave, double Importe);

// True when `Clave` has a rate today; for "Cliente" it becomes the rate of `Venta`. A missing
// rate opens the capture panel (for "Pago" with the payment dialog's buttons off).
bool ValidarTipoCambioHoy(TVentaEnCurso& Venta, const QString& Clave, const QString& Origen);

// True when the currency has a rate today; it goes into the agile customer currency ("Cliente")
// or price-list currency ("Producto") of `Venta`. A missing rate opens the capture panel,
// emptied.
bool ConsultarTipoCambioHoyVentaAgil(
    TVentaEnCurso& Venta, const TMoneda& Moneda, const QString& Origen);

// Switches `Venta` to a customer's currency: the base currency (or none) gives rate 1 without the
// sale rate box; a foreign currency shows the box with today's rate, or asks for the rate
// (GanchosTipoCambio, "Cliente") and keeps the old one. Database errors reach the caller.
TTipoCambioVentaMostrado ObtenerDatosMonedaCliente(TVentaEnCurso& Venta, int IdMoneda);

// What remains to pay of the agile sale Venta in each of its payment currencies
// (MonedasPagoVentaAgil), the least amount whose value covers it, with today's rate of each;
// false at the first currency without a rate (the panel opens).
bool CalcularImportesMonedasPagoAgil(TVentaEnCurso& Venta, int IdEmpresa);

// PorcDescuentoCliente of `Venta` takes the discount of customer `IdCliente`'s price category
// rounded to two decimals, 0 when there is none. Returns the text the sale screen's customer
// discount shows for it ("12.35", "0.00"). Errors are logged and shown, and leave the discount as
// it was.
QString ObtenerPorcDescCliente(TVentaEnCurso& Venta, int IdCliente);

}
