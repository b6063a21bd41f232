/*
 * Packs the customer's currency and rate into one record, answers the credit days kept for a
 * stored sale, and resets the store's ids.
 */
#include "sales/VentaEnCurso.h"

TDatosMoneda TVentaEnCurso::DatosMonedaCliente() const
{
    // Fields not copied below, IdValorTipoCambio among them, keep their defaults.
    TDatosMoneda datos;
    datos.Moneda.IdMoneda = MonedaVenta.IdMoneda;
    datos.Moneda.Clave = MonedaVenta.Clave;
    datos.Moneda.DescripcionPlural = MonedaVenta.DescripcionPlural;
    datos.Moneda.ParaCobro = MonedaVenta.ParaCobro;
    datos.Moneda.ParaCambio = MonedaVenta.ParaCambio;
    datos.ValorTipoCambio = ValorTipoCambioVenta;
    return datos;
}

int TVentaEnCurso::DiasCreditoDe(int IdVenta) const
{
    return IdVenta > 0 && DiasCreditoVenta.IdVenta == IdVenta ? DiasCreditoVenta.Dias : 0;
}

void TVentaEnCurso::LimpiarGuardado()
{
    IdVentaActual = 0;
    IdPagoActual = 0;
    IdVentaCreditoPorPagar = 0;
    IdVentaMostrada = 0;
    VentaEjecutada = false;
}
