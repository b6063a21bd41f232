#pragma once

#include <QString>

#include <vector>

// A payment of the agile sale. A default-constructed record is the empty value.
struct TFormaPagoAgil {
    int IdFormaPago = 0;
    QString FormaPago;
    bool UsaReferencia = false;
    QString ClaveMoneda;
    double ValorTipoCambio = 0;
    double Importe = 0;
    QString Referencia;
};
using AFormaPagoAgil = std::vector<TFormaPagoAgil>;
