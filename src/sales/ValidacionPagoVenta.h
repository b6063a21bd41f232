#pragma once

#include <QString>

#include <vector>

// The checks on the amounts typed in the payment modal, as functions of values copied on the
// main thread: the sale's charge and one entry per payment-form row. Amounts are compared in
// the base currency.

// One payment-form row as the cashier left it.
struct TFilaPago {
    QString FormaPago; // the payment form's name
    QString Moneda; // the row's currency key
    QString Texto; // the amount as typed
    double TipoCambio = 1; // today's rate of Moneda to the base currency
};
using AFilaPago = std::vector<TFilaPago>;

// What the sale charges and how amounts are rounded and shown.
struct TCobroVenta {
    double Total = 0; // sale total in the sale currency
    double ValorTipoCambio = 1; // the sale's rate to the base currency
    QString MonedaBase;
    int Decimales = 2;
    QString MascaraMoneda = QStringLiteral("$ #,##0.00");
    QString MascaraNumero = QStringLiteral("#,##0.00");
    bool Contado = true; // "Contado"; otherwise credit
};

// The typed payments summed in the base currency. Debido is the amount due, Resto what stays
// unpaid (negative: paid over the charge).
struct TSumaPagos {
    double Debido = 0;
    double Efectivo = 0;
    double Otros = 0;
    double Resto = 0;
};

// Outcome of a check: SaldoPorPagar as the check leaves it and the message-line text of a
// refusal.
struct TResultadoPago {
    bool Valido = false;
    double SaldoPorPagar = 0;
    QString Mensaje;
};

// The cash and other payments against `SaldoPorPagar` (sale currency). A row left empty or
// typed with a "-" counts as nothing; every cash row (EsFilaEfectivo) adds to the cash. Throws
// EConvertError for an amount that is no number.
TSumaPagos SumarPagos(const TCobroVenta& Cobro, double SaldoPorPagar, const AFilaPago& Pagos);

// What stays to pay after the typed payments, never below 0.
double ImporteRestante(const TSumaPagos& Suma);
double ImporteRestante(const TCobroVenta& Cobro, double SaldoPorPagar, const AFilaPago& Pagos);

// The change the typed cash hands back: what is paid over the amount due, when cash was given.
double CambioADar(const TSumaPagos& Suma);

// Accepts the typed payments when they cover the charge with change out of cash only, or, for
// credit, any part of it. Throws EConvertError for an amount that is no number.
TResultadoPago ValidaCantidadesCapturadas(
    const TCobroVenta& Cobro, double SaldoPorPagar, const AFilaPago& Pagos);

// At least one amount was typed.
bool ValidaCamposFormaPagoCatDinamico(const AFilaPago& Pagos);

// A cash sale must leave nothing to pay.
TResultadoPago ValidaCantidadesEjecutaVentaCatDinamico(
    const TCobroVenta& Cobro, double SaldoPorPagar);

// The change label's text for `SaldoPorPagar` below 0 ("$ 149.50"); empty otherwise.
QString TextoCambio(const TCobroVenta& Cobro, double SaldoPorPagar);

// The remaining balance line of a credit payment ("Resta: MXN$150.00"); empty when nothing
// remains.
QString TextoResta(const TCobroVenta& Cobro, double SaldoPorPagar);
