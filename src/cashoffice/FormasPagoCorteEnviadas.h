#pragma once

#include <QString>

// The payment-form totals of a cut sale that a central cut already accepted. The central call
// that adds a total carries no sale key, so a total sent twice counts twice there: each accepted
// total is marked in IdsControl at once, and a later run sends only the unmarked ones. A total
// is also marked while its call is out, so that a later run knows its reply never came and asks
// the central cut before sending it again; the central cut's accepted totals are counted per
// payment form for that look-up. The marks of a sale go when its cut rows record that all its
// totals went up; the counts stay with the central cut.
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

// Marks the total accepted and counts it for its form; its call is no longer out.
void MarcarAceptado(const TTotalCorte& total);

// The call of the total goes out now; the mark stays until its answer is read.
void MarcarEnvio(const TTotalCorte& total);
// The central cut refused the total: it holds nothing of it.
void QuitarEnvio(const TTotalCorte& total);
// An earlier call of the total got no answer (its reply lost, or the program stopped).
bool EnvioSinRespuesta(const TTotalCorte& total);

// The totals of that payment form (either currency kind) the central cut accepted from here.
int AceptadosDeForma(int IdCorteCajaServidor, int IdFormaPago);

// Removes the marks of every total of the order in that central cut.
void Olvidar(int IdCorteCajaServidor, const QString& NumeroOrden);

}
