#pragma once

#include <QString>

#include <vector>

// A currency and its rate data. A default-constructed record is the empty value.
struct TMoneda {
    int IdMoneda = 0;
    int IdEmpresa = 0;
    QString Clave;
    QString Descripcion;
    bool ParaCobro = false;
    bool ParaCambio = false;
    QString DescripcionPlural;
};
using AMoneda = std::vector<TMoneda>;

struct TDatosMoneda {
    TMoneda Moneda;
    int IdValorTipoCambio = -1; // -1 until a rate is set
    double ValorTipoCambio = 0;
};

inline TDatosMoneda DatosMonedaVacio()
{
    return {};
}

struct TDatosMonedaVenta {
    TMoneda Moneda;
    int IdValorTipoCambio = -1; // -1 until a rate is set
    double ValorTipoCambio = 0;
    double ImporteAPagar = 0; // the least amount of this currency that pays the balance
    double SaldoVenta = 0;
};
using ADatosMonedaVenta = std::vector<TDatosMonedaVenta>;
