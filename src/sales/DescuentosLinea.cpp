#include "sales/DescuentosLinea.h"

#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Redondeo.h"

double PorcentajeMostrado(double Porcentaje)
{
    return Redondear(Porcentaje, 2, ModoRedondeo::MitadAlejandoseDeCero);
}

TDescuentosLinea AplicarDescuentosLinea(
    double Importe, double PorcLinea, double PorcCliente, double PorcGlobal)
{
    TDescuentosLinea r { RedondearDecimalesEmpresa(Importe), 0 };
    for (const double porcentaje : { PorcLinea, PorcCliente, PorcGlobal }) {
        if (PorcentajeMostrado(porcentaje) <= 0)
            continue;
        const double descuento = RedondearDecimalesEmpresa(r.Importe * porcentaje / 100);
        r.Importe = RedondearDecimalesEmpresa(r.Importe - descuento);
        r.Descuento += descuento;
    }
    return r;
}
