/*
 * Works a taxed price back to its untaxed one in two passes over the tax lines, where a line that
 * is not "Trasladado" counts with the opposite sign.
 */
#include "products/QuitarImpuestosPrecio.h"

#include "entities/TipoFactor.h"

#include <stdexcept>

namespace {

double Dividir(double a, double b)
{
    // A floating-point division by zero would give infinity or NaN silently, so it becomes an
    // exception.
    if (b == 0)
        throw std::domain_error("División entre cero");
    return a / b;
}

bool Trasladado(const TProductoImpuesto& i)
{
    return i.TIpo == u"Trasladado";
}

}

double QuitarImpuestosPrecio(const AProductoImpuesto& impuestos, double P, double q)
{
    double tasa = 0;
    double cuota = 0;
    for (const TProductoImpuesto& i : impuestos) {
        if (i.AplicarEn != u"No Afecta SubTotal")
            continue;
        const double signo = Trasladado(i) ? 1 : -1;
        if (TipoFactorDe(i.TipoFactor) == TTipoFactor::Tasa)
            tasa += signo * i.TasaoCuota;
        else if (TipoFactorDe(i.TipoFactor) == TTipoFactor::Cuota)
            cuota += signo * i.TasaoCuota;
    }
    // These lines share one base, so they are undone together: 116 with a single rate of 0.16
    // gives 116 / 1.16 = 100.
    double p = Dividir(P - cuota, 1 + tasa);
    for (const TProductoImpuesto& i : impuestos) {
        if (i.AplicarEn != u"Afecta SubTotal")
            continue;
        // Each line works on the price the previous one left, so the order of the list matters.
        if (TipoFactorDe(i.TipoFactor) == TTipoFactor::Tasa)
            p = Trasladado(i) ? Dividir(p, 1 + i.TasaoCuota) : p * (1 + i.TasaoCuota);
        else if (TipoFactorDe(i.TipoFactor) == TTipoFactor::Cuota)
            p += Trasladado(i) ? -i.TasaoCuota * q : i.TasaoCuota * q;
    }
    return p;
}
