/*
 * Copies the sale in progress, its tax rows and the session's ids into one value that no longer
 * depends on the screen. The folio, the total to charge, the payment rows and the credit days keep
 * their defaults until the caller fills them in.
 */
#include "sales/VentaPorGuardar.h"

#include "core/Sesion.h"
#include "sales/VentaEnCurso.h"

TVentaPorGuardar VentaEnCaptura(
    TVentaEnCurso& Venta, const AImpuestoDesglosado& Impuestos, const QString& Observaciones)
{
    TVentaPorGuardar venta;
    venta.Detalles = Venta.DetallesVentaActual;
    venta.Impuestos = Impuestos;
    venta.IdCliente = Venta.IdClienteVenta;
    venta.IdVendedor = Sesion().IdVendedorActual();
    venta.IdEmpresa = Sesion().IdEmpresaActual();
    venta.IdCaja = Sesion().IdCajaActual();
    venta.IdAlmacen = Sesion().IdAlmacenActual();
    venta.ClaveMoneda = Venta.MonedaVenta.Clave;
    venta.ValorTipoCambio = Venta.ValorTipoCambioVenta;
    venta.ClaveMonedaBase = Sesion().MonedaBase().Clave;
    // This is an amount, while the next field is a percentage.
    venta.DescuentoTotal = Venta.DescuentoTotalVenta;
    venta.PorcDescuentoGlobal = Venta.DescuentoGlobalActual;
    venta.Observaciones = Observaciones;
    venta.IdVentaEnEspera = Venta.IdVentaEnEspera;
    venta.IdVentaCreditoPorPagar = Venta.IdVentaCreditoPorPagar;
    return venta;
}
