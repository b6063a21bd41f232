#include "sales/CapturaVenta.h"

#include "app/EstadoAplicacion.h"
#include "sales/CDEstatusPedido.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/EstadoVenta.h"

AImpuestoDesglosado TCapturaVenta::ImpuestosDesglosados()
{
    AImpuestoDesglosado impuestos;
    for (const TFilaDesglose& fila : FilasDesgloseImpuestos)
        impuestos.push_back({ fila.Titulo, fila.Importe });
    return impuestos;
}

bool TCapturaVenta::VentaPorPerder() const
{
    return modelo_.rowCount() > 0 && IdVentaEnEspera == 0 && IdVentaMostrada == 0 && !VentaCargada;
}

void TCapturaVenta::NuevaVenta(const QString& Observaciones)
{
    if (VentaPorPerder() && IdClienteVenta > 0)
        CDEstatusPedido::InsertarPedidoVentaPendiente(
            VentaEnCaptura(ImpuestosDesglosados(), Observaciones));
    LimpiarParaNuevaVenta();
}
