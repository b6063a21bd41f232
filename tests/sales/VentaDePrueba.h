#pragma once

#include "sales/VentaPorGuardar.h"

// A sale of register 1 of company 1: two lines (products 11 and 12) for 432.10 in pesos, one
// tax row, paid with 500 in cash.
inline TPedidoDetalle LineaDePrueba(int idProducto, double cantidad, double total)
{
    TPedidoDetalle d;
    d.IdProducto = idProducto;
    d.Cantidad = cantidad;
    d.Total = total;
    d.ClaveUnidad = "PZA";
    d.ClaveUnidadBase = "PZA";
    return d;
}

inline TVentaPorGuardar VentaDePrueba()
{
    TVentaPorGuardar venta;
    venta.IdEmpresa = 1;
    venta.IdCaja = 1;
    venta.IdAlmacen = 3;
    venta.IdCliente = 9;
    venta.IdVendedor = 4;
    venta.ClaveMoneda = "MXN";
    venta.ValorTipoCambio = 1;
    venta.ClaveMonedaBase = "MXN";
    venta.Folio = "15";
    venta.Detalles = { LineaDePrueba(11, 1, 200), LineaDePrueba(12, 2, 232.10) };
    venta.Impuestos = { { "IVA 16% $", 59.6, QString() } };
    venta.Total = 432.10;
    venta.Pagos = { { "Efectivo", "MXN", "500", "" } };
    venta.SaldoPorPagar = -67.9;
    return venta;
}
