#include "masterdata/CDMonedas.h"

#include "masterdata/RedondeoEmpresa.h"

#include <cmath>

namespace CDMonedas {

double ValorEnMonedaBase(double Importe, double Tasa)
{
    return RedondearDecimalesEmpresa(Importe * Tasa);
}

double ImporteQueCubre(double ImporteBase, double Tasa)
{
    const double base = RedondearDecimalesEmpresa(ImporteBase);
    if (!(Tasa > 0) || !std::isfinite(base / Tasa))
        return 0;
    const double paso = std::pow(10.0, -DecimalesRedondeoEmpresa());
    // The nearest amount is at most a step or two off when a step of the currency is worth
    // about a step of the base; more for a currency worth less than the base one.
    double importe = RedondearDecimalesEmpresa(base / Tasa);
    while (ValorEnMonedaBase(importe, Tasa) < base)
        importe = RedondearDecimalesEmpresa(importe + paso);
    while (importe >= paso && ValorEnMonedaBase(importe - paso, Tasa) >= base)
        importe = RedondearDecimalesEmpresa(importe - paso);
    return importe;
}

}
