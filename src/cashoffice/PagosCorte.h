#pragma once

#include "cashoffice/VentanaCorte.h"

#include <QString>

#include <optional>
#include <vector>

// A cut's sale payments with equal form, currency, rate and seller added up (no sale: `ConVenta`
// false). The ticket's sections are linear in the amounts, so they read the sums as they would
// read each payment. In the base currency each sale's payments count once rounded: as the sale's
// amount when they cover it, so that the payment forms add up to the cut's sales amount.
struct TPagoCorte {
    double Importe = 0;
    double Cambio = 0;
    double TipoCambio = 1; // a stored 0 reads as 1
    QString TipoPago;
    QString ClaveMoneda;
    bool ConVenta = false;
    int IdVendedor = 0;
    // What the one rounding per sale adds to the group in the base currency (PagosCorte.cpp).
    double Ajuste = 0;

    // The group in the base currency, net of change: what its sales count in the cut.
    double Base() const { return Importe * TipoCambio - Cambio + Ajuste; }
};

using APagosCorte = std::vector<TPagoCorte>;

// The payments of one cut, read once for all the sections of its ticket. A cut id of 0 reads the
// payments a new cut counts (CondicionPagosCorte); any other id those that stored cut took
// (CondicionPagosCorteGuardado), later payments on earlier cuts' sales included. The read happens
// on first use; a failed one throws the database error and is tried again on the next use.
class TPagosCorte {
public:
    TPagosCorte(int IdCorte, const TVentanaCorte& Ventana);

    int IdCorte() const { return idCorte_; }
    const TVentanaCorte& Ventana() const { return ventana_; }

    const APagosCorte& Todos();
    APagosCorte Efectivo();

private:
    int idCorte_;
    TVentanaCorte ventana_;
    std::optional<APagosCorte> pagos_;
};
