/*
 * Takes a line's three discounts off in a chain, and finds the exact percentage behind a stored,
 * rounded one. The way back tests its answer with AplicarDescuentosLinea, so both must keep the
 * same order and rounding.
 */
#include "sales/DescuentosLinea.h"

#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Redondeo.h"

#include <cmath>

double PorcentajeMostrado(double Porcentaje)
{
    return Redondear(Porcentaje, 2, ModoRedondeo::MitadAlejandoseDeCero);
}

double PorcentajeLineaGuardada(double Porcentaje, double SubTotal, double ImporteDescuento,
    double PorcCliente, double PorcGlobal)
{
    const double antes = SubTotal + ImporteDescuento;
    const double otros = (1 - PorcCliente / 100) * (1 - PorcGlobal / 100);
    // With no amount, or another discount of 100 %, there is nothing to divide by.
    if (antes <= 0 || otros <= 0)
        return Porcentaje;
    // A percentage that gives the stored amounts back is the one the line was priced with.
    const double conGuardado
        = AplicarDescuentosLinea(antes, Porcentaje, PorcCliente, PorcGlobal).Importe;
    if (std::abs(conGuardado - SubTotal) < 0.005)
        return Porcentaje;
    // A subtotal of 180 with 120 off and a 10 % customer discount gives 1 - 180 / 300 / 0.9, or
    // 33.333...%.
    const double exacto = (1 - SubTotal / antes / otros) * 100;
    return PorcentajeMostrado(exacto) == PorcentajeMostrado(Porcentaje) ? exacto : Porcentaje;
}

TDescuentosLinea AplicarDescuentosLinea(
    double Importe, double PorcLinea, double PorcCliente, double PorcGlobal)
{
    TDescuentosLinea r { RedondearDecimalesEmpresa(Importe), 0 };
    for (const double porcentaje : { PorcLinea, PorcCliente, PorcGlobal }) {
        // A percentage of 0.004 shows as 0.00 and is skipped.
        if (PorcentajeMostrado(porcentaje) <= 0)
            continue;
        const double descuento = RedondearDecimalesEmpresa(r.Importe * porcentaje / 100);
        r.Importe = RedondearDecimalesEmpresa(r.Importe - descuento);
        r.Descuento += descuento;
    }
    return r;
}
