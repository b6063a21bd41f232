#include "sales/ImporteConLetraVenta.h"

#include "printing/NumeroALetra.h"
#include "sales/EstadoVenta.h"

QString NumeroALetraVenta(double Importe)
{
    return NumeroALetra(
        Importe, MonedaVenta.DescripcionPlural, MonedaVenta.Clave);
}
