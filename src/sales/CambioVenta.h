#pragma once

#include "sales/VentaPorGuardar.h"

#include <optional>
#include <vector>

// The amounts of the payment rows of a sale and the change handed back, as values.

// The amount typed in a row; nothing when the box is blank or the amount is not above 0. A text
// that is not a number throws EConvertError.
std::optional<double> ImporteFila(const TPagoCapturado& Pago);

// A form named as cash: its name contains "efectivo", whatever the case.
bool EsFormaEfectivo(const QString& FormaPago);

// A cash row: a form named as cash or a row paid in a currency other than the base one. The
// payment check counts these rows as cash and the change of a sale comes out of them only.
bool EsFilaEfectivo(
    const QString& FormaPago, const QString& ClaveMoneda, const QString& ClaveMonedaBase);

// The change of a sale: its balance still due without the sign, rounded to the company's
// decimals, when below 0; otherwise 0.
double CambioDeSaldo(double SaldoPorPagar);

// The change each row hands back, in the base currency: the sale's change (base currency) taken
// once, from the base-currency cash rows with an amount, last first, then from the cash rows in
// other currencies the same way, never more than a row's amount at its rate (`Tasas`, one per
// row); 0 for every other row.
std::vector<double> RepartirCambio(const APagoCapturado& Pagos, const std::vector<double>& Tasas,
    const QString& ClaveMonedaBase, double Cambio);

// What a row leaves paid, in its own currency: its amount less the change it hands back (base
// currency) at the row's rate.
double RestaCantidadeDeCambio(double Importe, double Cambio, double Tasa = 1);
