#pragma once

#include <QHash>
#include <QString>

#include <functional>

class TConsulta;

// What a credit sale still owes: its credit charge less its payments less what its confirmed
// returns gave back, never below 0. Everything is counted in the base currency as the payment
// window takes it: the charge and the returns at the sale's rate, each payment at its own rate,
// each amount rounded to the company's decimals once. "Aplicar Pago", the sale's stored balance,
// the sales lists and the cut's pending credit all read it here. Database errors reach the caller.
namespace AdeudoCredito {

struct TAdeudo {
    double Base = 0; // in the base currency
    double Venta = 0; // in the sale's currency, at the sale's rate
};

// The sale's debt; zeros when it has no credit charge.
TAdeudo DeVenta(int IdVenta);

// The debts of the credit sales among those `Ventas` lists (a SELECT of sale ids whose parameters
// `Enlazar` binds), by sale id, read in one pass.
QHash<int, TAdeudo> DeVentas(const QString& Ventas, const std::function<void(TConsulta&)>& Enlazar);

}
