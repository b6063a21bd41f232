#pragma once

// The result of every exchange-rate look-up. A default-constructed record is the empty value.
struct TValorTipoCambio {
    int IdTipoCambio = -1; // the rate row, 0 for the base currency
    bool Encontrado = false; // a rate was found, or the currency is the base one
    double Valor = 0;
};

inline TValorTipoCambio TipoCambioVacio()
{
    return {};
}
