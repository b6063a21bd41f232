#include "sales/ImporteConLetraVenta.h"

#include "printing/NumeroALetra.h"
#include "sales/EstadoVenta.h"
#include "sales/VentaEnCurso.h"

QString NumeroALetraVenta(double Importe)
{
    return NumeroALetra(
        Importe, VentaActiva().MonedaVenta.DescripcionPlural, VentaActiva().MonedaVenta.Clave);
}
