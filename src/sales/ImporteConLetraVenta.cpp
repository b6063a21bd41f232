#include "sales/ImporteConLetraVenta.h"

#include "printing/NumeroALetra.h"
#include "sales/EstadoVenta.h"

QString NumeroALetraVenta(double Importe)
{
    return NumeroALetra(
        Importe, DatosMonedaCliente.Moneda.DescripcionPlural, DatosMonedaCliente.Moneda.Clave);
}
