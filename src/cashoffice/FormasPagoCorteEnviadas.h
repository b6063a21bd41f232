#pragma once

#include <QString>

// The payment-form totals of a cut sale that a central cut already accepted. The central call
// that adds a total carries no sale key, so a total sent twice counts twice there: each accepted
// total is marked in IdsControl at once, and a later run sends only the unmarked ones. The marks
// of a sale go when its cut rows record that all its totals went up.
namespace FormasPagoCorteEnviadas {

// One payment-form total of one sale in one central cut; `Extranjera` for the foreign-currency
// cash kept under the form named after its currency.
struct TTotalCorte {
    int IdCorteCajaServidor = 0;
    QString NumeroOrden;
    int IdFormaPago = 0;
    bool Extranjera = false;
};

bool Aceptado(const TTotalCorte& total);

void MarcarAceptado(const TTotalCorte& total);

// Removes the marks of every total of the order in that central cut.
void Olvidar(int IdCorteCajaServidor, const QString& NumeroOrden);

}
