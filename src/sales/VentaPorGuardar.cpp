#include "sales/VentaPorGuardar.h"

#include "sales/EstadoVenta.h"

TVentaPorGuardar VentaEnCaptura(const AImpuestoDesglosado& Impuestos, const QString& Observaciones)
{
    TVentaPorGuardar venta;
    venta.Detalles = DetallesVentaActual;
    venta.Impuestos = Impuestos;
    venta.IdCliente = IdClienteVenta;
    venta.IdVendedor = IdVendedorActual;
    venta.IdEmpresa = IdEmpresaActual;
    venta.IdCaja = IdCajaActual;
    venta.IdAlmacen = IdAlmacenActual;
    venta.ClaveMoneda = MonedaVenta.Clave;
    venta.ValorTipoCambio = ValorTipoCambioVenta;
    venta.ClaveMonedaBase = MonedaBase.Clave;
    venta.DescuentoTotal = DescuentoTotalVenta;
    venta.PorcDescuentoGlobal = DescuentoGlobalActual;
    venta.Observaciones = Observaciones;
    venta.IdVentaEnEspera = IdVentaEnEspera;
    venta.IdVentaCreditoPorPagar = IdVentaCreditoPorPagar;
    return venta;
}
