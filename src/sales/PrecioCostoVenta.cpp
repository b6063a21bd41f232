/*
 * Checks a price, net of three discounts, against the product's cost raised by a margin.
 */
#include "sales/PrecioCostoVenta.h"

#include "sales/AjustesCaptura.h"

bool PrecioSobreCosto(
    const TProducto& Producto, double Precio, double PorcCliente, double PorcGlobal, double Divisor)
{
    const TAjustesCaptura& a = AjustesCaptura();
    if (!a.ValidacionCosto || Producto.IdProducto < 1)
        return true;
    double neto = Precio;
    // The discounts are chained, not summed: 100 less 10, 10 and 0 percent leaves 81.
    for (const double pct : { Producto.DescuentoProducto, PorcCliente, PorcGlobal })
        neto -= neto * pct / 100;
    const double margen = a.CostoPorMargen ? Producto.MargenUtilidad : a.MasPorcentajeCosto;
    return neto >= Producto.PrecioCosto * (1 + margen / 100) / Divisor;
}
