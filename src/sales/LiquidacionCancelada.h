#pragma once

#include <QMap>
#include <QString>

#include <vector>

// What a sale the central office cancelled leaves the cashier to settle: what its confirmed
// returns already gave back, and what is still to be handed back by payment form, with its
// invoice to cancel.
struct TDevolucionPrevia {
    QString Folio; // series and folio of the return, "D-10"
    double Importe = 0; // what it gave back of this sale
};

struct TLiquidacionCancelada {
    QString NumeroOrden;
    std::vector<TDevolucionPrevia> Devoluciones;
    QMap<QString, double> PorDevolver; // by payment form, in the base currency
    // The cash received by currency key, in that currency, when some came in a currency other
    // than the base one; empty otherwise.
    QMap<QString, double> EfectivoPorMoneda;
    bool Facturada = false;
};

namespace LiquidacionCancelada {

// The settlement of the local sale `IdLocal` (order `NumeroOrden`): its confirmed returns, and
// what each payment form kept less its change and less its share of what the returns gave
// back, still to be given back.
TLiquidacionCancelada Liquidar(int IdLocal, const QString& NumeroOrden, bool Facturada);

// The notice for the cashier: the cancelled sales, what their returns already gave back and
// what is left to undo; empty when no sale was cancelled.
QString Aviso(const std::vector<TLiquidacionCancelada>& Canceladas);

}
