#pragma once

#include "sales/VentaPorGuardar.h"

#include <optional>
#include <vector>

// The amounts of the payment rows of a sale and the change handed back, as values.

// The amount typed in a row; nothing when the box is blank or the amount is not above 0. A text
// that is not a number throws EConvertError.
std::optional<double> ImporteFila(const TPagoCapturado& Pago);

// A cash row: its form name contains "efectivo", whatever the case.
bool EsFormaEfectivo(const QString& FormaPago);

// The change of a sale: its balance still due without the sign, rounded to the company's
// decimals, when below 0; otherwise 0.
double CambioDeSaldo(double SaldoPorPagar);

// The change each row hands back: the sale's change taken once, from the last cash row with an
// amount backwards, never more than a row's amount; 0 for every other row.
std::vector<double> RepartirCambio(const APagoCapturado& Pagos, double Cambio);

// What a row leaves paid: its amount less the change it hands back.
double RestaCantidadeDeCambio(double Importe, double Cambio);
