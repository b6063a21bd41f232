/*
 * Starts a new sale, first storing the current one as pending, with its tax rows, when it would
 * otherwise be lost and has a customer.
 */
#include "sales/CapturaVenta.h"

#include "sales/CDEstatusPedido.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/VentaEnCurso.h"

AImpuestoDesglosado TCapturaVenta::ImpuestosDesglosados() const
{
    AImpuestoDesglosado impuestos;
    for (const TFilaDesglose& fila : venta_.FilasDesgloseImpuestos)
        impuestos.push_back({ fila.Titulo, fila.Importe, fila.Clave });
    return impuestos;
}

bool TCapturaVenta::VentaPorPerder() const
{
    return modelo_.rowCount() > 0 && venta_.IdVentaEnEspera == 0 && venta_.IdVentaMostrada == 0
        && !venta_.VentaCargada;
}

int TCapturaVenta::NuevaVenta(const QString& Observaciones)
{
    // Must run before the clearing below. Without a customer nothing is stored and 0 is returned,
    // yet the sale is still cleared.
    const int enEspera = VentaPorPerder() && venta_.IdClienteVenta > 0
        ? CDEstatusPedido::InsertarPedidoVentaPendiente(
              VentaEnCaptura(venta_, ImpuestosDesglosados(), Observaciones))
        : 0;
    LimpiarParaNuevaVenta();
    return enEspera;
}
